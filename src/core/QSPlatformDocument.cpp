/*
 * Ties a document to the platform object that presents it: that object shares ownership of the
 * document, sends saves through the command system and answers whether closing is allowed.
 */
#include "core/QSPlatformDocument.h"

#include "core/QSCommand.h"
#include "core/QSDocClosePreventer.h"
#include "core/QSDocument.h"

QSPlatformDocument::QSPlatformDocument(QSDocument* document) {
    if (document == nullptr)
        return;
    // A document already held by a shared_ptr is joined here. One that is not yet shared becomes
    // owned through this pointer, so it must have been made with new.
    mDocument = document->weak_from_this().lock();
    if (!mDocument)
        mDocument = std::shared_ptr<QSDocument>(document);
}

QSPlatformDocument::~QSPlatformDocument() {
    if (!mDocument)
        return;
    mDocument->SetClosing(true);
    // Cleared only while it still points here, so a platform document that has since taken this
    // one's place stays linked.
    if (mDocument->mPlatformDocument == this)
        mDocument->mPlatformDocument = nullptr;
}

void QSPlatformDocument::SaveThroughCommand() {
    if (mDocument)
        mDocument->CreateCommand(kQSSaveCommand).Execute();
}

bool QSPlatformDocument::CanClose() const {
    if (!mDocument)
        return true;
    // The document's own answer comes first; the close preventers are asked only when it agrees.
    if (!mDocument->CanClose())
        return false;
    return QSDocClosePreventer::CanClose(mDocument.get());
}
