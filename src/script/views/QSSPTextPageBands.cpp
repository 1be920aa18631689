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

struct PageGeometry {
    int mTop = 0;     // the page's top in the text's coordinates
    int mLineEnd = 0; // the bottom of the page's last line; -1 for a page without text
};

} // namespace

QSPageBands QSSPText::GetPageBandRects(int page) {
    const Rect area = GetPageAreaBounds();
    const QSPageInsets insets = GetPageInsets();
    PageGeometry geometry;
    {
        PgEngineRecordLock rec(GetRozavRef());
        const int64_t gap = rec->page_settings.page_gap_v;
        geometry.mTop = area.y + QSClampToInt(int64_t(page) * (area.height + gap));
        geometry.mLineEnd = -1;
        if (page >= 0 && page < GetPageCount(false)) {
            const QSGenericRange<int> range = GetPageRange(page);
            if (range.end > range.start) {
                const t_select last = PgEngineLocateOffset(rec.Get(), range.end - 1);
                geometry.mLineEnd = QSClampToInt(PgEngineRunOf(rec.Get(), &last).run.bounds.bottom);
            }
        }
    }
    const int x = area.x;
    const int width = area.width;
    const int top = geometry.mTop;
    const int headerMargin = GetHeaderMargin();
    const int footerHeight = GetFooterMargin() + insets.mFooterHeight;
    QSPageBands bands;
    bands.mHeader = {x, top + headerMargin, width, insets.mHeaderHeight};
    bands.mFooter = {x, top + area.height - footerHeight, width, footerHeight};
    const int above = insets.mSceneTopHeight + insets.mHeaderHeight + insets.mDialogueTopHeight;
    bands.mBody = {x, top + above, width, std::max(0, area.height - above - insets.mFooterHeight)};
    bands.mDialogueTop = {x, top + insets.mTextTop - insets.mDialogueTopHeight, width,
                          insets.mDialogueTopHeight};
    bands.mSceneTop = {x, top + headerMargin + insets.mHeaderHeight, width, insets.mSceneTopHeight};
    const int lineEnd = geometry.mLineEnd < 0 ? bands.mFooter.y : geometry.mLineEnd;
    bands.mBottom = {x, lineEnd, width, std::max(0, bands.mFooter.y - lineEnd)};
    for (Rect* rect : {&bands.mBody, &bands.mHeader, &bands.mFooter, &bands.mDialogueTop,
                       &bands.mSceneTop, &bands.mBottom})
        *rect = ToViewRect(*rect);
    return bands;
}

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
            break;
        }
    }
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

void QSSPText::Invalidate(int reasons, bool immediate) {
    if ((reasons & (kTextChangedReason | kAppearanceReason)) && mHeaderFooterTimeHandler &&
        !mHeaderFooterTimeHandler->IsBusy()) {
        mHeaderFooterTimeHandler->SetBusy(true);
        QSTimeHandler::AddTimeHandler(mHeaderFooterTimeHandler.get(), QSClock());
    }
    QSMultiPageText::Invalidate(reasons, immediate);
}
