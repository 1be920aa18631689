/*
 * Joins a platform document to its QSRozavDocument: the read-only state, the undo manager and the
 * writing come from that model, while closing goes through the document controller. The model must
 * be set before these methods are called, since they use the pointer without testing it.
 */
#include "app/documents/QKRozavDocument.h"

#include "app/shell/QKDocumentController.h"
#include "core/base/QSException.h"
#include "core/files/QSFile.h"
#include "core/files/QSFileKind.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSRozavDocument.h"
#include "xml/documents/QSXMLDocument.h"
#include "xml/documents/QSXMLDocumentFactory.h"

QSRozavDocument* QKRozavDocument::GetRozavDocument() const {
    // The cast is unchecked, so a subclass has to set a document derived from QSRozavDocument.
    return static_cast<QSRozavDocument*>(GetDocument());
}

QSUndoMgr* QKRozavDocument::GetUndoMgr() const {
    return GetRozavDocument()->GetUndoMgr();
}

bool QKRozavDocument::Save() {
    // A read-only document is turned away before the base class begins to save.
    if (GetRozavDocument()->IsReadOnly())
        return false;
    return QKDocument::Save();
}

void QKRozavDocument::Close() {
    // Posted before the controller is given the document to close; no member is used after that
    // call.
    QSNotificationCenter::Instance().PostNotification(
        QSNotificationNames::kDocumentWindowDeactivated, nullptr);
    QKDocumentController::Instance().CloseDocument(*this);
}

void QKRozavDocument::WriteToFile(QSFile& file) {
    GetRozavDocument()->SaveToFile(file);
}

void QKRozavDocument::WriteViaTemporaryFile(const QSFileSpec& target) {
    // Hands the target to the same SaveToFile that WriteToFile uses; no temporary file is made at
    // this level.
    GetRozavDocument()->SaveToFile(QSFile(target));
}

std::string QKRozavDocument::GetNativeData() {
    // Works from the document in memory, not from its file.
    const auto xml = QSXMLDocumentFactory::Instance().CreateForDocument(GetRozavDocument());
    if (xml == nullptr)
        throw QSException("the document has no XML form", 0);
    return xml->SaveToString();
}

int QKRozavDocument::GetNativeFileKind() const {
    return GetRozavDocument()->IsReadOnly() ? QSFileKind::kReadOnlyScript : QSFileKind::kXMLScript;
}
