#include "app/documents/QKSPDocument.h"

#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"

QKSPDocument::QKSPDocument() {
    SetDocument(std::make_shared<QSSPDocument>(this));
}

QSSPDocument& QKSPDocument::GetSPDocument() const {
    return static_cast<QSSPDocument&>(*GetDocument());
}

QSUndoMgr* QKSPDocument::GetUndoMgr() const {
    return &GetSPDocument().GetScript().GetUndoMgr();
}
