/*
 * Passes both commands to the platform document and derives their enabled state from the core
 * document. Execute answers true even when there is nothing to save through, and Save's own result
 * is dropped, so callers cannot tell from it whether a file was written.
 */
#include "core/documents/QSSaveDocumentCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/documents/QSDocument.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/files/QSFileSpec.h"

bool QSSaveDocumentCommand::Execute() {
    if (mDocument != nullptr && mDocument->GetPlatformDocument() != nullptr)
        mDocument->GetPlatformDocument()->Save();
    return true;
}

bool QSSaveDocumentCommand::Update(QSCommandUIObject& element) {
    bool enabled = false;
    if (mDocument != nullptr && !mDocument->IsReadOnly())
        enabled = mDocument->IsModified() || !mDocument->GetFileSpec()->Exists();
    element.SetEnabled(enabled);
    return true;
}

bool QSSaveDocumentAsCommand::Execute() {
    if (mDocument != nullptr && mDocument->GetPlatformDocument() != nullptr)
        mDocument->GetPlatformDocument()->SaveAs();
    return true;
}

bool QSSaveDocumentAsCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(mDocument != nullptr && !mDocument->IsReadOnly());
    return true;
}
