// The dialogs of the desktop program on Qt Widgets: alerts, the three-button question, progress
// windows, the folder chooser and the open and save panels, each parented to the window it is
// asked for.
#pragma once

#include "core/ui/QSDialogFactory.h"

#include <QString>

#include <functional>

class QWidget;

class QKDialogFactory : public QSDialogFactory {
public:
    // The Qt window of a core window, which the platform layer cannot name; null for a window
    // that has none. The application gives the window classes' own answer.
    using WindowResolver = std::function<QWidget*(QSWindow*)>;

    // Without a resolver a dialog asked for a window is parented to the active window.
    explicit QKDialogFactory(WindowResolver resolver = nullptr);

    // Kind 0 has one button and answers 0; kind 1 two, answering 0 and 1; kinds 2 and 3 two,
    // answering 2 and 3. Empty titles take "OK" and "Cancel".
    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override;
    // Modal on its window, when it has one; answers the code of the button pressed, kNoButton
    // when it was closed without one. The completion is never called.
    void AlertAsync(const std::string& message, const std::string& informativeText,
                    int alertType, QSWindow* owner, std::function<void()> completion) override;
    int AlertWithButtons(const std::string& title, const std::string& message,
                         const std::string& informativeText, const std::string& firstButton,
                         const std::string& secondButton, const std::string& thirdButton,
                         bool firstEnabled, bool secondEnabled, bool thirdEnabled, QSWindow* window,
                         std::function<void(int)> completion) override;
    // Auto-save's question has no window on Qt yet: null, which asks nothing.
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
    // open.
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
};
