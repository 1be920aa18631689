// Where a script page's header, footer and MORE and CONT'D lines lie, and their redrawing once
// the pages they show were laid out again: only the bands of the visible pages, and only where
// they meet the visible rectangle.
#include "script/text/QSSPText.h"

#include "core/events/QSClock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineLocate.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/headers/QSHeaderFooterTimeHandler.h"
#include "text/graphics/QSDrawPrepGuard.h"

#include <algorithm>

namespace {

using Rect = QSGenericRect<int>;

} // namespace

// Pages lie one below the other at a fixed pitch of page height plus gap. With a top of 10, a
// height of 1000 and a gap of 20, page 2 starts at 10 + 2 * 1020 = 2050. The product is taken in
// 64 bits and clamped, so a high page number cannot overflow.
int QSSPText::GetPageTop(int page) {
    const Rect area = GetPageAreaBounds();
    PgEngineRecordLock rec(GetRozavRef());
    return area.y + QSClampToInt(int64_t(page) * (area.height + rec->page_settings.page_gap_v));
}

// Measured from the page's top, not from the document's: the bottom of the run that holds the
// page's last character. A page number out of range, or a page without text, gives -1, which
// GetPageBandRects tests for.
int QSSPText::GetPageTextBottom(int page) {
    if (page < 0 || page >= GetPageCount(false))
        return -1;
    const QSGenericRange<int> range = GetPageRange(page);
    if (range.end <= range.start)
        return -1;
    const int top = GetPageTop(page);
    PgEngineRecordLock rec(GetRozavRef());
    // The range's end is exclusive, so the last character of the page is at end - 1; the end
    // itself may already belong to the next page.
    const t_select last = PgEngineLocateOffset(rec.Get(), range.end - 1);
    return QSClampToInt(PgEngineRunOf(rec.Get(), &last).run.bounds.bottom - top);
}

QSPageBands QSSPText::GetPageBandRects(int page) {
    const Rect area = GetPageAreaBounds();
    const QSPageInsets insets = GetPageInsets();
    const int top = GetPageTop(page);
    const int textBottom = GetPageTextBottom(page);
    const int x = area.x;
    const int width = area.width;
    const int headerMargin = GetHeaderMargin();
    // The footer band takes in the margin below it and so reaches the page's lower edge. With a
    // page height of 1000, a margin of 30 and a footer of 20 it starts at 950 and is 50 high.
    const int footerHeight = GetFooterMargin() + insets.mFooterHeight;
    QSPageBands bands;
    bands.mHeader = {x, top + headerMargin, width, insets.mHeaderHeight};
    bands.mFooter = {x, top + area.height - footerHeight, width, footerHeight};
    const int above = insets.mSceneTopHeight + insets.mHeaderHeight + insets.mDialogueTopHeight;
    bands.mBody = {x, top + above, width, std::max(0, area.height - above - insets.mFooterHeight)};
    // This line ends exactly where the text begins: a text top of 100 and a line of 12 put it at
    // 88.
    bands.mDialogueTop = {x, top + insets.mTextTop - insets.mDialogueTopHeight, width,
                          insets.mDialogueTopHeight};
    bands.mSceneTop = {x, top + headerMargin + insets.mHeaderHeight, width, insets.mSceneTopHeight};
    // The bottom band fills the room between the last text and the footer. On a page without text
    // it starts at the footer and so has no height; text that reaches past the footer's top also
    // gives height 0 instead of a negative one.
    const int lineEnd = textBottom < 0 ? bands.mFooter.y : top + textBottom;
    bands.mBottom = {x, lineEnd, width, std::max(0, bands.mFooter.y - lineEnd)};
    // The bands are derived from one another in unscaled page units, so they are converted
    // together once all are known.
    for (Rect* rect : {&bands.mBody, &bands.mHeader, &bands.mFooter, &bands.mDialogueTop,
                       &bands.mSceneTop, &bands.mBottom})
        *rect = ToViewRect(*rect);
    return bands;
}

// Scales first and scrolls second, since the scroll position is subtracted in scaled units.
Rect QSSPText::ToViewRect(const Rect& rect) {
    Rect view = ScaleRozavRect(GetRozavRef(), rect);
    const QSGenericPoint<int> scroll = GetScrollPosition();
    view.x -= scroll.x;
    view.y -= scroll.y;
    return view;
}

void QSSPText::RedrawPageBands(int kind, int position) {
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    const Rect visible = GetVisibleBounds();
    if (GetTextLength() <= 0)
        return;
    const int page = GetPageAt(QSPositionSpec(position), false);
    // The visible pages: those whose page rectangle meets the visible rectangle.
    int first = -1;
    int last = -1;
    const int count = GetPageCount(false);
    for (int index = 0; index < count; ++index) {
        const QSPageBands bands = GetPageBandRects(index);
        const Rect pageRect{
            bands.mHeader.x, bands.mHeader.y - GetHeaderMargin(), bands.mHeader.width,
            bands.mFooter.y + bands.mFooter.height - bands.mHeader.y + GetHeaderMargin()};
        if (Rect::Intersects(pageRect, visible)) {
            first = first < 0 ? index : first;
            last = index;
        } else if (first >= 0) {
            // The pages run downwards, so the first miss after a hit ends the visible stretch.
            break;
        }
    }
    // Nothing is redrawn when no page is in view, or when the position's page lies after the last
    // visible one.
    if (first < 0 || page > last)
        return;
    const auto mark = [this, &visible](const Rect& band) {
        if (Rect::Intersects(band, visible))
            InvalidateRect(Rect::Intersection(band, visible));
    };
    for (int index = first; index <= std::max(first, last); ++index) {
        const QSPageBands bands = GetPageBandRects(index);
        GetMoreContinuedLineHeight();
        if (kind == kBottomBand) {
            mark(bands.mBottom);
            return;
        }
        mark(bands.mHeader);
        mark(bands.mSceneTop);
        mark(bands.mDialogueTop);
        // A footer out of view means that this page runs on below the visible rectangle, so no
        // later page can be in view.
        if (!Rect::Intersects(bands.mFooter, visible))
            return;
        if (kind == kFooterBands)
            mark(bands.mFooter);
    }
}

void QSSPText::InvalidateRect(const Rect& rect) {
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    GetPaintSurface().InvalidateRect(rect);
}

// The busy flag keeps the handler from being added again while it is still pending: of several
// text changes in a row, the first adds it and the others go straight to the base class.
void QSSPText::Invalidate(int reasons, bool immediate) {
    if ((reasons & (kTextChangedReason | kAppearanceReason)) && mHeaderFooterTimeHandler &&
        !mHeaderFooterTimeHandler->IsBusy()) {
        mHeaderFooterTimeHandler->SetBusy(true);
        QSTimeHandler::AddTimeHandler(mHeaderFooterTimeHandler.get(), QSClock());
    }
    QSMultiPageText::Invalidate(reasons, immediate);
}
