// File ▸ Collaborate…: the session sheet asks whether to host a script or to join a session by
// its ID, and the session starts: hosting the front script, or joining without a document until
// the host's script arrives.
#pragma once

#include <functional>
#include <memory>

class QSCollabControllerWAMP;
class QSDocument;
class QSFileSpec;

struct QKCollaborateDocuments {
    // The document of the front window; null when none.
    std::function<std::shared_ptr<QSDocument>()> front;
    // The document of the file the sheet chose, opened or brought to the front; null on failure.
    std::function<std::shared_ptr<QSDocument>(const QSFileSpec&)> open;
};

// Runs the command on the controller; a controller already in a session only says so.
void QKRunCollaborateCommand(QSCollabControllerWAMP& controller,
                             const QKCollaborateDocuments& documents);
