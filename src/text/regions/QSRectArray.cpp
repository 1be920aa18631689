/*
 * Keeps the set of rectangles behind a region free of overlaps by cutting rather than merging.
 * QSRectDifference splits one rectangle around another, PartsOutside does so for a whole array,
 * and adding, subtracting and intersecting are built on these two. A rectangle is added by first
 * cutting its area out of those already there and then appending it whole, so no area is held
 * twice.
 */
#include "text/regions/QSRectArray.h"

#include <algorithm>

using Rect = QSGenericRect<double>;

QSRectArrayRef QSRectArrayCreate() {
    return std::make_shared<QSRectArray>();
}

QSRectArray QSRectDifference(const Rect& a, const Rect& b) {
    if (a.IsEmpty())
        return {};
    if (!Rect::Intersects(a, b))
        return {a};
    // With a at (0, 0) sized 10 by 10 and b at (2, 3) sized 4 by 4, the bands are (0, 0, 10, 3),
    // (0, 7, 10, 3), (0, 3, 2, 4) and (6, 3, 4, 4). The upper and lower ones take the full width
    // of a, the side ones just the height of the overlap, so they never cover each other.
    const Rect i = Rect::Intersection(a, b);
    QSRectArray parts;
    if (i.y > a.y)
        parts.emplace_back(a.x, a.y, a.width, i.y - a.y);
    if (i.GetBottom() < a.GetBottom())
        parts.emplace_back(a.x, i.GetBottom(), a.width, a.GetBottom() - i.GetBottom());
    if (i.x > a.x)
        parts.emplace_back(a.x, i.y, i.x - a.x, i.height);
    if (i.GetRight() < a.GetRight())
        parts.emplace_back(i.GetRight(), i.y, a.GetRight() - i.GetRight(), i.height);
    return parts;
}

namespace {

// Empty rectangles drop out here, since their difference has no parts.
QSRectArray PartsOutside(const QSRectArray& array, const Rect& rect) {
    QSRectArray parts;
    for (const Rect& r : array) {
        const QSRectArray outside = QSRectDifference(r, rect);
        parts.insert(parts.end(), outside.begin(), outside.end());
    }
    return parts;
}

} // namespace

void QSRectArrayAddRect(QSRectArray& array, const Rect& rect) {
    const bool covered = std::any_of(array.begin(), array.end(),
                                     [&](const Rect& r) { return Rect::Contains(r, rect); });
    if (covered)
        return;
    array = PartsOutside(array, rect);
    array.push_back(rect);
}

void QSRectArraySubtractRect(QSRectArray& array, const Rect& rect) {
    if (array.empty())
        return;
    if ((array.size() == 1 && array.front() == rect) ||
        Rect::Contains(rect, QSRectArrayBounds(array))) {
        array.clear();
        return;
    }
    array = PartsOutside(array, rect);
}

// Each rectangle of a loses every rectangle of b in turn, so that what remains lies
// outside all of them (and an empty b leaves a whole).
void QSRectArraySubtract(const QSRectArray& a, const QSRectArray& b, QSRectArray& result) {
    for (const Rect& r : a) {
        // The pieces left by one rectangle of b are cut again by the next. As result grows while a
        // is being walked, it must not be the same array as a or b.
        QSRectArray remaining{r};
        for (const Rect& s : b)
            remaining = PartsOutside(remaining, s);
        result.insert(result.end(), remaining.begin(), remaining.end());
    }
}

void QSRectArrayOffset(QSRectArray& array, double dx, double dy) {
    for (Rect& r : array) {
        r.x += dx;
        r.y += dy;
    }
}

void QSRectArrayInset(QSRectArray& array, double dx, double dy) {
    for (Rect& r : array) {
        const Rect inset(r.x + dx, r.y + dy, r.width - 2 * dx, r.height - 2 * dy);
        // A width of 10 inset by 6 comes to -2, so the whole rectangle becomes a default one; a
        // side of exactly 0 is kept with its position.
        r = inset.width < 0 || inset.height < 0 ? Rect() : inset;
    }
}

void QSRectArrayUnion(const QSRectArray& a, const QSRectArray& b, QSRectArray& result) {
    // Built aside and moved in at the end, which is what lets result be a or b.
    QSRectArray merged = a;
    for (const Rect& r : b)
        QSRectArrayAddRect(merged, r);
    result = std::move(merged);
}

void QSRectArrayIntersect(const QSRectArray& a, const QSRectArray& b, QSRectArray& result) {
    QSRectArray shared;
    for (const Rect& r : a)
        for (const Rect& s : b)
            if (Rect::Intersects(r, s))
                QSRectArrayAddRect(shared, Rect::Intersection(r, s));
    result = std::move(shared);
}

Rect QSRectArrayBounds(const QSRectArray& array) {
    Rect bounds;
    bool first = true;
    for (const Rect& r : array) {
        if (r.IsEmpty())
            continue;
        // The first rectangle with area is taken as it is, so that the zero start value plays no
        // part in the union.
        bounds = first ? r : Rect::Union(bounds, r);
        first = false;
    }
    return bounds;
}

bool QSRectArrayContainsPoint(const QSRectArray& array, double x, double y) {
    return std::any_of(array.begin(), array.end(), [&](const Rect& r) {
        return r.ContainsPoint({x, y});
    });
}
