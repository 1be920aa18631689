// Points, rectangles and scale factors in the engine's signed 64-bit document units, and
// the rectangle arithmetic that layout, drawing and the engine text share.
#pragma once

#include <cstdint>

struct co_ordinate {
    int64_t v = 0;
    int64_t h = 0;
    bool operator==(const co_ordinate&) const = default;
};

// Half-open: a point is inside when left ≤ h < right and top ≤ v < bottom. Empty when
// top = bottom or left = right.
struct rectangle {
    int64_t top = 0;
    int64_t left = 0;
    int64_t bottom = 0;
    int64_t right = 0;
    bool operator==(const rectangle&) const = default;
};

// An origin and a packed ratio: numerator in bits 16-31, denominator in bits 0-15 (0 read
// as 1); 0 means no scaling and a negative value applies the inverse ratio.
struct scale_factor {
    co_ordinate origin;
    int64_t scale = 0;
};

// Adds h to left and right and v to top and bottom.
void PgEngineOffsetRect(rectangle* rect, int64_t h, int64_t v);
// Moves the left and right edges in by h and the top and bottom in by v.
void PgEngineInsetRect(rectangle* rect, int64_t h, int64_t v);
// The smallest rectangle holding both: a point a gives b, and a point b gives a.
void PgEngineUnionRect(const rectangle* a, const rectangle* b, rectangle* out);
// As PgEngineUnionRect, but b counts as nothing when it is empty on either axis.
void PgEngineUnionNonEmpty(const rectangle* a, const rectangle* b, rectangle* out);
// True when the two overlap with positive area; out (when given) receives the overlap.
// A null rectangle stands for everything.
bool PgEngineSectRect(const rectangle* a, const rectangle* b, rectangle* out);
// As PgEngineSectRect, but rectangles that only touch at a vertical edge also count; the
// overlap of such a pair has zero width at the shared edge.
bool PgEngineSectRectEdge(const rectangle* a, const rectangle* b, rectangle* out);
bool PgEngineIsEmptyRect(const rectangle* rect);
bool PgEngineRectContainsPoint(const co_ordinate* point, const rectangle* rect);
// The rectangle is scaled by the factor, then inset by the pair (v, h), then tested.
bool PgEngineRectContainsPointScaled(const co_ordinate* point, const rectangle* rect,
                                     const co_ordinate* inset, const scale_factor* scale);
// True when inner lies within outer, edges included.
bool PgEngineRectContainsRect(const rectangle* outer, const rectangle* inner);

int64_t PgEngineAbs(int64_t value);
// Orders the two values, smaller first.
void PgEngineSortPair(int64_t* a, int64_t* b);
// Clamps to -16380 … 16380.
int64_t PgEngineClampShort(int64_t value);
// True when every 16-bit value of the bytes is 0.
bool PgEngineAllZero(const void* shorts, int64_t byte_count);
// 3 when bits 8-27 of the value are 0x100000, 2 when they are 0x100, else 1.
int64_t PgEngineValueKind(int64_t value);

// Scaling about an origin by a packed ratio; the origin is taken with the value's sign.
// Nothing changes when the scale is 0.
void PgEngineScaleValue(int64_t scale, int64_t origin, int64_t* value);
void PgEngineScaleShort(int64_t scale, int64_t origin, int16_t* value);
void PgEngineScaleFloat(int64_t scale, int64_t origin, float* value);
// With an offset, the point is moved back by it, scaled, and the offset scaled about 0 is
// added back.
void PgEngineScalePoint(const scale_factor* scale, const co_ordinate* offset, co_ordinate* point);
void PgEngineScaleRect(const scale_factor* scale, const co_ordinate* offset, rectangle* rect);
// Copies the rectangle, moves it by the offset (when given) and scales it.
void PgEngineMapRect(const scale_factor* scale, const rectangle* rect, rectangle* out,
                     const co_ordinate* offset);
