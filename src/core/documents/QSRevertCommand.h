// File ▸ Revert to Saved: brings back the document as its file holds it, after asking.
#pragma once

#include "core/commands/QSCommand.h"

class QSDocument;

// Enabled for a document with unsaved changes that has a file to go back to.
class QSRevertCommand : public QSCommandImp {
public:
    // The document is not owned and may be null.
    explicit QSRevertCommand(QSDocument* document) : mDocument(document) {}

    // Asks through the dialog factory, and reverts when the writer chose "Revert". False
    // without a document; nothing is reverted without a dialog factory to ask.
    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSDocument* mDocument;
};
