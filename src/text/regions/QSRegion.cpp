/*
 * Gives regions an integer interface over rectangle arrays held in double precision. Coordinates
 * are widened on the way in, the QSRectArray helpers do the geometry, and GetBounds rounds on the
 * way out. Most changes go through the shared array and so reach every copy of the region.
 */
#include "text/regions/QSRegion.h"

#include <cmath>
#include <limits>

namespace {

QSGenericRect<double> ToPlatform(const QSGenericRect<int>& r) {
    return QSGenericRect<double>(r.x, r.y, r.width, r.height);
}

// Through single precision, as the platform's coordinates are read; a value beyond
// the int range is clamped.
int RoundToInt(double value) {
    // The cast can lose low digits before rounding: 16777217 comes out as 16777216.
    const double rounded = std::round(static_cast<float>(value));
    // Written as a negation so that NaN, which fails every comparison, also ends here instead of
    // reaching the conversion to int, which is undefined for it.
    if (!(rounded > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (rounded >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(rounded);
}

} // namespace

QSRegion::QSRegion() : mRects(QSRectArrayCreate()) {}

QSRegion::QSRegion(QSRectArrayRef rects) : mRects(rects ? std::move(rects) : QSRectArrayCreate()) {}

QSRegion::QSRegion(const QSGenericRect<int>& rect) : mRects(QSRectArrayCreate()) {
    // Stored without a check, so an empty rectangle still counts in GetRectCount.
    mRects->push_back(ToPlatform(rect));
}

void QSRegion::AddRect(const QSGenericRect<int>& rect) {
    QSRectArrayAddRect(*mRects, ToPlatform(rect));
}

void QSRegion::SubtractRect(const QSGenericRect<int>& rect) {
    QSRectArraySubtractRect(*mRects, ToPlatform(rect));
}

void QSRegion::Subtract(const QSRegion& other) {
    // The helper appends to its result, so it needs an empty array; regions sharing the old one
    // keep their rectangles.
    QSRectArrayRef result = QSRectArrayCreate();
    QSRectArraySubtract(*mRects, *other.mRects, *result);
    mRects = std::move(result);
}

void QSRegion::Offset(int dx, int dy) {
    QSRectArrayOffset(*mRects, dx, dy);
}

void QSRegion::Inset(int dx, int dy) {
    QSRectArrayInset(*mRects, dx, dy);
}

void QSRegion::Union(const QSRegion& other) {
    QSRectArrayUnion(*mRects, *other.mRects, *mRects);
}

void QSRegion::Intersect(const QSRegion& other) {
    QSRectArrayIntersect(*mRects, *other.mRects, *mRects);
}

void QSRegion::Clear() {
    mRects->clear();
}

void QSRegion::CopyFrom(const QSRegion& other) {
    *mRects = *other.mRects;
}

QSGenericRect<int> QSRegion::GetBounds() const {
    const QSGenericRect<double> b = QSRectArrayBounds(*mRects);
    return QSGenericRect<int>(RoundToInt(b.x), RoundToInt(b.y), RoundToInt(b.width),
                              RoundToInt(b.height));
}

bool QSRegion::ContainsPoint(const QSGenericPoint<int>& point) const {
    return QSRectArrayContainsPoint(*mRects, point.x, point.y);
}
