/*
 * Does the arithmetic on rectangles, points and packed scale factors that the shape code builds
 * on. Scaling runs in layers: a rectangle is scaled as two corner points, a point as two values,
 * and a value by its distance from a signed origin, using the 16.16 helpers. The functions keep no
 * state and write results through pointers. Rectangle edges are not put in order here, so callers
 * that may produce reversed edges must test for them.
 */
#include "engine/geometry/PgEngineGeometry.h"

#include "engine/geometry/PgEngineFixed.h"

#include <algorithm>
#include <cmath>

namespace {

// Narrower than PgEngineIsEmptyRect: a rectangle of zero width but some height is not a point and
// still stretches a union.
bool IsPointRect(const rectangle* rect) {
    return rect->top == rect->bottom && rect->left == rect->right;
}

// The four values are worked out before the assignment, so out may be the same rectangle as a or
// b.
void Union(const rectangle* a, const rectangle* b, rectangle* out) {
    *out = {std::min(a->top, b->top), std::min(a->left, b->left), std::max(a->bottom, b->bottom),
            std::max(a->right, b->right)};
}

// The 16.16 ratio of a packed scale, and whether it divides.
int64_t RatioOf(int64_t scale, bool* divides) {
    *divides = scale < 0;
    // The sign only selects multiplying or dividing; the two halves are read from the magnitude.
    // 0x00030002 is 3 over 2 and gives 98304, which is 1.5 in 16.16.
    const int64_t packed = scale < 0 ? -scale : scale;
    const int64_t numerator = (packed >> 16) & 0xFFFF;
    int64_t denominator = packed & 0xFFFF;
    if (denominator == 0)
        denominator = 1;
    return PgEngineFixedRatio(numerator, denominator);
}

// With the ratio 3 over 2, a distance of 100 becomes 150; with the same scale negated it is
// divided instead and becomes 67.
int64_t ScaledDistance(int64_t scale, int64_t distance) {
    bool divides = false;
    const int64_t ratio = RatioOf(scale, &divides);
    return divides ? PgEngineFixedDiv(distance, ratio) : PgEngineFixedMul(distance, ratio);
}

} // namespace

void PgEngineOffsetRect(rectangle* rect, int64_t h, int64_t v) {
    if (h) {
        rect->left += h;
        rect->right += h;
    }
    if (v) {
        rect->top += v;
        rect->bottom += v;
    }
}

// Negative amounts grow the rectangle. Large positive ones can carry an edge past its opposite,
// and the result is then reversed rather than empty.
void PgEngineInsetRect(rectangle* rect, int64_t h, int64_t v) {
    rect->left += h;
    rect->right -= h;
    rect->top += v;
    rect->bottom -= v;
}

void PgEngineUnionRect(const rectangle* a, const rectangle* b, rectangle* out) {
    if (IsPointRect(a))
        *out = *b;
    else if (IsPointRect(b))
        *out = *a;
    else
        Union(a, b, out);
}

void PgEngineUnionNonEmpty(const rectangle* a, const rectangle* b, rectangle* out) {
    if (IsPointRect(a))
        *out = *b;
    else if (PgEngineIsEmptyRect(b))
        *out = *a;
    else
        Union(a, b, out);
}

