// The work of a session that ended before it was saved: when the desktop ends the program
// (SIGTERM, SIGHUP), each modified document is written as a recovery copy in the "Recovery"
// folder beside the preferences, never over the writer's own file; the next start offers them.
#pragma once

#include "core/files/QSFileSpec.h"

class QKDocumentController;

namespace QKRecoveryCopies {

// $XDG_CONFIG_HOME/quillstone/Recovery.
QSFileSpec GetFolder();

// A copy of each modified document in its native format, beside a line naming the file it
// belongs to (empty for a document without one); each wholly or not at all. Answers how many
// were written: a copy that fails is logged and the others still go.
int Write(const QKDocumentController& documents, const QSFileSpec& folder);

// When the folder holds copies, asks before anything else opens: "Open Copies" opens each as
// its file's document with the copy's work unsaved, after which the copies go; "Delete Copies"
// removes them; "Not Now" keeps them for the next start. A copy that cannot be read is said so
// and set aside under ".damaged" in the folder, where it is no longer offered.
void Offer(QKDocumentController& documents, const QSFileSpec& folder);

} // namespace QKRecoveryCopies
