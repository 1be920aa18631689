/*
 * Shares ownership of a core document until the platform side is destroyed, which marks the
 * document closing and clears its back pointer.
 */
#include "core/documents/QSPlatformDocument.h"

#include "core/commands/QSCommand.h"
#include "core/documents/QSDocClosePreventer.h"
#include "core/documents/QSDocument.h"

QSPlatformDocument::QSPlatformDocument(QSDocument* document) {
    if (document == nullptr)
        return;
    // A second, independent owner would delete the document twice, so an existing one is joined.
    // Otherwise ownership starts here, which needs a document made with new.
    mDocument = document->weak_from_this().lock();
    if (!mDocument)
        mDocument = std::shared_ptr<QSDocument>(document);
}

QSPlatformDocument::~QSPlatformDocument() {
    if (!mDocument)
        return;
    mDocument->SetClosing(true);
    // Left alone when the document already points to another platform side.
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
    if (!mDocument->CanClose())
        return false;
    return QSDocClosePreventer::CanClose(mDocument.get());
}
