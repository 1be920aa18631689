// The Save and Save As commands of a document.
#pragma once

#include "core/commands/QSCommand.h"

class QSDocument;

// Saves the platform's standard way. Enabled for a document with unsaved changes, or one
// whose file does not exist (an untitled or deleted file can still be saved); disabled for
// a read-only document.
class QSSaveDocumentCommand : public QSCommandImp {
public:
    // The document is not owned and may be null.
    explicit QSSaveDocumentCommand(QSDocument* document) : mDocument(document) {}

    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSDocument* mDocument;
};

// Opens the platform's Save As panel; enabled unless the document is read-only.
class QSSaveDocumentAsCommand : public QSCommandImp {
public:
    explicit QSSaveDocumentAsCommand(QSDocument* document) : mDocument(document) {}

    bool Execute() override;
    bool Update(QSCommandUIObject& element) override;

private:
    QSDocument* mDocument;
};
