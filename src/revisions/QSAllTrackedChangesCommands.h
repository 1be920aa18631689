// Accept All Changes and Reject All Changes: every tracked change of the document resolved in
// one undo step. Tracking stays on afterwards.
#pragma once

#include "core/commands/QSCommand.h"

class QSDocument;

// Enabled while tracking is on, a script text is active and the application allows the item's
// command.
class QSResolveAllTrackedChangesCommand : public QSCommandImp {
public:
    bool Update(QSCommandUIObject& element) override;

protected:
    // The document is not owned and may be null.
    explicit QSResolveAllTrackedChangesCommand(QSDocument* document) : mDocument(document) {}
    // Through the document's change tracker; for a script under one undo step of its script
    // text. A document that is no script resolves nothing.
    bool ResolveAll(bool accept);

private:
    QSDocument* mDocument;
};

class QSAcceptAllTrackedChangesCommand : public QSResolveAllTrackedChangesCommand {
public:
    explicit QSAcceptAllTrackedChangesCommand(QSDocument* document)
        : QSResolveAllTrackedChangesCommand(document) {}
    // Inserted text loses its marks, deleted text goes. True in every case.
    bool Execute() override { return ResolveAll(true); }
};

class QSRejectAllTrackedChangesCommand : public QSResolveAllTrackedChangesCommand {
public:
    explicit QSRejectAllTrackedChangesCommand(QSDocument* document)
        : QSResolveAllTrackedChangesCommand(document) {}
    // Inserted text goes, deleted text loses its marks. True in every case.
    bool Execute() override { return ResolveAll(false); }
};
