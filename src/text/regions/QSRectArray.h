// The rectangle arithmetic behind regions: a shared, mutable array of rectangles in
// double-precision coordinates, kept free of overlaps by the helpers that change it.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <memory>
#include <vector>

using QSRectArray = std::vector<QSGenericRect<double>>;
using QSRectArrayRef = std::shared_ptr<QSRectArray>;

[[nodiscard]] QSRectArrayRef QSRectArrayCreate();

// The parts of a outside b: nothing when a is empty, a alone when the two do not
// intersect, otherwise up to four bands (above, below, left, right of b).
QSRectArray QSRectDifference(const QSGenericRect<double>& a, const QSGenericRect<double>& b);

// Union with the rectangle, in place.
void QSRectArrayAddRect(QSRectArray& array, const QSGenericRect<double>& rect);
// Removes the rectangle's area, in place.
void QSRectArraySubtractRect(QSRectArray& array, const QSGenericRect<double>& rect);
// Appends to result the area of a outside every rectangle of b.
void QSRectArraySubtract(const QSRectArray& a, const QSRectArray& b, QSRectArray& result);
void QSRectArrayOffset(QSRectArray& array, double dx, double dy);
// Moves the edges of every rectangle in by dx on the left and the right and by dy on
// the top and the bottom (out for negative values); a rectangle inset past nothing
// stays in the array as an empty one, which covers nothing.
void QSRectArrayInset(QSRectArray& array, double dx, double dy);
// The result's rectangles become the area of a or b: a's rectangles, then each of b's
// added as QSRectArrayAddRect adds it. Any of the three may be the same array.
void QSRectArrayUnion(const QSRectArray& a, const QSRectArray& b, QSRectArray& result);
// The result's rectangles become the area that a and b share: every overlap of a
// rectangle of a with one of b that covers some area, added as QSRectArrayAddRect adds
// it. Any of the three may be the same array.
void QSRectArrayIntersect(const QSRectArray& a, const QSRectArray& b, QSRectArray& result);
// The union of the rectangles that cover some area; all zero when there are none.
QSGenericRect<double> QSRectArrayBounds(const QSRectArray& array);
bool QSRectArrayContainsPoint(const QSRectArray& array, double x, double y);
