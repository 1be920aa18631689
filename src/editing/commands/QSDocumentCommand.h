// The base of the commands on a whole document: enabled unless the document is read-only.
#pragma once

#include "core/commands/QSCommand.h"

class QSDocument;

class QSDocumentCommand : public QSCommandImp {
public:
    // The document is not owned and may be null: then the command is disabled.
    explicit QSDocumentCommand(QSDocument* document) : mDocument(document) {}

    bool IsEnabled() override;
    // Enables the element as IsEnabled says.
    bool Update(QSCommandUIObject& element) override;

protected:
    QSDocument* mDocument;
};
