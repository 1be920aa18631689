// Points of the view against an engine text: the offset under a point, what a point is over,
// the selection's region, and the scroll values of the view's edges.
#include "enginetext/text/QSRozavTextGeometry.h"

#include "engine/display/PgEngineScroll.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/tracking/PgEngineTracking.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"

#include <algorithm>

namespace {

// Both ends count, so ranges that only touch also meet: {3, 5} and {5, 9} pass with 3 <= 9 and 5
// <= 5. An empty range on a border meets too, which is why HitTest tests for emptiness first.
bool Meet(const QSGenericRange<int>& a, const QSGenericRange<int>& b) {
    return a.start <= b.end && b.start <= a.end;
}

} // namespace

int QSRozavTextGeometry::PositionFromPoint(const QSGenericPoint<int>& point) {
    return mText.GetOffsetAtPoint(point);
}

// The order of the tests sets the precedence: an embedded object inside the selection answers as
// selection, not as embedded.
QSRozavTextGeometry::QSHitTestResult
QSRozavTextGeometry::HitTest(const QSGenericPoint<int>& point) {
    constexpr int64_t kOverText = kPgPointInVisible | kPgPointInText;
    const co_ordinate where = ToRozavPoint(point);
    // Both flags must be set, so a point with only one of them is outside. The bounds come first,
    // and a point off the surface never reaches the engine.
    if (!mText.Drawing().GetShownSurface().GetBounds().ContainsPoint(point) ||
        (PgEngineLocatePointFlags(mText.GetRozavRef(), &where, nullptr) & kOverText) != kOverText)
        return kHitOutside;
    const QSGenericRange<int> selection = mText.GetSelection();
    // The region is built last, only for a non-empty selection that meets the visible range, as it
    // takes a new engine shape at each call.
    if (!selection.IsEmpty() && Meet(selection, mText.GetVisibleRange()) &&
        MakeSelectionRegion().ContainsPoint(point))
        return kHitSelection;
    if (!mText.Embedded().GetEmbeddedRefAtPoint(point).IsEmpty())
        return kHitEmbedded;
    return kHitText;
}

QSGenericRange<int> QSRozavTextGeometry::GetVisibleSelectionOrCentre() {
    const QSGenericRange<int> selection = mText.GetSelection();
    // A bare caret counts as a selection here and is returned as it stands, even at the very end
    // of the visible range.
    if (Meet(selection, mText.GetVisibleRange()))
        return selection;
    const QSGenericRect<int> bounds = mText.Drawing().GetShownSurface().GetBounds();
    // Only the height is halved: bounds with y 100 and height 300 ask for the offset at (0, 250).
    const int centre = PositionFromPoint({0, bounds.y + bounds.height / 2});
    return {centre, centre};
}

namespace {

// The scroll-bar value of a view edge, the edge taken back to the engine's scale.
int ScrollValueAtViewEdge(mem_reference record, const QSGenericRect<int>& view, bool bottom) {
    // The scroll position is added in the engine's units, so the scaled view has to be converted
    // before the sum. With scroll.v 500 and an unscaled edge of 200, the value is asked for at
    // 700.
    const QSGenericRect<int> unscaled = UnscaleRozavRect(record, view);
    co_ordinate scroll;
    PgEngineGetScrollPosition(record, &scroll);
    const int64_t edge = bottom ? unscaled.GetBottom() : unscaled.y;
    return QSClampToInt(PgEngineScrollValueAt(record, scroll.v + edge));
}

} // namespace

int QSRozavTextGeometry::GetScrollValueAtViewTop() {
    return ScrollValueAtViewEdge(mText.GetRozavRef(), mText.Drawing().GetShownSurface().GetBounds(),
                                 false);
}

int QSRozavTextGeometry::GetScrollValueAtViewBottom() {
    return ScrollValueAtViewEdge(mText.GetRozavRef(), mText.Drawing().GetShownSurface().GetBounds(),
                                 true);
}

co_ordinate QSRozavTextGeometry::GetScrollOrigin() {
    co_ordinate origin;
    PgEngineGetScrollPosition(mText.GetRozavRef(), &origin);
    return origin;
}

namespace {

// The highlight of the range, as the text is drawn: scrolled, then scaled.
QSRegion HighlightRegion(mem_reference record, const QSGenericRange<int>& range) {
    QSRegion region;
    if (range.IsEmpty())
        return region;
    mem_reference shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, nullptr);
    const select_pair pair{range.start, range.end};
    // The shape is built unscaled and scaled afterwards. It belongs to this function and is
    // disposed of only once its rectangles are in the region.
    PgEngineSelectionShape(record, &pair, nullptr, shape);
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    PgEngineScaleShape(shape, &scale);
    const QSShape rects = QSShapeFromRozavShape(shape);
    for (const QSGenericRect<int>& rect : rects.GetRects())
        region.AddRect(rect);
    PgEngineDisposeShape(shape);
    return region;
}

} // namespace

QSRegion QSRozavTextGeometry::MakeSelectionRegion() {
    return HighlightRegion(mText.GetRozavRef(), mText.GetSelection());
}

// The selection is clipped to the visible range before the shape is made: 10 to 50 against 30 to
// 90 highlights 30 to 50.
QSRegion QSRozavTextGeometry::MakeVisibleSelectionRegion() {
    const QSGenericRange<int> selection = mText.GetSelection();
    const QSGenericRange<int> visible = mText.GetVisibleRange();
    return HighlightRegion(mText.GetRozavRef(), {std::max(selection.start, visible.start),
                                                 std::min(selection.end, visible.end)});
}
