// The room a script text's pages keep above and below their text for the header, the footer and
// the MORE and CONT'D lines, where those bands lie on each page, and their redrawing once the
// pages they show were laid out again. The script text owns one; it keeps the marks' measured
// line height and the earliest positions whose bands wait for an idle-time redraw, and hands it
// out as its PageBands().
// Defined with the page marks (script/pagemarks/QSSPTextPageBands.cpp).
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "script/text/QSPageBands.h"
#include "script/text/QSPageInsets.h"

#include <memory>

class QSHeaderFooterTimeHandler;
class QSSPText;

class QSSPTextPageBands {
public:
    // The bands RedrawPageBands redraws: the header with the top marks' lines, the same with
    // the footer, or the line under the page's text.
    static constexpr int kHeaderBands = 0;
    static constexpr int kFooterBands = 1;
    static constexpr int kBottomBand = 2;

    // The idle-time redraw is the text's own time handler.
    explicit QSSPTextPageBands(QSSPText& text);
    ~QSSPTextPageBands();
    QSSPTextPageBands(const QSSPTextPageBands&) = delete;
    QSSPTextPageBands& operator=(const QSSPTextPageBands&) = delete;

    // In speed view, or without a script, the insets are the margins and the header's and
    // footer's room.
    QSPageInsets GetPageInsets();
    // The height of one line in the marks' font, measured once until it is reset.
    int GetMoreContinuedLineHeight();
    void ResetMoreContinuedLineHeight() { mMoreContinuedLineHeight = -1; }

    // The page's bands in the view's coordinates.
    QSPageBands GetPageBandRects(int page);
    // The page's bands in the text's coordinates, for a page area whose page starts at top and
    // whose last line ends at textBottom from there (-1 for none, when the bottom line fills the
    // room down to the footer).
    static QSPageBands LayOutBands(const QSGenericRect<int>& area, const QSPageInsets& insets,
                                   int top, int textBottom, int headerMargin, int footerMargin);
    // The bottom of the page's last line, measured from the page's top; -1 for a page that does
    // not exist or holds no text.
    int GetPageTextBottom(int page);
    // Redraws the bands of the kind on the visible pages from the page at the position on.
    void RedrawPageBands(int kind, int position);
    // The header's, the footer's or the bottom band's redrawing from a position, at once.
    void RedrawHeaderNow(int position) { RedrawPageBands(kHeaderBands, position); }
    void RedrawFooterNow(int position) { RedrawPageBands(kFooterBands, position); }
    void RedrawBottomBandNow(int position) { RedrawPageBands(kBottomBand, position); }

    // The earliest positions whose header or footer must be redrawn at idle time; -1 for none.
    int GetPendingHeaderPage() const { return mPendingHeaderPage; }
    void SetPendingHeaderPage(int position) { mPendingHeaderPage = position; }
    int GetPendingFooterPage() const { return mPendingFooterPage; }
    void SetPendingFooterPage(int position) { mPendingFooterPage = position; }
    QSHeaderFooterTimeHandler& GetHeaderFooterTimeHandler() { return *mHeaderFooterTimeHandler; }
    // Schedules the idle-time redraw unless it is already to come.
    void ScheduleHeaderFooterRedraw();

private:
    QSSPText& mText; // owns this
    int mMoreContinuedLineHeight = -1;
    int mPendingHeaderPage = -1;
    int mPendingFooterPage = -1;
    std::unique_ptr<QSHeaderFooterTimeHandler> mHeaderFooterTimeHandler;
};
