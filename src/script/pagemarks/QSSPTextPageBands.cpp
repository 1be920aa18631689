// The page insets: the MORE and CONT'D lines join the header and footer in the room above and
// below the page's text, so that the marks never overlap it. Where a page's bands lie, and their
// redrawing: only the bands of the visible pages, and only where they meet the visible rectangle.
#include "script/text/QSSPTextPageBands.h"

#include "core/events/QSClock.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/headers/QSHeaderFooterTimeHandler.h"
#include "script/text/QSSPText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/graphics/QSFontMetrics.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>

namespace {

using Rect = QSGenericRect<int>;

// The page's top in the text's coordinates.
int PageTop(QSSPText& text, int page) {
    // With an area starting at 0, a height of 792 and a gap of 10, page 2 starts at 1604. The
    // product is formed in 64 bits and clamped, so that a high page number cannot wrap it.
    const Rect area = text.Pages().GetPageAreaBounds();
    PgEngineRecordLock rec(text.GetRozavRef());
    return area.y + QSClampToInt(int64_t(page) * (area.height + rec->page_settings.page_gap_v));
}

// Scales first and subtracts the scroll position afterwards, so the scroll position counts in
// scaled units; the other order would scale the scrolling as well.
Rect ToViewRect(QSSPText& text, const Rect& rect) {
    Rect view = ScaleRozavRect(text.GetRozavRef(), rect);
    const QSGenericPoint<int> scroll = text.GetScroller().GetScrollPosition();
    view.x -= scroll.x;
    view.y -= scroll.y;
    return view;
}

} // namespace

QSSPTextPageBands::QSSPTextPageBands(QSSPText& text)
    : mText(text), mHeaderFooterTimeHandler(std::make_unique<QSHeaderFooterTimeHandler>(text)) {}

QSSPTextPageBands::~QSSPTextPageBands() = default;

// Computed afresh on each call, with only the height of a mark's line kept between calls. In speed
// view, or without a script, no line is added for the marks.
QSPageInsets QSSPTextPageBands::GetPageInsets() {
    QSSPText& text = mText;
    QSPageInsets insets;
    text.GetHeaderFooterHeights(insets.mHeaderHeight, insets.mFooterHeight);
    if (text.GetScript() && !text.IsSpeedView()) {
        const QSMoreContinued& marks = text.BreakSettings().GetMoreContinued();
        // Measured only when a mark needs its line.
        const auto line = [this] { return GetMoreContinuedLineHeight(); };
        if (marks.GetSceneTopEnabled())
            insets.mSceneTopHeight = line();
        if (marks.GetDialogueContinuedEnabled())
            insets.mDialogueTopHeight = line();
        // The two bottom marks share one line, whereas the scene and dialogue marks at the top
        // each get their own.
        if (marks.GetSceneBottomEnabled() || marks.GetDialogueMoreEnabled())
            insets.mBottomHeight = line();
    }
    // The margin holds until the stacked lines outgrow it: a header, scene line and dialogue line
    // of 12 each with a header margin of 36 just fill a top margin of 72, and a header of 24
    // pushes the text down to 84.
    insets.mTextTop =
        std::max(text.GetTopMargin(), insets.mHeaderHeight + insets.mSceneTopHeight +
                                          insets.mDialogueTopHeight + text.GetHeaderMargin());
    insets.mTextBottom =
        std::max(text.GetBottomMargin(),
                 insets.mBottomHeight + insets.mFooterHeight + text.GetFooterMargin());
    return insets;
}

int QSSPTextPageBands::GetMoreContinuedLineHeight() {
    // -1 means not yet measured. Once measured, the height stays, so a new mark font shows here
    // only after the field is back at -1.
    if (mMoreContinuedLineHeight == -1) {
        QSGraphics graphics = mText.MakeGraphics();
        mMoreContinuedLineHeight =
            graphics.GetFontMetrics(mText.BreakSettings().GetMoreContinued().GetFontSpec())
                .GetHeight();
    }
    return mMoreContinuedLineHeight;
}

// The bottom of the page's last line, measured from the page's top; -1 for a page out of range or
// without text.
int QSSPTextPageBands::GetPageTextBottom(int page) {
    QSSPText& text = mText;
    if (page < 0 || page >= text.Pages().GetPageCount(false))
        return -1;
    const QSGenericRange<int> range = text.GetPageRange(page);
    if (range.end <= range.start)
        return -1;
    const int top = PageTop(text, page);
    PgEngineRecordLock rec(text.GetRozavRef());
    // The range's end is exclusive, so the last character is at end - 1; the check above keeps
    // that inside the page.
    return QSClampToInt(PgEngineRunHolding(rec.Get(), range.end - 1).run.bounds.bottom - top);
}

