// An area of a view made of rectangles that do not overlap: the tracking and hit areas
// of board items and the clipping of the graphics layer.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"
#include "text/regions/QSRectArray.h"

// Copies share one rectangle array, so rectangles added through one are seen by all;
// Subtract gives the region an array of its own.
class QSRegion {
public:
    QSRegion();
    // Shares the array; a null one stands for a new empty array.
    explicit QSRegion(QSRectArrayRef rects);
    explicit QSRegion(const QSGenericRect<int>& rect);
    QSRegion(const QSRegion& other) = default;
    QSRegion& operator=(const QSRegion& other) = default;
    virtual ~QSRegion() = default;

    int GetRectCount() const { return int(mRects->size()); }
    const QSRectArrayRef& GetRects() const { return mRects; }

    void AddRect(const QSGenericRect<int>& rect);
    void SubtractRect(const QSGenericRect<int>& rect);
    void Subtract(const QSRegion& other);
    void Offset(int dx, int dy);
    void Inset(int dx, int dy);
    // These four change the shared array in place, as AddRect does.
    void Union(const QSRegion& other);
    void Intersect(const QSRegion& other);
    void Clear();
    // Takes a copy of the other region's rectangles, where assignment would share them.
    void CopyFrom(const QSRegion& other);

    // Each side rounded to the nearest integer, halves away from zero.
    QSGenericRect<int> GetBounds() const;
    bool ContainsPoint(const QSGenericPoint<int>& point) const;

private:
    QSRectArrayRef mRects;
};
