/*
 * Reads and sets paragraph indents, finds the page rectangle at a text offset, and replaces the
 * hooks of paragraph formats. Indents travel through the general paragraph calls as a format and a
 * mask, so range handling and redrawing are left to those. The hook call instead edits the
 * record's paragraph table directly and has to invalidate and redraw by itself.
 */
#include "engine/formatting/PgEngineIndents.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>

// The edges are those of the page rectangle at the first offset only, even when the range runs
// over several. The indents and mask come from the whole range.
int64_t PgEngineGetIndents(mem_reference record, const select_pair* range, pg_indents* indents,
                           pg_indents* mask, int64_t* left_edge, int64_t* right_edge) {
    par_info format;
    par_info same;
    const int64_t start = PgEngineGetParInfo(record, range, false, &format, &same);
    *indents = {format.left_indent, format.right_indent, format.first_indent};
    if (mask)
        *mask = {same.left_indent, same.right_indent, same.first_indent};
    if (left_edge || right_edge) {
        PgEngineRecordLock rec(record);
        rectangle rect;
        // A shift of -2 means the rectangle is looked up from the offset but not moved.
        PgEnginePageRectAt(rec.Get(), start, -2, &rect);
        if (left_edge)
            *left_edge = rect.left;
        if (right_edge)
            *right_edge = rect.right;
    }
    return start;
}

void PgEngineSetIndents(mem_reference record, const select_pair* range, const pg_indents* indents,
                        const pg_indents* mask, int64_t draw_mode) {
    par_info format;
    par_info format_mask;
    // Everything but the three indents is zero in the mask, so other paragraph settings stay as
    // they are.
    PgEngineFillParInfo(&format, 0);
    PgEngineFillParInfo(&format_mask, 0);
    format.left_indent = indents->left;
    format.right_indent = indents->right;
    format.first_indent = indents->first;
    format_mask.left_indent = mask->left;
    format_mask.right_indent = mask->right;
    format_mask.first_indent = mask->first;
    PgEngineSetParInfo(record, range, &format, &format_mask, draw_mode);
}

void PgEnginePageRectAt(rozav_rec* rec, int64_t offset, int64_t shift, rectangle* out) {
    int64_t number = 0;
    // With a shift of -1 the offset is ignored and rectangle 0 is taken, which saves locating the
    // text.
    if (shift != -1) {
        const t_select point = PgEngineLocateOffset(rec, offset);
        number = PgEngineRunOf(rec, &point).run.page_rect_index;
    }
    co_ordinate page_offset;
    const int64_t within = PgEnginePageOfAreaRect(rec, number, &page_offset);
    // Record 0 of the page area is passed over: a page's first rectangle, within = 0, is record 1.
    PgEngineGetRecord(rec->page_area, within + 1, out);
    PgEngineOffsetRect(out, page_offset.h, page_offset.v);
    // A shift of 20 moves the rectangle 20 down; negative values are only signals and never move
    // it.
    if (shift >= 0)
        PgEngineOffsetRect(out, 0, shift);
}

void PgEngineSetMatchingParHooks(mem_reference record, const pg_par_hooks* hooks,
                                 const par_info* pattern, const par_info* mask,
                                 const par_info* and_mask, int64_t word_a, int64_t word_b,
                                 bool invalidate, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    bool changed = false;
    {
        // Formats are changed in place, so every paragraph using a matching entry is affected,
        // wherever it stands. The block ends the table's lock before anything is invalidated or
        // drawn.
        PgEngineLocked<par_info> formats(rec->par_table);
        for (int64_t i = 0; i < formats.Count(); ++i) {
            if (!PgEngineMatchUnderMask(&formats[i], pattern, mask, and_mask, kPgParCompareBytes))
                continue;
            formats[i].procs = *hooks;
            formats[i].par_values[kPgParHostWordA] = word_a;
            formats[i].par_values[kPgParHostWordB] = word_b;
            changed = true;
        }
    }
    if (!changed)
        return;
    // Paragraphs with a changed format can be anywhere, so the whole text is invalidated.
    if (invalidate)
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    // Mode 0 draws nothing, mode 1 is passed on as 5, and other modes go through unchanged.
    if (draw_mode != 0)
        PgEngineDisplayAll(record, nullptr, nullptr, nullptr, nullptr,
                           draw_mode == 1 ? 5 : draw_mode);
}
