// The areas of a record as lists of platform rectangles for drawing and clipping, and
// whether they changed since the drawing layer last took them.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "text/regions/QSRectArray.h"

#include <cstdint>

// Appends the shape's rectangles, offset by (v, h), scaled, clipped to the shape's bounds
// and the clip, and inset on each side.
void PgEngineShapeToRects(mem_reference shape, int64_t v, int64_t h, const rectangle* clip,
                          int64_t inset, const scale_factor* scale, QSRectArray& out);
// The rectangles of the pages the visible area shows.
void PgEnginePageAreaRects(rozav_rec* rec, const scale_factor* scale, QSRectArray& out);
// The exclusion area's rectangles where it meets the visible area; true when none.
bool PgEngineExclusionRects(rozav_rec* rec, const scale_factor* scale, QSRectArray& out);
// True when the areas, origin, scroll or scale differ from the record's snapshot; with
// update the snapshot is taken anew.
bool PgEngineAreasChanged(rozav_rec* rec, bool update);
// A page's rectangle, widened by the page hook's insets.
void PgEnginePageRect(rozav_rec* rec, int64_t page, const co_ordinate* page_offset, rectangle* out);
