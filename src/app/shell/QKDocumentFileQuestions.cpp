/*
 * Puts up the alerts about a document's file and turns the button pressed into a typed answer. The
 * public functions compose the wording and the labels; the shared helper Ask hands them to the
 * dialog factory and passes its button code back. The position of a label carries its meaning, so
 * the order of the labels and the codes compared against must change together. A code that matches
 * no expected button ends as kCancel, kUnanswered or false.
 */
#include "app/shell/QKDocumentFileQuestions.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSDialogFactory.h"

namespace {
// The answer of a two- or three-button question, kNoButton without a dialog factory.
int Ask(const std::string& message, const std::string& informative, const std::string& first,
        const std::string& second, const std::string& third, QSWindow* window) {
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr)
        return QSDialogFactory::kNoButton;
    // An empty third label makes a two-button question: the flag before the window is then false.
    return factory->AlertWithButtons("", message, informative, first, second, third, true, true,
                                     !third.empty(), window, nullptr);
}
} // namespace

namespace QKDocumentFileQuestions {

ChangedFileAnswer AskBeforeReplacingChangedFile(const std::string& name, QSWindow* window) {
    switch (Ask("The file of “" + name +
                    "” has been changed by another program since it was opened or saved here.",
                "Overwrite replaces that version with this one. Save As keeps both. Reopen shows "
                "the file as it is now; the changes made here are then discarded.",
                "Overwrite", "Save As…", "Reopen", window)) {
    case QSDialogFactory::kFirstButton:
        return ChangedFileAnswer::kOverwrite;
    case QSDialogFactory::kSecondButton:
        return ChangedFileAnswer::kSaveAs;
    case QSDialogFactory::kThirdButton:
        return ChangedFileAnswer::kReopen;
    // kNoButton lands here too, so without a dialog factory the other program's version is not
    // overwritten.
    default:
        return ChangedFileAnswer::kCancel;
    }
}

// Cancel is the first button and Save As… the second, so only the second code answers true.
bool AskToSaveReadOnlyFileElsewhere(const std::string& fileName, QSWindow* window) {
    return Ask("The file “" + fileName + "” is read-only.",
               "It is kept as it is. Save the changes to another file with Save As.", "Cancel",
               "Save As…", "", window) == QSDialogFactory::kSecondButton;
}

// The warning about discarded changes appears only for a modified document. False stands for Keep
// This Version as well as for no answer.
bool AskToReopenChangedFile(const std::string& name, bool modified, QSWindow* window) {
    const std::string reopen = modified ? "Reopen shows the file as it is now; the changes made "
                                          "here are then discarded."
                                        : "Reopen shows the file as it is now.";
    return Ask("The file of “" + name + "” has been changed by another program.",
               reopen + " With Keep This Version, saving asks before it replaces the other one.",
               "Reopen", "Keep This Version", "", window) == QSDialogFactory::kFirstButton;
}

// Passes no window, since the file has no document yet. kUnanswered stays apart from kSavedFile,
// so the caller can tell a choice of the saved file from a question that got no answer.
NewerCopyAnswer AskAboutNewerCopy(const std::string& fileName) {
    switch (Ask("A newer copy of “" + fileName + "” was left by a save that did not finish.",
                "Open the newer copy to keep the work it holds; saving then puts it in the "
                "file's place. Either way, what the unfinished save left is removed.",
                "Open the Saved File", "Open the Newer Copy", "", nullptr)) {
    case QSDialogFactory::kFirstButton:
        return NewerCopyAnswer::kSavedFile;
    case QSDialogFactory::kSecondButton:
        return NewerCopyAnswer::kNewerCopy;
    default:
        return NewerCopyAnswer::kUnanswered;
    }
}

} // namespace QKDocumentFileQuestions
