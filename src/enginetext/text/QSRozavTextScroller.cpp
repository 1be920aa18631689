/*
 * Moves the view of one engine text: each request becomes an engine scroll to an offset, by pixels
 * or by verbs. The engine keeps the position, and GetScrollPosition reads it back afresh. Several
 * paths then invalidate with the scroll reason and post kScrollPositionChanged; ScrollToSelection
 * and SetScrollPosition do neither, so a caller that needs them must add them, as ScrollTo does.
 * ScrollToRange and ScrollRangeIntoView measure on the zoomed view and unscale their step before
 * the engine gets it.
 */
#include "enginetext/text/QSRozavTextScroller.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/display/PgEngineScroll.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>

namespace {

// The drawing mode that places without drawing.
constexpr int64_t kPlaceMode = 5;

// Unit codes 1-6 as the engine's scroll verbs: a unit back or on, a page back or on, the
// start, the end.
int64_t VerbOfUnitCode(int code) {
    static constexpr int64_t kVerbs[] = {-1, 1, -2, 2, 3, 4};
    // Codes count from 1 and the table from 0, so code 3 reads kVerbs[2], which is -2, a page
    // back. A code outside 1-6 gives 0 instead of reading past the table.
    return code >= 1 && code <= 6 ? kVerbs[code - 1] : 0;
}

// The least move of a span [low, high) into [targetLow, targetHigh).
int LeastMove(int low, int high, int targetLow, int targetHigh) {
    // The low edge is tested first, so a span longer than the target is aligned at its low edge.
    // With a target of [0, 100), the span [90, 130) moves by -30 to [60, 100), while [-10, 150)
    // moves by 10 and still passes the high edge.
    if (low < targetLow)
        return targetLow - low;
    if (high > targetHigh)
        return targetHigh - high;
    return 0;
}

} // namespace

QSRozavTextScroller::QSRozavTextScroller(QSRozavText& text, bool observe)
    : mText(text), mObserving(observe) {
    // Registered for this text as the subject, so that edits in other texts do not make this
    // scroller check its limits.
    if (mObserving)
        QSNotificationCenter::The().AddObserver(
            this, QSNotificationNames::kCheckMaxScrollChanged, mText.AsSubject());
}

QSRozavTextScroller::~QSRozavTextScroller() {
    if (!mObserving)
        return;
    // Instance() may answer null, and then there is no registration left to take back.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, std::string());
}

void QSRozavTextScroller::ScrollToSelection() {
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), !mText.IsDrawingSuspended());
    mPending = false;
    PgEngineScrollToOffset(mText.GetRozavRef(), mText.GetSelection().start, 0, 0, false,
                           mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
    // The paint surface holds a position of its own, so it is given the engine's after the scroll;
    // read any earlier, it would be the old one.
    mText.GetPaintSurface().SetScrollPosition(GetScrollPosition());
}

void QSRozavTextScroller::SetVisibleAreaAndScroll(const QSGenericRect<int>& rect) {
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), !mText.IsDrawingSuspended());
    mem_reference record = mText.GetRozavRef();
    const rectangle bounds = ToRozavRect(rect);
    // The shape serves only to hand the bounds to the engine, and it is disposed here because it
    // was made here. The scroll comes last, so that the selection is brought into the new area and
    // not the old one.
    mem_reference shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &bounds);
    PgEngineSetAreas(record, shape, nullptr, nullptr);
    PgEngineDisposeShape(shape);
    ScrollToSelection();
}

