// The dialogs of a run without windows, where nobody is there to answer them.
#pragma once

#include "core/ui/QSDialogFactory.h"

#include <ostream>

// An alert becomes one line on the output (standard error) and takes the answer that changes
// nothing: its only button, or else its second one (Cancel, No, Ignore); of three named
// buttons, the third (Cancel). Progress is not shown
// and there is no auto-save question or folder chooser to show: those makers answer null, which
// their callers take as nothing shown, or a cancel.
class QSHeadlessDialogFactory : public QSDialogFactory {
public:
    // The answers by alert type: OK of type 0, Cancel of types 1 and 3, No of type 2.
    static constexpr int kOnlyButton = QSAlertResult::OK;
    static constexpr int kSecondOfTwo = QSAlertResult::Cancel;
    static constexpr int kSecondOfChoice = QSAlertResult::No;

    explicit QSHeadlessDialogFactory(std::ostream& output);

    int Alert(const std::string& message, const std::string& informativeText, int32_t code,
              const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
              const std::string& secondButton) override;
    int AlertWithButtons(const std::string& title, const std::string& message,
                         const std::string& informativeText, const std::string& firstButton,
                         const std::string& secondButton, const std::string& thirdButton,
                         bool firstEnabled, bool secondEnabled, bool thirdEnabled,
                         QSWindow* window, std::function<void(int)> completion) override;
    // The message becomes a line on the output, and the completion runs at once.
    void AlertAsync(const std::string& message, const std::string& informativeText, int32_t code,
                    const QSDialogType& kind, QSWindow* owner, const std::string& firstButton,
                    const std::string& secondButton, std::function<void(int)> completion) override;
    std::unique_ptr<QSAskBeforeAutosaveDlgImp>
    CreateAskBeforeAutosaveDialog(const std::string& title, const std::string& message,
                                  const std::string& saveButtonTitle) override;
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override;
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow* owner,
                                                           QSProgressBarKind kind) override;
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string& caption, const std::string& title,
                                    std::function<void()> cancelAction) override;
    // The prompt becomes a line on the output, and the question is cancelled.
    StringAnswer AskForString(const std::string& prompt, const std::string& windowTitle,
                              const std::string& initialText, const std::string& defaultButton,
                              const Filter* filter = nullptr) override;
    std::unique_ptr<QSChooseDirectoryDialogImp>
    CreateChooseDirectoryDialog(const QSDirectory& initialDirectory,
                                const std::string& title) override;

private:
    std::ostream& mOutput;
};
