// What a board does while a view's auto-scroll timer runs: the gesture in progress goes on
// towards the edge of the visible area that the pointer rests near or beyond.
#include "board/model/QSDisplayBoard.h"

#include <algorithm>

namespace {

// A pointer must come closer than this to an edge before a step is made. The tests are strict:
// with the visible area starting at 0, a pointer at 24 scrolls and one at 25 does not.
constexpr int kBand = 25;
constexpr int kLassoStep = 12;
constexpr double kDragStep = 30.0;

// Half-open: the right and bottom edges lie outside, so a rectangle without width or height holds
// no point.
bool Holds(const QSGenericRect<int>& r, const QSGenericPoint<int>& p) {
    return p.x >= r.x && p.x < r.GetRight() && p.y >= r.y && p.y < r.GetBottom();
}

} // namespace

// The left and upper edges are tested first and win where the bands overlap: in an area 40 wide, a
// pointer 20 from the left steps left, though it is also within 25 of the right edge.
QSGenericPoint<int> QSDisplayBoard::EdgeSteps(const QSGenericPoint<int>& point,
                                              const QSGenericRect<int>& visible,
                                              int verticalBand) const {
    int sx = 0;
    if (point.x < visible.x + kBand)
        sx = static_cast<int>(ClampScrollLeft(visible, -kDragStep));
    else if (point.x > visible.GetRight() - kBand)
        sx = static_cast<int>(ClampScrollRight(visible, kDragStep));
    int sy = 0;
    // A band of 0 gives no vertical step for a point inside the visible area.
    if (point.y < visible.y + verticalBand)
        sy = static_cast<int>(ClampScrollUp(visible, -kDragStep));
    else if (point.y > visible.GetBottom() - verticalBand)
        sy = static_cast<int>(ClampScrollDown(visible, kDragStep));
    return {sx, sy};
}

int QSDisplayBoard::RecalculateDisplayArea() {
    // Delegates hear of this only if the area differs from the stored one, as SetDisplayArea
    // returns early on an equal area.
    SetDisplayArea(GetDisplayArea());
    return 0;
}

bool QSDisplayBoard::AutoScrollForPoint(const QSGenericPoint<int>& point,
                                        const QSGenericRect<int>& visible, void* view) {
    // A pointer outside the visible area scrolls nothing and leaves the stored points alone.
    if (!Holds(visible, point))
        return mMouseDown;
    switch (mTrackingMode) {
    case kResizing:
        if (CanAutoScroll())
            AutoScrollForResize(point, visible, view);
        break;
    case kDragging:
        if (mCurrentPoint != QSGenericPoint<int>{0, 0}) {
            // Returns early because this call stores the scrolled point itself, which the
            // assignments after the switch would overwrite with the bare pointer.
            AutoScrollForDrag(point, visible, view);
            return mMouseDown;
        }
        break;
    case kLasso:
        AutoScrollForLasso(point, visible, view);
        break;
    default:
        break;
    }
    mPreviousPoint = mCurrentPoint;
    mCurrentPoint = point;
    return mMouseDown;
}

void QSDisplayBoard::AutoScrollForLasso(const QSGenericPoint<int>& point,
                                        const QSGenericRect<int>& visible, void* view) {
    const QSGenericRect<int> area = GetDisplayArea();
    const QSGenericRect<int> lasso = GetLassoRect();
    // One axis: the step towards the near edge while the plane goes on beyond it and the
    // pointer lies on the lasso's growing side.
    const auto step = [](int p, int shownStart, int shownSize, int areaStart, int areaSize,
                         int lassoStart) {
        const int shownEnd = shownStart + shownSize;
        // The step never passes the plane's edge: with the plane starting at 95, the visible part
        // at 100, the pointer at 110 and the lasso at 200, it is -min(5, 12) = -5.
        if (shownStart > areaStart && p < shownStart + kBand &&
            (p <= lassoStart || shownStart > lassoStart))
            return -std::min(shownStart - areaStart, kLassoStep);
        if (p > shownEnd - kBand && areaStart + areaSize > shownEnd &&
            (p >= lassoStart || shownEnd < lassoStart))
            return std::min(areaStart + areaSize - shownEnd, kLassoStep);
        return 0;
    };
    const int sx = step(point.x, visible.x, visible.width, area.x, area.width, lasso.x);
    const int sy = step(point.y, visible.y, visible.height, area.y, area.height, lasso.y);
    if (sx != 0 || sy != 0)
        ScrollWindow(sx, sy, view, false);
    // Runs without a scroll too, so the lasso keeps following the pointer.
    UpdateLasso(point);
}

QSGenericPoint<int> QSDisplayBoard::AutoScrollForDrag(const QSGenericPoint<int>& point,
                                                      const QSGenericRect<int>& visible,
                                                      void* view) {
    // With vertical scrolling off, ScrollWindow would drop the vertical step, so none may reach
    // the items either.
    const auto [sx, sy] = EdgeSteps(point, visible, IsScrollAxisEnabled(1) ? kBand : 0);
    if (sx == 0 && sy == 0)
        return {0, 0};
    // The items travel by the same step as the window. The stored point moves too, so the next
    // drag is measured from there.
    const QSGenericPoint<int> moved{point.x + sx, point.y + sy};
    DragSelected(point, moved);
    ScrollWindow(sx, sy, view, true);
    mPreviousPoint = mCurrentPoint;
    mCurrentPoint = moved;
    return moved;
}

void QSDisplayBoard::AutoScrollForResize(const QSGenericPoint<int>& point,
                                         const QSGenericRect<int>& visible, void* view) {
    const auto [sx, sy] = EdgeSteps(point, visible, kBand);
    if (sx == 0 && sy == 0)
        return;
    ResizeSelectedItem({point.x + sx, point.y + sy});
    ScrollWindow(sx, sy, view, CanAutoScroll());
    mPreviousPoint = mCurrentPoint;
    // ResizeSelectedItem stores the stepped point as the current one when it resizes an item; this
    // puts the pointer's own position back.
    mCurrentPoint = point;
}
