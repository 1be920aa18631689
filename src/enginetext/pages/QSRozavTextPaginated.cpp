/*
 * Turns each layout request into a paginated one, so the false that a text in speed view passes on
 * has no effect.
 */
#include "enginetext/pages/QSRozavTextPaginated.h"

QSRozavTextPaginated::QSRozavTextPaginated(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget,
                                           const QSPaperEntry* paper)
    : QSMultiPageText(undoMgr, eventTarget, paper) {
    QSMultiPageText::UpdatePageLayout(true);
}

void QSRozavTextPaginated::UpdatePageLayout(bool) {
    QSMultiPageText::UpdatePageLayout(true);
}
