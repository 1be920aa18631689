// The questions about a document's file that another program's doing brings: a file changed or
// made read-only behind the program's back, and the newer copy that a save that did not finish
// left beside it. Each asks through the dialog factory; without one it answers as if the
// writer had cancelled.
#pragma once

#include <string>

class QSWindow;

namespace QKDocumentFileQuestions {
enum class ChangedFileAnswer { kOverwrite, kSaveAs, kReopen, kCancel };
// Before a save over the file of the document (named so in the question) that another program
// changed since the document read or wrote it. "Save As…" is the default: it keeps both.
ChangedFileAnswer AskBeforeReplacingChangedFile(const std::string& name, QSWindow* window);

// A save of a file that is read-only: true when the writer chooses "Save As…".
bool AskToSaveReadOnlyFileElsewhere(const std::string& fileName, QSWindow* window);

// The program is active again and the document's file was changed by another program: true
// when the writer chooses to reopen it.
bool AskToReopenChangedFile(const std::string& name, bool modified, QSWindow* window);

enum class NewerCopyAnswer { kSavedFile, kNewerCopy, kUnanswered };
// Before the file opens: the saved file, or the newer copy an unfinished save left.
NewerCopyAnswer AskAboutNewerCopy(const std::string& fileName);
} // namespace QKDocumentFileQuestions
