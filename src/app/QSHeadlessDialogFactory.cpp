/*
 * Replaces dialogs with a line of text on the output stream and an answer fixed in advance, so no
 * call waits for a person. AlertAsync goes through Alert, which keeps the two in step for the same
 * type code. The methods that would make a window return null and write nothing. The stream is
 * held by reference, so it has to outlive the factory.
 */
#include "app/QSHeadlessDialogFactory.h"

#include "app/QSMessageLine.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSAskBeforeAutosaveDialog.h"
#include "core/ui/QSChooseDirectoryDialog.h"
#include "core/ui/QSProgressDialog.h"
#include "core/ui/QSProgressUpdater.h"

QSHeadlessDialogFactory::QSHeadlessDialogFactory(std::ostream& output) : mOutput(output) {}

// The type code alone decides the answer; the dialog kind, the owner and the button titles play no
// part. The message "Disk full" with the informative text "Free some space" gives "quillstone:
// Disk full Free some space", and an empty informative text adds no trailing space.
int QSHeadlessDialogFactory::Alert(const std::string& message, const std::string& informativeText,
                                   int32_t code, const QSDialogType& /*kind*/, QSWindow* /*owner*/,
                                   const std::string& /*firstButton*/,
                                   const std::string& /*secondButton*/) {
    QSWriteMessageLine(mOutput,
                       informativeText.empty() ? message : message + " " + informativeText);
    // A code without a case of its own, an unknown one included, takes the default and is answered
    // with Cancel.
    switch (code) {
    case QSAlertType::OK:
        return kOnlyButton;
    case QSAlertType::YesNo:
        return kSecondOfChoice;
    default:
        return kSecondOfTwo;
    }
}

void QSHeadlessDialogFactory::AlertAsync(const std::string& message,
                                         const std::string& informativeText, int32_t code,
                                         const QSDialogType& kind, QSWindow* owner,
                                         const std::string& firstButton,
                                         const std::string& secondButton,
                                         std::function<void(int)> completion) {
    // The answer is known at once, so the completion runs before this call returns. Whatever the
    // completion uses must be ready before AlertAsync is called.
    const int answer =
        Alert(message, informativeText, code, kind, owner, firstButton, secondButton);
    // Calling an empty std::function throws std::bad_function_call, so a caller that passes no
    // completion is let through here.
    if (completion)
        completion(answer);
}

int QSHeadlessDialogFactory::AlertWithButtons(
    const std::string& /*title*/, const std::string& message, const std::string& informativeText,
    const std::string& /*firstButton*/, const std::string& /*secondButton*/,
    const std::string& /*thirdButton*/, bool /*firstEnabled*/, bool /*secondEnabled*/,
    bool /*thirdEnabled*/, QSWindow* /*window*/, std::function<void(int)> /*completion*/) {
    // The third button is the answer whatever the three enabled flags say. The answer travels by
    // the return value alone; the completion is not called.
    QSWriteMessageLine(mOutput,
                       informativeText.empty() ? message : message + " " + informativeText);
    return kThirdButton;
}

std::unique_ptr<QSAskBeforeAutosaveDlgImp>
QSHeadlessDialogFactory::CreateAskBeforeAutosaveDialog(const std::string& /*title*/,
                                                       const std::string& /*message*/,
                                                       const std::string& /*saveButtonTitle*/) {
    return nullptr;
}

std::unique_ptr<QSProgressUpdaterImp> QSHeadlessDialogFactory::CreateProgressUpdater() {
    return nullptr;
}

std::unique_ptr<QSProgressDialog>
QSHeadlessDialogFactory::CreateProgressDialog(QSWindow* /*owner*/, QSProgressBarKind /*kind*/) {
    return nullptr;
}

// The cancel action is dropped with the other arguments, so nothing here will ever run it.
std::unique_ptr<QSProgressDialog>
QSHeadlessDialogFactory::CreateCancellableProgressDialog(const std::string& /*caption*/,
                                                         const std::string& /*title*/,
                                                         std::function<void()> /*cancelAction*/) {
    return nullptr;
}

std::unique_ptr<QSChooseDirectoryDialogImp>
QSHeadlessDialogFactory::CreateChooseDirectoryDialog(const QSDirectory& /*initialDirectory*/,
                                                     const std::string& /*title*/) {
    return nullptr;
}

QSDialogFactory::StringAnswer QSHeadlessDialogFactory::AskForString(const std::string& prompt,
                                                                    const std::string&,
                                                                    const std::string&,
                                                                    const std::string&,
                                                                    const Filter*) {
    // The text offered as the initial answer is not handed back as if it had been accepted, and
    // the filter is not consulted.
    QSWriteMessageLine(mOutput, prompt);
    return {};
}
