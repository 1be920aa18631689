/*
 * Gives the text its paragraph data manager, which is tied to the text before the observers
 * receive it.
 */
#include "document/QSRTText.h"

#include "enginetext/paragraphdata/QSParagraphDataMgr.h"
#include "enginetext/paragraphdata/QSTextParagraphRun.h"

QSRTText::QSRTText(QSUndoMgr* undoMgr, QSTextEventTarget* eventTarget)
    : QSMultiPageText(undoMgr, eventTarget) {
    auto runs = std::make_shared<QSParagraphDataMgr<QSTextParagraphRun>>();
    runs->SetText(this);
    Observers().SetParagraphDataMgr(std::move(runs));
}
