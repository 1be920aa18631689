/*
 * Redraws the bands of the pending header and footer pages and clears the busy flag; returning
 * early on an inactive text leaves both the pages and the flag set.
 */
#include "script/headers/QSHeaderFooterTimeHandler.h"

#include "script/text/QSSPText.h"

void QSHeaderFooterTimeHandler::HandleTime() {
    if (!mText.IsTextActive())
        return;
    if (const int header = mText.PageBands().GetPendingHeaderPage(); header != -1) {
        mText.PageBands().RedrawPageBands(QSSPTextPageBands::kHeaderBands, header);
        // -1 stands for nothing pending.
        mText.PageBands().SetPendingHeaderPage(-1);
    }
    if (const int footer = mText.PageBands().GetPendingFooterPage(); footer != -1) {
        mText.PageBands().RedrawPageBands(QSSPTextPageBands::kFooterBands, footer);
        // The bottom band follows the footer's page.
        mText.PageBands().RedrawPageBands(QSSPTextPageBands::kBottomBand, footer);
        mText.PageBands().SetPendingFooterPage(-1);
    }
    mBusy = false;
}
