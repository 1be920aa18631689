// Page geometry: the page area repeated down (or across) the document, the page of a
// point and of a rectangle, fitting a line into the page area and around the exclusion
// area, the text ranges inside a shape, and the mirroring of right-to-left lines.
#pragma once

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Location flag: the point lies in the gap between two pages.
constexpr int64_t kPgPointBetweenPages = 16;

// The right edge of the last run considered; left and right receive the extent of the
// first and n-th run, or (n = 0) of the runs up to the one that ends the line.
int64_t PgEngineGetRunsExtent(const point_start* first, int64_t count, int64_t* left,
                              int64_t* right);
void PgEngineReorderRightToLeftRuns(point_start* first, int64_t count);
void PgEngineMirrorLineRuns(const rectangle* line, int64_t direction, point_start* first,
                            int64_t count);
int64_t PgEngineMirrorPosition(const rectangle* rect, int64_t h);
void PgEngineMirrorRect(const rectangle* rect, rectangle* mirrored);
// The format's direction when it has one, else the system's.
int64_t PgEngineGetParagraphDirection(const rozav_rec* rec, const par_info* format);
// 1 when the system direction changed since the last call, marking everything for layout.
int64_t PgEngineCheckSystemDirection(rozav_rec* rec);
// The rectangle over which the record scrolls.
void PgEngineGetDocumentExtent(rozav_rec* rec, rectangle* out);
// The 0-based page of a point when the page area repeats, with the page's offset, the
// step between pages in each direction and the lowest point that still counts.
int64_t PgEnginePageOfPoint(rozav_rec* rec, const co_ordinate* point, co_ordinate* page_offset,
                            int64_t* h_step, int64_t* v_step, int64_t* limit, bool window);
// The 1-based number, counted across pages, of the page-area rectangle under a window
// point; 0 when none.
int64_t PgEnginePageAreaRectAtPoint(rozav_rec* rec, const co_ordinate* point,
                                    const co_ordinate* scroll, int64_t* flags);
// The index within one page of a rectangle index counted across pages, with that page's
// offset.
int64_t PgEnginePageOfAreaRect(rozav_rec* rec, int64_t index, co_ordinate* page_offset);
// The 0-based page-area rectangle index, across pages, of the page holding a rectangle.
int64_t PgEnginePageOfRect(rozav_rec* rec, const rectangle* rect, int64_t* page,
                           co_ordinate* page_offset);
// That page's rectangle in document coordinates, with the page's insets applied.
void PgEngineGetPageRect(rozav_rec* rec, mem_reference page_area, int64_t index, rectangle* out);
// True when the line (moved by the page offset) fits the page area from rectangle *index
// on, running on into rectangles that start where the last one ends.
bool PgEngineFitLineInArea(mem_reference page_area, rectangle* line, int64_t min_width,
                           int64_t* index, const co_ordinate* page_offset);
// The blocked spans of a line; the list gets them followed by an end marker.
int64_t PgEngineGetExclusionSpans(rozav_rec* rec, rectangle* line, int64_t min_width,
                                  int64_t* lowest_bottom, int64_t line_offset, mem_reference spans);
// The text ranges (select_pair records) whose lines lie in the shape.
void PgEngineTextRangesInShape(rozav_rec* rec, mem_reference shape, mem_reference ranges);
// The union of the rectangles of one line's records.
void PgEngineUnionLines(const point_start* records, rectangle* out);