int QSRozavTextScroller::OffsetToShow() {
    const int active = mText.ResolvePosition(qs::textinterface::range::CARET);
    const int anchor = mText.ResolvePosition(qs::textinterface::range::ANCHOR);
    if (active == anchor)
        return active;
    // A view as wide as its page has no side edge to pass.
    if (GetScrollPosition().x == 0 && GetMaxScrollPosition().x == 0)
        return active;
    // At a side edge of the view the selected character beside the active end is the one to
    // show, so long as it stands on the same line.
    const bool forwards = anchor < active;
    // For a selection made forwards from 10 to 15 this is 14; for one made backwards from 15 to 10
    // it is 11. Both lie within the selection.
    const int inside = forwards ? active - 1 : active + 1;
    if (inside > mText.GetTextLength())
        return active;
    // Measured as the engine measures the caret it scrolls into view.
    rectangle end;
    PgEngineCaretRect(mText.GetRozavRef(), active, &end);
    const rectangle visible = PgEngineUnscaledVisible(mText.GetRozavRef());
    // With the view's left edge at 40, a forwards end at 40 or more is answered as it stands, and
    // one at 30 goes on to the line test below.
    if (forwards ? end.left >= visible.left : end.left <= visible.right)
        return active;
    rectangle beside;
    PgEngineCaretRect(mText.GetRozavRef(), inside, &beside);
    // Equal top and bottom mean the same line. An end at the start of a line has its neighbour on
    // the line above, and showing that one would scroll to the wrong line.
    return beside.top == end.top && beside.bottom == end.bottom ? inside : active;
}

