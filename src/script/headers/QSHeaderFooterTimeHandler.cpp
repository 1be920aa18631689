#include "script/headers/QSHeaderFooterTimeHandler.h"

#include "script/text/QSSPText.h"

void QSHeaderFooterTimeHandler::HandleTime() {
    if (!mText.IsTextActive())
        return;
    if (const int header = mText.GetPendingHeaderPage(); header != -1) {
        mText.RedrawPageBands(QSSPText::kHeaderBands, header);
        mText.SetPendingHeaderPage(-1);
    }
    if (const int footer = mText.GetPendingFooterPage(); footer != -1) {
        mText.RedrawPageBands(QSSPText::kFooterBands, footer);
        mText.RedrawPageBands(QSSPText::kBottomBand, footer);
        mText.SetPendingFooterPage(-1);
    }
    mBusy = false;
}
