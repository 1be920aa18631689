// The dialogs of the desktop program on Qt Widgets: alerts, the three-button question, progress
// windows, the folder chooser and the open and save panels, each parented to the window it is
// asked for.
#pragma once

#include "core/ui/QSDialogFactory.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

class QKDialogFactory : public QSDialogFactory {
public:
    static constexpr const char* kAsyncModalAlertFinished =
        "QKDialogFactoryAsyncModalAlertFinished";

    // The Qt window of a core window, which the platform layer cannot name; null for a window
    // that has none. The application gives the window classes' own answer.
    using WindowResolver = std::function<QWidget*(QSWindow*)>;

    // Without a resolver a dialog asked for a window is parented to the active window.
    explicit QKDialogFactory(WindowResolver resolver = nullptr);

    // Application-modal on the active window, whatever the owner; the dialog type gives the
    // icon (0 information, 1 warning).
    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override;
    // The same alert, shown from the event loop once the caller has returned.
    void AlertAsync(const std::string& message, const std::string& informativeText, int32_t code,
                    const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
                    const std::string& secondButton, std::function<void(int)> completion) override;
    // Ends the alert or dialog that is modal now; an alert so ended answers Other.
    void StopModal() override;
    // Shows the second button first. On a window with a completion the alert is window-modal:
    // it answers kNoButton at once, the completion gets the code, and then
    // kAsyncModalAlertFinished is posted.
    int AlertWithButtons(const std::string& title, const std::string& message,
                         const std::string& informativeText, const std::string& firstButton,
                         const std::string& secondButton, const std::string& thirdButton,
                         bool firstEnabled, bool secondEnabled, bool thirdEnabled, QSWindow* window,
                         std::function<void(int)> completion) override;
    // Auto-save's question as a QKAskBeforeAutosaveDialog.
    std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string& title, const std::string& message,
                                  const std::string& saveButtonTitle) override;
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override;
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow* owner,
                                                           QSProgressBarKind kind) override;
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()> cancelAction) override;
    std::unique_ptr<QSChooseDirectoryDialogImp>
    CreateChooseDirectoryDialog(const QSDirectory& initialDirectory,
                                const std::string& title) override;
    std::vector<std::string> RunOpenPanel(const std::vector<std::string>& extensions,
                                          QSWindow* owner) override;
    std::vector<std::string> RunTitledOpenPanel(const std::vector<std::string>& extensions,
                                                const std::string& title, const std::string& button,
                                                QSWindow* owner) override;
    // The message stands below the files.
    std::vector<std::string> RunMessageOpenPanel(const std::vector<std::string>& extensions,
                                                 const std::string& title,
                                                 const std::string& button,
                                                 const std::string& message, bool several,
                                                 QSWindow* owner) override;
    std::string RunSavePanel(const std::string& name, const std::string& suffix,
                             QSWindow* owner) override;
    // A modal input dialog on the active window; OK on an entry the filter refuses leaves it
    // open. A cancel answers the text as it stood.
    StringAnswer AskForString(const std::string& prompt, const std::string& windowTitle,
                              const std::string& initialText, const std::string& defaultButton,
                              const Filter* filter = nullptr) override;

private:
    QWidget* ParentOf(QSWindow* window) const;
    // The files of the extensions listed under the kind; an empty title or button keeps Qt's,
    // an empty message shows none.
    std::vector<std::string> RunFilePanel(const std::vector<std::string>& extensions,
                                          const QString& kind, const QString& title,
                                          const QString& button, QSWindow* owner,
                                          const QString& message = {}, bool several = true);

    WindowResolver mResolver;
    // The alert on screen, null when none is.
    QPointer<QMessageBox> mCurrentAlert;
};
