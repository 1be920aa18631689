// PENDING-LAYOUT: stand-ins for the layout engine's editing, scrolling and hit-testing routines,
// which arrive with the line layout; each is replaced by the engine's own routine then.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/hooks/PgEngineHooks.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/styles/PgEngineStyles.h"

#include <cstdint>

// Data mode: the units at the offset (-1: at the selection, which they replace).
int64_t QSPendingInsertText(mem_reference record, const uint16_t* units, int64_t count,
                            int64_t offset, int64_t draw_mode);
void QSPendingDeleteRange(mem_reference record, int64_t start, int64_t end, int64_t draw_mode);
int64_t QSPendingOffsetAtPoint(mem_reference record, const co_ordinate& point);

// The font of the range (null: the selection) and whether its name is the same all over.
bool QSPendingGetRangeFont(mem_reference record, const select_pair* range, font_record* font);
void QSPendingSetFontByName(mem_reference record, const font_record& font, const select_pair* range,
                            int64_t draw_mode);

void QSPendingGetScrollPosition(mem_reference record, co_ordinate* out);
void QSPendingGetMaxScroll(mem_reference record, int64_t* h, int64_t* v);
void QSPendingGetScrollParams(mem_reference record, int16_t* h, int16_t* v, int16_t* hExtra,
                              int16_t* vExtra);
void QSPendingScrollByPixels(mem_reference record, int64_t h, int64_t v, int64_t draw_mode);
void QSPendingScrollByVerbs(mem_reference record, int64_t h, int64_t v, int64_t draw_mode);
bool QSPendingScrollToOffset(mem_reference record, int64_t offset, int64_t hMargin, int64_t vMargin,
                             bool align, int64_t draw_mode);
bool QSPendingClampScrollPosition(mem_reference record, int64_t draw_mode);
