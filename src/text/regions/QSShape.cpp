/*
 * Maintains a list of integer rectangles together with a cached bounding rectangle. Changes to the
 * list end by rebuilding the bounds, or by moving them along in Offset, because SetHeight and
 * Outset measure against them. NewRegion turns the list into a region for area arithmetic.
 */
#include "text/regions/QSShape.h"

#include "text/regions/QSRegion.h"

#include <algorithm>

void QSShape::Clear() {
    mRects.clear();
    mBounds = {};
}

void QSShape::AddRect(const QSGenericRect<int>& rect) {
    mRects.push_back(rect);
    // The earlier pairs already meet, so only the one ending in the new rectangle can
    // have a gap.
    if (mCloseGaps && mRects.size() >= 2) {
        QSGenericRect<int>& previous = mRects[mRects.size() - 2];
        // This shortens as well as stretches: a rectangle at y 10 with height 30, followed by one
        // at y 25, ends up with height 15.
        previous.height = rect.y - previous.y;
    }
    UpdateBounds();
}

void QSShape::AddRects(const QSShape& other) {
    // A copy first: other may be this shape.
    const std::vector<QSGenericRect<int>> rects = other.mRects;
    for (const QSGenericRect<int>& rect : rects)
        AddRect(rect);
}

void QSShape::UpdateBounds() {
    mBounds = {};
    // Bounds that are still empty are replaced rather than united, so the zero start value does
    // not pull them towards the origin.
    for (const QSGenericRect<int>& rect : mRects)
        mBounds = mBounds.IsEmpty() ? rect : QSGenericRect<int>::Union(mBounds, rect);
}

// Growing stretches the last rectangle so that its bottom reaches the new bottom of
// the bounds, whatever its own top.
void QSShape::SetHeight(int height) {
    const int bottom = mBounds.y + height;
    if (height < mBounds.height) {
        // With bounds from 0 to 100 and a new height of 60, a rectangle from 50 to 80 is cut to
        // height 10, and one starting at 70 gets height -10 and is erased below.
        for (QSGenericRect<int>& rect : mRects)
            rect.height = std::min(bottom, rect.GetBottom()) - rect.y;
        std::erase_if(mRects,
                      [](const QSGenericRect<int>& r) { return r.width < 0 || r.height < 0; });
    } else if (height > mBounds.height && !mRects.empty()) {
        QSGenericRect<int>& last = mRects.back();
        last.height = bottom - last.y;
    }
    UpdateBounds();
}

void QSShape::Outset(int dx, int dy) {
    const QSGenericRect<int> bounds = mBounds;
    for (QSGenericRect<int>& rect : mRects) {
        // Each edge is tested by itself, so a rectangle that touches both top and bottom grows by
        // dy twice, while one that touches no outer edge stays as it is.
        if (rect.GetBottom() == bounds.GetBottom())
            rect.height += dy;
        if (rect.y == bounds.y) {
            rect.y -= dy;
            // Growing by the amount the top moved up keeps the bottom where it was.
            rect.height += dy;
        }
        if (rect.GetRight() == bounds.GetRight())
            rect.width += dx;
        if (rect.x == bounds.x) {
            rect.x -= dx;
            rect.width += dx;
        }
    }
    UpdateBounds();
}

void QSShape::Offset(int dx, int dy) {
    mBounds.x += dx;
    mBounds.y += dy;
    for (QSGenericRect<int>& rect : mRects) {
        rect.x += dx;
        rect.y += dy;
    }
}

bool QSShape::ContainsPoint(const QSGenericPoint<int>& point) const {
    return std::any_of(mRects.begin(), mRects.end(),
                       [&](const QSGenericRect<int>& r) { return r.ContainsPoint(point); });
}

bool QSShape::Intersects(const QSGenericRect<int>& rect) const {
    return std::any_of(mRects.begin(), mRects.end(), [&](const QSGenericRect<int>& r) {
        return QSGenericRect<int>::Intersects(r, rect);
    });
}

std::unique_ptr<QSRegion> QSShape::NewRegion() const {
    auto region = std::make_unique<QSRegion>();
    // Adding one by one lets the region cut overlaps apart, so its rectangle count can differ from
    // the shape's.
    for (const QSGenericRect<int>& rect : mRects)
        region->AddRect(rect);
    return region;
}
