/*
 * Carries out Save and Save As by handing them to the document's platform document, and enables or
 * disables their interface elements. Execute does nothing without a document or platform document,
 * yet still returns true.
 */
#include "core/QSSaveDocumentCommand.h"

#include "core/QSCommandUIObject.h"
#include "core/QSDocument.h"
#include "core/QSFileSpec.h"
#include "core/QSPlatformDocument.h"

bool QSSaveDocumentCommand::Execute() {
    if (mDocument != nullptr && mDocument->GetPlatformDocument() != nullptr)
        mDocument->GetPlatformDocument()->Save();
    return true;
}

bool QSSaveDocumentCommand::Update(QSCommandUIObject& element) {
    bool enabled = false;
    // An unmodified document can still be saved when its file does not exist, as with a new
    // document or one whose file was removed. A read-only document, or none, leaves the element
    // disabled.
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
