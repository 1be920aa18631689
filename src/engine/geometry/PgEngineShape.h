// Shapes: areas made of rectangles (the page, visible and exclusion areas, highlights and
// redraw areas). A shape is a memory reference of rectangles whose first record is the
// bounds of the rest; the empty shape holds two all-zero records.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

// `PgEngineClassifyShape` bits.
constexpr int64_t kPgShapeSeveral = 1;
constexpr int64_t kPgShapeWidthsDiffer = 2;
constexpr int64_t kPgShapeSideBySide = 4;
constexpr int64_t kPgShapeOverlapping = 8;
constexpr int64_t kPgShapeContinues = 16;

[[nodiscard]] mem_reference PgEngineNewShape(mem_globals* globals, const rectangle* rect);
void PgEngineSetShapeRect(mem_reference shape, const rectangle* rect);
// Bounds := union of the rectangles, empty ones ignored.
void PgEngineRecomputeShapeBounds(mem_reference shape);
void PgEngineDisposeShape(mem_reference shape);
bool PgEngineIsShapeEmpty(mem_reference shape);
bool PgEngineEqualShapes(mem_reference a, mem_reference b);
void PgEngineGetShapeBounds(mem_reference shape, rectangle* out);
int64_t PgEngineCountShapeRects(mem_reference shape);

// Adds the rectangle, merging it into a rectangle that can absorb it.
void PgEngineAddRectToShape(mem_reference shape, const rectangle* rect);
// Adds the rectangle so that no two rectangles of the result overlap.
void PgEngineUnionRectIntoShape(mem_reference shape, const rectangle* rect);
// out := the parts of b that no rectangle of a covers.
void PgEngineSubtractShapes(mem_reference a, mem_reference b, mem_reference out);
// True when some rectangle of a meets some rectangle of b; out (when given) receives
// every pairwise intersection.
bool PgEngineSectShapes(mem_reference a, mem_reference b, mem_reference out);

void PgEngineOffsetShape(mem_reference shape, int64_t h, int64_t v);
// Moves the outer edges of each rectangle in; edges shared with a neighbour stay.
void PgEngineInsetShapeEdges(mem_reference shape, int64_t h, int64_t v);
void PgEngineScaleShape(mem_reference shape, const scale_factor* scale);

// 1-based number of the first rectangle meeting the given one (out: the overlap), or 0.
int64_t PgEngineFindSectRect(mem_reference shape, const rectangle* rect, rectangle* out);
// As PgEngineFindSectRect, counting rectangles that touch at a vertical edge.
int64_t PgEngineFindTouchingRect(mem_reference shape, const rectangle* rect, rectangle* out);
bool PgEngineRectSectsShape(mem_reference shape, const rectangle* rect, const co_ordinate* offset,
                            rectangle* out);
// 1-based number of the first rectangle holding the point, 0 when none (or no shape).
int64_t PgEnginePointInShape(mem_reference shape, const co_ordinate* point,
                             const co_ordinate* offset, const co_ordinate* inset,
                             const scale_factor* scale);
int64_t PgEngineClassifyShape(mem_reference shape);