QSPageBands QSSPTextPageBands::LayOutBands(const Rect& area, const QSPageInsets& insets, int top,
                                           int textBottom, int headerMargin, int footerMargin) {
    const int x = area.x;
    const int width = area.width;
    const int footerHeight = footerMargin + insets.mFooterHeight;
    QSPageBands bands;
    bands.mHeader = {x, top + headerMargin, width, insets.mHeaderHeight};
    bands.mFooter = {x, top + area.height - footerHeight, width, footerHeight};
    const int above = insets.mSceneTopHeight + insets.mHeaderHeight + insets.mDialogueTopHeight;
    bands.mBody = {x, top + above, width, std::max(0, area.height - above - insets.mFooterHeight)};
    // Hangs from the text's top edge, so it stays right above the first line of text; the scene
    // line hangs from the header instead, and a large top margin opens a gap between the two.
    bands.mDialogueTop = {x, top + insets.mTextTop - insets.mDialogueTopHeight, width,
                          insets.mDialogueTopHeight};
    bands.mSceneTop = {x, top + headerMargin + insets.mHeaderHeight, width, insets.mSceneTopHeight};
    // A page without text gets an empty bottom band at the footer's top. Text that reaches below
    // that point gives a height of 0, not a negative one.
    const int lineEnd = textBottom < 0 ? bands.mFooter.y : top + textBottom;
    bands.mBottom = {x, lineEnd, width, std::max(0, bands.mFooter.y - lineEnd)};
    return bands;
}

// Lays the bands out in the text's coordinates and then converts all six to view coordinates, the
// form in which RedrawPageBands compares them with the visible rectangle.
QSPageBands QSSPTextPageBands::GetPageBandRects(int page) {
    QSSPText& text = mText;
    QSPageBands bands =
        LayOutBands(text.Pages().GetPageAreaBounds(), GetPageInsets(), PageTop(text, page),
                    GetPageTextBottom(page), text.GetHeaderMargin(), text.GetFooterMargin());
    for (Rect* rect : {&bands.mBody, &bands.mHeader, &bands.mFooter, &bands.mDialogueTop,
                       &bands.mSceneTop, &bands.mBottom})
        *rect = ToViewRect(text, *rect);
    return bands;
}

void QSSPTextPageBands::RedrawPageBands(int kind, int position) {
    QSSPText& text = mText;
    const QSDrawPrepGuard scope(text.GetDrawPrepMgr(), !text.IsDrawingSuspended());
    const Rect visible = text.GetVisibleBounds();
    if (text.GetTextLength() <= 0)
        return;
    const int page = text.Pages().GetPageAt(QSPositionSpec(position), false);
    // The visible pages: those whose page rectangle meets the visible rectangle.
    int first = -1;
    int last = -1;
    const int count = text.Pages().GetPageCount(false);
    // Pages follow one another downwards, so the first page out of view after a visible one ends
    // the search.
    for (int index = 0; index < count; ++index) {
        const QSPageBands bands = GetPageBandRects(index);
        const Rect pageRect{
            bands.mHeader.x, bands.mHeader.y - text.GetHeaderMargin(), bands.mHeader.width,
            bands.mFooter.y + bands.mFooter.height - bands.mHeader.y + text.GetHeaderMargin()};
        if (Rect::Intersects(pageRect, visible)) {
            first = first < 0 ? index : first;
            last = index;
        } else if (first >= 0) {
            break;
        }
    }
    // A change on a page below the last visible one leaves the visible bands alone: with pages 2
    // to 4 in view, a position on page 5 stops here, while one on page 1 goes on.
    if (first < 0 || page > last)
        return;
    // Cuts the band to its visible part, so nothing outside the view is invalidated.
    const auto mark = [&text, &visible](const Rect& band) {
        if (Rect::Intersects(band, visible))
            text.InvalidateRect(Rect::Intersection(band, visible));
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
        // With this footer out of view, the pages further down are not looked at.
        if (!Rect::Intersects(bands.mFooter, visible))
            return;
        if (kind == kFooterBands)
            mark(bands.mFooter);
    }
}

// The busy flag lets a burst of changes share one pending redraw: until it is cleared, further
// calls add no second handler.
void QSSPTextPageBands::ScheduleHeaderFooterRedraw() {
    if (mHeaderFooterTimeHandler->IsBusy())
        return;
    mHeaderFooterTimeHandler->SetBusy(true);
    // Only the bare pointer is passed; the handler still belongs to this object.
    QSTimeHandler::AddTimeHandler(mHeaderFooterTimeHandler.get(), QSClock());
}

// The script text's side: its page's text edges are the insets', and a change of its text or
// appearance schedules the bands' redraw.

int QSSPText::GetTextTop() {
    return mPageBands.GetPageInsets().mTextTop;
}

int QSSPText::GetTextBottom() {
    return mPageBands.GetPageInsets().mTextBottom;
}

void QSSPText::InvalidateRect(const Rect& rect) {
    const QSDrawPrepGuard scope(GetDrawPrepMgr(), !IsDrawingSuspended());
    GetPaintSurface().InvalidateRect(rect);
}

void QSSPText::Invalidate(int reasons, bool immediate) {
    // Either reason is enough here, even combined with others.
    if (reasons &
        (QSRozavTextInvalidation::kTextChangedReason | QSRozavTextInvalidation::kAppearanceReason))
        mPageBands.ScheduleHeaderFooterRedraw();
    QSMultiPageText::Invalidate(reasons, immediate);
    // Runs after the base class has handled the change, and only when the text change is the sole
    // reason; combined with an appearance change it schedules the redraw above but skips this
    // step.
    if (reasons == QSRozavTextInvalidation::kTextChangedReason)
        mElements.GiveTheEndAnElement();
}
