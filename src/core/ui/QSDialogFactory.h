// The platform's maker of dialogs, installed in its QSAbstractSingleton holder at start-up.
#pragma once

#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSStringInputResult.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QSAskBeforeAutosaveDlgImp;
class QSChooseDirectoryDialogImp;
class QSDirectory;
class QSDialogType;
class QSProgressUpdaterImp;
class QSWindow;
class Filter;

// The button sets of QSDialogFactory::Alert, in the order the buttons are shown (the first is
// the default): OK; OK, Cancel; Yes, No; OK, No, Cancel (the first answers Yes).
struct QSAlertType {
    enum : int32_t { OK = 0, OKCancel = 1, YesNo = 2, YesNoCancel = 3 };
};
// The answers of QSDialogFactory::Alert; Other is a session ended from outside.
struct QSAlertResult {
    enum : int32_t { OK = 0, Cancel = 1, Yes = 2, No = 3, Other = 4 };
};

class QSDialogFactory {
public:
    // The answers of AlertWithButtons: its first, second and third button, in the order the
    // caller names them, and an alert that ended without one.
    static constexpr int kFirstButton = 111;
    static constexpr int kSecondButton = 222;
    static constexpr int kThirdButton = 333;
    static constexpr int kNoButton = 0;

    virtual ~QSDialogFactory() = default;

    // Shows a message alert whose alert type (a QSAlertType) fixes its buttons, in the look of
    // the dialog type, and answers a QSAlertResult. Empty button titles take the type's
    // defaults; a null owner makes it free-standing. Escape answers Cancel (OK for type 0); a
    // session ended by StopModal answers Other.
    virtual int Alert(const std::string& message, const std::string& informativeText, int32_t code,
                      const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
                      const std::string& secondButton) = 0;

    // Asks with three buttons, each titled and enabled or not; an "&" in a title marks the
    // letter after it as the button's key. The caller tells the answer by the title it gave
    // the button: kFirstButton, kSecondButton or kThirdButton, whatever order the platform shows
    // them in. Without a window, or without a completion, the alert is modal, answers the code and
    // never calls the completion; on a window with a completion it answers kNoButton at once and
    // hands the code to the completion when the writer has chosen. The title is not shown.
    virtual int AlertWithButtons(const std::string& title, const std::string& message,
                                 const std::string& informativeText,
                                 const std::string& firstButton, const std::string& secondButton,
                                 const std::string& thirdButton, bool firstEnabled,
                                 bool secondEnabled, bool thirdEnabled, QSWindow* window,
                                 std::function<void(int)> completion) = 0;
    // The alert of Alert, shown once the current event is handled; the completion, when set,
    // receives its answer. By default the alert runs at once and then calls the completion.
    virtual void AlertAsync(const std::string& message, const std::string& informativeText,
                            int32_t code, const QSDialogType& kind, QSWindow* owner,
                            const std::string& firstButton, const std::string& secondButton,
                            std::function<void(int)> completion) {
        const int answer =
            Alert(message, informativeText, code, kind, owner, firstButton, secondButton);
        if (completion)
            completion(answer);
    }
    // Ends the modal session that is running (an alert, an input dialog, a modal window), from
    // any thread: the end is handed to the main thread. A factory without windows has none.
    virtual void StopModal() {}

    // The question auto-save asks before it saves; an empty save-button title keeps the
    // dialog's own.
    virtual std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string& title, const std::string& message,
                                  const std::string& saveButtonTitle) = 0;

    // The display behind one progress updater.
    virtual std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() = 0;
    // A progress display that is not started yet.
    virtual std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow* owner,
                                                                   QSProgressBarKind kind) = 0;
    // A display with a Cancel button, visible at once with the caption and a spinning bar.
    virtual std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()> cancelAction) = 0;
    // The folder chooser, titled, starting in the initial folder.
    virtual std::unique_ptr<QSChooseDirectoryDialogImp>
    CreateChooseDirectoryDialog(const QSDirectory& initialDirectory, const std::string& title) = 0;

    // Asks for existing files to open, of the extensions (each without its dot); the paths of
    // the chosen files, none when the writer cancelled. A factory without panels answers none.
    virtual std::vector<std::string> RunOpenPanel(const std::vector<std::string>& /*extensions*/,
                                                  QSWindow* /*owner*/) {
        return {};
    }
    // The same with the panel's title and the title of its button that opens; a factory whose
    // panels take no titles shows its plain panel.
    virtual std::vector<std::string> RunTitledOpenPanel(const std::vector<std::string>& extensions,
                                                        const std::string& /*title*/,
                                                        const std::string& /*button*/,
                                                        QSWindow* owner) {
        return RunOpenPanel(extensions, owner);
    }
    // Asks where to save, proposing the name; the path, with the suffix (".qsx") added when the
    // writer typed a name without one; empty when the writer cancelled. A factory without panels
    // answers empty.
    virtual std::string RunSavePanel(const std::string& /*name*/, const std::string& /*suffix*/,
                                     QSWindow* /*owner*/) {
        return {};
    }

    // What AskForString answers: kConfirmed and the text the writer entered, or kCancelled and
    // the text as it stood.
    static constexpr int kConfirmed = 0;
    static constexpr int kCancelled = 1;
    using StringAnswer = QSStringInputResult;
    // Asks for one line of text under the prompt, starting from the initial text; the default
    // button carries its title (empty: the platform's "OK"). An entry the filter refuses keeps
    // the dialog open. A factory without windows cancels.
    virtual StringAnswer AskForString(const std::string& /*prompt*/,
                                      const std::string& /*windowTitle*/,
                                      const std::string& /*initialText*/,
                                      const std::string& /*defaultButton*/,
                                      const Filter* /*filter*/ = nullptr) {
        return {};
    }
};
