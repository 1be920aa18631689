/*
 * Links a document window's controller to its document and, from there, to the core's wrapper of
 * the window. The wrapper is looked up afresh on each call, and a missing document or platform
 * side gives null.
 */
#include "windows/qt/controllers/QKRozavWindowController.h"

#include "core/documents/QSPlatformDocument.h"
#include "core/notify/QSSubject.h"
#include "core/ui/QSWindow.h"
#include "document/QSRozavDocument.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

QKRozavWindowController::QKRozavWindowController(QSRozavDocument& document)
    : QKDocumentWindowController(std::make_unique<QKQuillstoneDocumentWindow>(document)) {}

QKRozavWindowController::QKRozavWindowController(std::unique_ptr<QKQuillstoneDocumentWindow> window)
    : QKDocumentWindowController(std::move(window)) {}

QKRozavWindowController::~QKRozavWindowController() = default;

std::shared_ptr<QSRozavDocument> QKRozavWindowController::rozavDocument() const {
    return window().document();
}

QSSubject* QKRozavWindowController::macDocumentWindow() const {
    // Held in a local so that the document stays alive while its platform side is read.
    const std::shared_ptr<QSRozavDocument> document = rozavDocument();
    QSPlatformDocument* platform = document ? document->GetPlatformDocument() : nullptr;
    return platform ? dynamic_cast<QSSubject*>(platform->GetWindow()) : nullptr;
}
