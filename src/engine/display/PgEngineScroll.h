// Scrolling: the document moved under the visible area by verbs, by amounts, to scroll-bar
// values or to bring an offset into view, clamped to the document's extent and rounded to
// the record's granules, with the uncovered strips redrawn.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Scroll verbs of one axis: 0 none, +-1 a unit, +-2 a page, 3 to the start, 4 to the end.
// Positive amounts move towards the start.
void PgEngineSetScrollParams(mem_reference record, int16_t h_unit, int16_t v_unit, int16_t h_extra,
                             int16_t v_extra);
void PgEngineGetScrollParams(mem_reference record, int16_t* h_unit, int16_t* v_unit,
                             int16_t* h_extra, int16_t* v_extra);
// Bits above 1 round positions and amounts to multiples of 2^(bits - 1).
void PgEngineSetScrollGranularity(mem_reference record, int64_t h_bits, int64_t v_bits);
void PgEngineGetScrollGranularity(mem_reference record, int64_t* h_bits, int64_t* v_bits);
void PgEngineGetScrollPosition(mem_reference record, co_ordinate* out);
// The position before the last request less the position now.
void PgEngineGetScrollDelta(mem_reference record, int64_t* h, int64_t* v);
void PgEngineGetMaxScroll(mem_reference record, int64_t* h, int64_t* v);
void PgEngineGetMaxScroll(rozav_rec* rec, int64_t* h, int64_t* v);
// Scroll-bar values: positions divided by the power of two that brings the document's far
// edge within 0x3FFFFFFC, exactly the maximum at the end. True when one of the asked values
// differs from the one last reported.
bool PgEngineGetScrollValues(mem_reference record, int64_t* h_value, int64_t* v_value,
                             int64_t* h_max, int64_t* v_max);
// The vertical scroll-bar value of a vertical document position, in the units of the values
// above.
int64_t PgEngineScrollValueAt(mem_reference record, int64_t v_position);
void PgEngineSetScrollValues(mem_reference record, int64_t h_value, int64_t v_value,
                             bool line_align, int64_t draw_mode);
void PgEngineScrollByVerbs(mem_reference record, int64_t h_verb, int64_t v_verb, int64_t draw_mode);
// Scrolls by verbs without drawing and reports the amounts moved; unless keep is set the
// position is put back afterwards.
void PgEngineMeasureScrollByVerbs(mem_reference record, int64_t h_verb, int64_t v_verb, bool keep,
                                  bool move_visible, int64_t* h_moved, int64_t* v_moved);
void PgEngineScrollByPixels(mem_reference record, int64_t h, int64_t v, int64_t draw_mode);
// The visible area's bounds in document units, the rectangle scrolling keeps caret rectangles
// inside.
rectangle PgEngineUnscaledVisible(mem_reference record);
// Scrolls until the caret rectangle of the offset is visible, with the margins; true when the
// position changed.
bool PgEngineScrollToOffset(mem_reference record, int64_t offset, int64_t h_margin,
                            int64_t v_margin, bool line_align, int64_t draw_mode);
// Lowers the position to the maxima after the text got shorter; true when it moved.
bool PgEngineClampScrollPosition(mem_reference record, int64_t draw_mode);
// Redraws the strips of the visible area that scrolling by the amounts would uncover.
void PgEngineRedrawScrollStrips(mem_reference record, int64_t h, int64_t v,
                                const co_ordinate* moved_origin, const co_ordinate* target,
                                int64_t draw_mode);

// The common step: each amount becomes the amount moved.
void PgEngineScrollCore(rozav_rec* rec, int64_t* h, int64_t* v, bool h_exact, bool v_exact,
                        bool notify, int64_t draw_mode);
// Moves the shown pixels by the last change of position and redraws what is uncovered.
void PgEngineScrollDisplay(rozav_rec* rec, bool notify, int64_t draw_mode);
// The default auto-scroll hook.
void PgEngineDefaultAutoScroll(rozav_rec* rec, int64_t h_verb, int64_t v_verb, co_ordinate* point,
                               int64_t draw_mode);
// The distance from an edge of the visible area to the far side of the line it cuts (with the
// half-line rule, of the line's part inside); 0 when none.
int64_t PgEngineEdgeLineDistance(rozav_rec* rec, bool bottom, bool half_line);
