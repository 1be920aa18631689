/*
 * Allows a document command only while there is a document that can be written, and shows the same
 * answer on its menu element.
 */
#include "editing/commands/QSDocumentCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocument.h"

bool QSDocumentCommand::IsEnabled() {
    return mDocument != nullptr && !mDocument->IsReadOnly();
}

bool QSDocumentCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(IsEnabled());
    return true;
}
