/*
 * Leads from a core document to its desktop document, and from there to the page layout window
 * controller, which does the work.
 */
#include "app/shell/QKPageLayoutSheet.h"

#include "app/shell/QKRozavDocument.h"
#include "dialogs/qt/pagelayout/QKPageLayoutWindowController.h"
#include "document/QSRozavDocument.h"

namespace {
// Null when the document has no platform document or one of another kind.
QKRozavDocument* DesktopDocument(QSDocument& document) {
    return dynamic_cast<QKRozavDocument*>(document.GetPlatformDocument());
}
} // namespace

bool QKPageLayoutSheet::CanOpen(QSDocument& document) {
    QKRozavDocument* desktop = DesktopDocument(document);
    return desktop != nullptr && desktop->GetRozavDocument() != nullptr &&
           QKPageLayoutWindowController::CanOpen(*desktop->GetRozavDocument());
}

void QKPageLayoutSheet::Open(QSDocument& document) {
    QKRozavDocument* desktop = DesktopDocument(document);
    // Checks the pointers again but not the controller's CanOpen, which callers ask through
    // CanOpen above.
    if (desktop != nullptr && desktop->GetRozavDocument() != nullptr)
        QKPageLayoutWindowController::DoPageLayoutSheet(*desktop->GetRozavDocument(),
                                                        desktop->GetQtWindow());
}