void QSRozavTextScroller::ScrollCaretIntoView() {
    // Only the automatic switch counts here; mScrollEnabled is not consulted.
    if (!mAutoScrollEnabled)
        return;
    const int caret = OffsetToShow();
    // Read before the engine scrolls, since ScrollTowardsPoint below needs the position the view
    // came from.
    const QSGenericPoint<int> before = GetScrollPosition();
    bool scrolled = false;
    {
        // The suspension covers the engine's scroll alone: its block closes before Draw is called,
        // so that Draw does not run under it.
        StSuspendTextDrawing suspension(mText, false);
        scrolled =
            PgEngineScrollToOffset(mText.GetRozavRef(), caret, 0, 1, false,
                                   mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
    }
    if (!scrolled)
        return;
    mText.ScrollTowardsPoint(before);
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
    mText.Draw();
}

QSGenericRect<int> QSRozavTextScroller::GetViewArea() {
    const QSGenericRect<int> surface = mText.GetPaintSurface().GetBounds();
    if (!surface.IsEmpty())
        return ScaleRozavRect(mText.GetRozavRef(), surface);
    // Not shown: the engine's own visible area stands in for the view.
    rectangle visible;
    PgEngineGetShapeBounds(PgEngineRecordLock(mText.GetRozavRef())->visible_area, &visible);
    return FromRozavRect(visible);
}

int QSRozavTextScroller::PlacementStep(int mode, const QSGenericRect<int>& view,
                                       const QSGenericRect<int>& range, int* horizontal) {
    // For a view of 400 by 800 at (0, 0) the inset is 100, so the target runs from 100 to 700. A
    // character at y 500 then gets -200 in mode 1, which puts its top at 300, a third of the way
    // down the target, and -400 in mode 4, which puts it at 100.
    const int inset = view.height / 8;
    QSGenericRect<int> target(view.x, view.y + inset, view.width, view.height - 2 * inset);
    // A character that touches or passes a side edge gets the middle half of the width as its
    // target, here 100 to 300, so that it lands well inside the view. Only mode 3 uses this; in
    // the other modes the horizontal step stays 0.
    if (range.x <= view.x || range.GetRight() >= view.GetRight())
        target = QSGenericRect<int>(target.x + view.width / 4, target.y,
                                    target.width - 2 * (view.width / 4), target.height);
    *horizontal = 0;
    switch (mode) {
    case 1:
        return target.y + target.height / 3 - range.y;
    case 4:
        return target.y - range.y;
    case 3:
        *horizontal = LeastMove(range.x, range.GetRight(), target.x, target.GetRight());
        // In the same view a character from 750 to 770 moves by -70, until its bottom meets the
        // target's at 700; one already within the target does not move.
        return LeastMove(range.y, range.GetBottom(), target.y, target.GetBottom());
    default:
        return view.y - range.y;
    }
}

void QSRozavTextScroller::ScrollToRange(int mode, const QSRangeSpec& range) {
    const int64_t drawMode = mText.Drawing().EffectiveDrawMode(kPlaceMode);
    {
        const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), mText.Drawing().EffectiveDrawMode(
                                                                QSRozavTextDrawing::kDrawNow) != 0);
        const QSGenericRange<int> resolved = mText.ResolveRange(range);
        const QSGenericRect<int> view = GetViewArea();
        // The layout must reach the start of the range before its character rectangle can be
        // measured. The end is not needed, as only the start is placed.
        mText.Pages().LayOutTo(resolved.start);
        if (mode == 2) {
            PgEngineScrollToOffset(mText.GetRozavRef(), resolved.start, view.width / 3,
                                   view.height / 3, false, drawMode);
        } else {
            const QSGenericRect<int> character =
                mText.GetCharRectAt(QSPositionSpec(resolved.start));
            // Modes 0, 1 and 4 ask for an exact place and move even a visible character. The
            // others leave a character that is wholly in view where it is, and this return also
            // skips the notification.
            if (mode != 0 && mode != 1 && mode != 4 &&
                QSGenericRect<int>::Contains(view, character))
                return;
            int horizontal = 0;
            const int vertical = PlacementStep(mode, view, character, &horizontal);
            // The step is measured on the zoomed view; the engine scrolls by unzoomed units.
            const QSGenericRect<int> step = UnscaleRozavRect(
                mText.GetRozavRef(), QSGenericRect<int>(0, 0, horizontal, vertical));
            PgEngineScrollByPixels(mText.GetRozavRef(), step.width, step.height, drawMode);
        }
    }
    // Posted after the block, so that the observers run once the drawing preparation has ended.
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavTextScroller::ScrollByUnits(int horizontal, int vertical) {
    // Each axis has its own code: (0, 4) gives the verbs 0 and 2, a page on vertically.
    PgEngineScrollByVerbs(mText.GetRozavRef(), VerbOfUnitCode(horizontal), VerbOfUnitCode(vertical),
                          mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
    mText.GetPaintSurface().SetScrollPosition(GetScrollPosition());
    mText.Invalidate(QSRozavTextInvalidation::kScrollReason, false);
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavTextScroller::ScrollBy(int horizontal, int vertical) {
    {
        StSuspendTextDrawing suspension(mText, true);
        // Positive distances lower the scroll position, as the subtraction in SetScrollPosition
        // shows: ScrollBy(0, 20) goes 20 back towards the start.
        PgEngineScrollByPixels(mText.GetRozavRef(), horizontal, vertical,
                               mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
    }
    mText.Invalidate(QSRozavTextInvalidation::kScrollReason, false);
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavTextScroller::ScrollRangeIntoView(const QSGenericRect<int>& rect,
                                              const QSRangeSpec& range) {
    const QSDrawPrepGuard scope(mText.GetDrawPrepMgr(), mText.Drawing().EffectiveDrawMode(
                                                            QSRozavTextDrawing::kDrawNow) != 0);
    const QSPaintSurface surface = mText.GetPaintSurface();
    const auto toPane = [&surface](const QSGenericRect<int>& r) {
        // Both corners are converted, so that the size comes out in window units as well as the
        // place. The caller's rect is compared with these results, so it must be in window
        // coordinates too.
        const QSGenericPoint<int> topLeft = surface.ViewToWindow({r.x, r.y});
        const QSGenericPoint<int> bottomRight = surface.ViewToWindow({r.GetRight(), r.GetBottom()});
        return QSGenericRect<int>(topLeft.x, topLeft.y, bottomRight.x - topLeft.x,
                                  bottomRight.y - topLeft.y);
    };
    const QSGenericRect<int> view = toPane(surface.GetBounds());
    const QSGenericRange<int> resolved = mText.ResolveRange(range);
    mText.Pages().LayOutTo(resolved.end);
    // The free room above and below rect, 0 where rect reaches past the view.
    const int above = std::max(rect.y - view.y, 0);
    const int below = std::max(view.GetBottom() - rect.GetBottom(), 0);
    const QSGenericRect<int> line =
        toPane(mText.GetLineRect(true, true, QSPositionSpec(resolved.start)));

    // The first line of the range is wholly in view and clear of rect, so nothing moves and
    // nothing is invalidated.
    if (QSGenericRect<int>::Contains(view, line) && !QSGenericRect<int>::Intersects(line, rect))
        return;
    int step = 0;
    // The line goes to the roomier side, or below when both are equal. With a view from 0 to 600
    // and rect from 400 to 500, there is 400 above and 100 below. A line at 450 lies outside the
    // accepted band, 1 to 333, so the step is 133 - 450 = -317 and the line lands at 133, a third
    // of the way down the free room.
    if (above > below) {
        if (!(view.y < line.y && line.y < rect.y - above / 6))
            step = above / 3 + view.y - line.y;
    } else if (!(rect.GetBottom() < line.y && line.y < view.GetBottom() - below / 6)) {
        // With rect from 50 to 150 in the same view, 450 is free below. A line at 100 gets 150 +
        // 150 - 100 = 200 and lands at 300.
        step = below / 3 + rect.GetBottom() - line.y;
    }
    if (step != 0) {
        const QSGenericRect<int> engineStep =
            UnscaleRozavRect(mText.GetRozavRef(), QSGenericRect<int>(0, 0, 0, step));
        PgEngineScrollByPixels(mText.GetRozavRef(), 0, engineStep.height,
                               mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
    }
    mText.Invalidate(QSRozavTextInvalidation::kScrollReason, false);
}

QSGenericPoint<int> QSRozavTextScroller::GetScrollPosition() {
    co_ordinate position;
    PgEngineGetScrollPosition(mText.GetRozavRef(), &position);
    return FromRozavPoint(position);
}

void QSRozavTextScroller::ScrollTo(const QSGenericPoint<int>& position) {
    {
        StSuspendTextDrawing suspension(mText, true);
        // SetScrollPosition neither invalidates nor notifies, so both are done here, the
        // notification after the suspension has ended.
        SetScrollPosition(position);
        mText.Invalidate(QSRozavTextInvalidation::kScrollReason, false);
    }
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavTextScroller::SetScrollPosition(const QSGenericPoint<int>& position) {
    const QSGenericPoint<int> current = GetScrollPosition();
    // The engine takes a distance and not a place, counted backwards: from 100 to a wanted 130 it
    // is given -30.
    PgEngineScrollByPixels(mText.GetRozavRef(), current.x - position.x, current.y - position.y,
                           mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow));
}

QSGenericPoint<int> QSRozavTextScroller::GetMaxScrollPosition() {
    int64_t h = 0;
    int64_t v = 0;
    PgEngineGetMaxScroll(mText.GetRozavRef(), &h, &v);
    return {static_cast<int>(h), static_cast<int>(v)};
}

int QSRozavTextScroller::GetScrollUnitH() {
    int16_t unit = 0;
    PgEngineGetScrollParams(mText.GetRozavRef(), nullptr, nullptr, &unit, nullptr);
    return unit;
}

int QSRozavTextScroller::GetScrollUnitV() {
    int16_t unit = 0;
    PgEngineGetScrollParams(mText.GetRozavRef(), nullptr, &unit, nullptr, nullptr);
    return unit;
}

void QSRozavTextScroller::Notify(const QSNotification& notification) {
    if (notification.GetName() == QSNotificationNames::kCheckMaxScrollChanged)
        CheckScrollLimits();
}

void QSRozavTextScroller::CheckScrollLimits() {
    // A text grown shorter at its end pulls the view back within it: everything shown moves.
    if (PgEngineClampScrollPosition(
            mText.GetRozavRef(), mText.Drawing().EffectiveDrawMode(QSRozavTextDrawing::kDrawNow))) {
        // Reached only when the clamp moved the position, so an edit that leaves the view within
        // its limits causes no redraw and no notification.
        mText.Invalidate(QSRozavTextInvalidation::kScrollReason, false);
        mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
    }
}