bool PgEngineSectRect(const rectangle* a, const rectangle* b, rectangle* out) {
    // With one null, out receives the other rectangle; with both null, the result is true and out
    // is left alone.
    if (!a || !b) {
        const rectangle* other = a ? a : b;
        if (out && other)
            *out = *other;
        return true;
    }
    const rectangle overlap{std::max(a->top, b->top), std::max(a->left, b->left),
                            std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    // Edges that merely meet do not count: 0 to 10 and 10 to 20 give 10 >= 10. On false, out is
    // not written.
    if (overlap.top >= overlap.bottom || overlap.left >= overlap.right)
        return false;
    if (out)
        *out = overlap;
    return true;
}

bool PgEngineSectRectEdge(const rectangle* a, const rectangle* b, rectangle* out) {
    // Strict vertically but not horizontally, so rectangles side by side at h = 10 pass while ones
    // stacked at v = 10 do not.
    if (!(a->top < b->bottom && b->top < a->bottom && a->left <= b->right && b->left <= a->right))
        return false;
    if (out)
        *out = {std::max(a->top, b->top), std::max(a->left, b->left),
                std::min(a->bottom, b->bottom), std::min(a->right, b->right)};
    return true;
}

// Tests equality only, so a rectangle with reversed edges does not count as empty.
bool PgEngineIsEmptyRect(const rectangle* rect) {
    return rect->top == rect->bottom || rect->left == rect->right;
}

bool PgEngineRectContainsPoint(const co_ordinate* point, const rectangle* rect) {
    return rect->left <= point->h && point->h < rect->right && rect->top <= point->v &&
           point->v < rect->bottom;
}

bool PgEngineRectContainsPointScaled(const co_ordinate* point, const rectangle* rect,
                                     const co_ordinate* inset, const scale_factor* scale) {
    rectangle adjusted = *rect;
    if (scale)
        PgEngineScaleRect(scale, nullptr, &adjusted);
    // The inset comes after scaling, so its amounts are in scaled units.
    if (inset)
        PgEngineInsetRect(&adjusted, inset->h, inset->v);
    return PgEngineRectContainsPoint(point, &adjusted);
}

bool PgEngineRectContainsRect(const rectangle* outer, const rectangle* inner) {
    return inner->top >= outer->top && inner->left >= outer->left &&
           inner->bottom <= outer->bottom && inner->right <= outer->right;
}

int64_t PgEngineAbs(int64_t value) {
    return value < 0 ? -value : value;
}

void PgEngineSortPair(int64_t* a, int64_t* b) {
    if (*b < *a)
        std::swap(*a, *b);
}

int64_t PgEngineClampShort(int64_t value) {
    return std::clamp<int64_t>(value, -16380, 16380);
}

bool PgEngineAllZero(const void* shorts, int64_t byte_count) {
    const auto* words = static_cast<const uint16_t*>(shorts);
    // An odd last byte is not examined, and a count below 2 gives true.
    for (int64_t i = 0; i < byte_count / 2; ++i)
        if (words[i])
            return false;
    return true;
}

int64_t PgEngineValueKind(int64_t value) {
    // The low 8 bits and those from 28 up are ignored, but the rest must match exactly: 0x100041
    // gives 3, while 0x100141 gives 1.
    const int64_t bits = value & 0x0FFFFF00;
    if (bits == 0x100000)
        return 3;
    if (bits == 0x100)
        return 2;
    return 1;
}

void PgEngineScaleValue(int64_t scale, int64_t origin, int64_t* value) {
    if (scale == 0)
        return;
    // Mirrors the origin for negative values. At 2 to 1 about 10, 30 becomes 10 + 40 = 50 and -30
    // becomes -50.
    const int64_t from = *value >= 0 ? origin : -origin;
    *value = from + ScaledDistance(scale, *value - from);
}

void PgEngineScaleShort(int64_t scale, int64_t origin, int16_t* value) {
    // Scaled at full width and then clamped, so a large result stops at the 16-bit limit instead
    // of wrapping.
    int64_t wide = *value;
    PgEngineScaleValue(scale, origin, &wide);
    *value = int16_t(std::clamp<int64_t>(wide, INT16_MIN, INT16_MAX));
}

void PgEngineScaleFloat(int64_t scale, int64_t origin, float* value) {
    if (scale == 0)
        return;
    bool divides = false;
    const double ratio = double(RatioOf(scale, &divides)) / double(kPgFixedOne);
    // A numerator of 0 leaves the value as it was, which also keeps the division below from
    // dividing by zero.
    if (ratio == 0)
        return;
    const double from = *value >= 0 ? double(origin) : -double(origin);
    const double distance = double(*value) - from;
    *value = float(from + (divides ? distance / ratio : distance * ratio));
}

void PgEngineScalePoint(const scale_factor* scale, const co_ordinate* offset, co_ordinate* point) {
    if (scale->scale == 0)
        return;
    // The origin's sign follows the moved point: with h = 3 and an offset of 5, -2 is what gets
    // scaled, about the negated origin.
    if (offset) {
        point->v -= offset->v;
        point->h -= offset->h;
    }
    PgEngineScaleValue(scale->scale, scale->origin.v, &point->v);
    PgEngineScaleValue(scale->scale, scale->origin.h, &point->h);
    if (offset) {
        co_ordinate moved = *offset;
        PgEngineScaleValue(scale->scale, 0, &moved.v);
        PgEngineScaleValue(scale->scale, 0, &moved.h);
        point->v += moved.v;
        point->h += moved.h;
    }
}

void PgEngineScaleRect(const scale_factor* scale, const co_ordinate* offset, rectangle* rect) {
    if (scale->scale == 0)
        return;
    co_ordinate top_left{rect->top, rect->left};
    co_ordinate bottom_right{rect->bottom, rect->right};
    PgEngineScalePoint(scale, offset, &top_left);
    PgEngineScalePoint(scale, offset, &bottom_right);
    *rect = {top_left.v, top_left.h, bottom_right.v, bottom_right.h};
}

void PgEngineMapRect(const scale_factor* scale, const rectangle* rect, rectangle* out,
                     const co_ordinate* offset) {
    *out = *rect;
    // Here the offset is added before scaling, so null is passed on; PgEngineScaleRect would
    // subtract it first.
    if (offset)
        PgEngineOffsetRect(out, offset->h, offset->v);
    PgEngineScaleRect(scale, nullptr, out);
}
