// Whole-record operations on the areas: the document bounds after layout, a change of
// resolution, moving the visible area, and drawing the page area's rectangles through the
// record's area hook.
// Defined with the layout (engine/layout/PgEngineAreas.cpp).
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Recomputes the document bounds from the text blocks as they are laid out so far: the bounds
// grow as later blocks are laid out.
void PgEngineUpdateDocBounds(rozav_rec* rec);
// Rescales the areas, styles and paragraph formats from one resolution to another.
void PgEngineChangeResolution(rozav_rec* rec, int64_t old_resolution, int64_t new_resolution,
                              bool page_area);
// Moves the visible area by visible_origin + target (the scroll position when null) less
// the moved origin (0 when null) and the area's top-left corner.
void PgEngineMoveVisArea(rozav_rec* rec, const co_ordinate* moved_origin,
                         const co_ordinate* target);
// Calls the area hook for the page-area rectangles from first to last (0-based, counted
// across pages): phase 0 for the first, 2 for each, 1 at the end.
void PgEngineDrawAreaRange(rozav_rec* rec, int64_t first, int64_t last, int64_t value_a,
                           int64_t value_b);
// Calls the area hook for one page-area rectangle with its page offset.
void PgEngineDrawAreaRect(rozav_rec* rec, int64_t number, int64_t verb, int64_t value_a,
                          int64_t value_b);
