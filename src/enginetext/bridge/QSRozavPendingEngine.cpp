/*
 * Edits the text and fonts of an engine record and moves its scroll position, working on the
 * locked record and handing selection changes to the engine by reference. An insertion at the
 * selection first goes through the range deletion, and both end by placing a caret. Font changes
 * run a callback over the style runs of the selected ranges, with one change state carrying the
 * new font in and the count of changes out.
 */
#include "enginetext/bridge/QSRozavPendingEngine.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "engine/utility/PgEngineUtility.h"

#include <algorithm>

// Returns 1 after an insertion and 0 when there is nothing to insert; in that case a selection is
// left undeleted.
int64_t QSPendingInsertText(mem_reference record, const uint16_t* units, int64_t count,
                            int64_t offset, int64_t) {
    if (count <= 0)
        return 0;
    if (offset < 0) {
        int64_t first = 0;
        int64_t last = 0;
        bool beyond = false;
        bool pending = false;
        PgEngineGetSelection(record, &first, &last, &beyond, &pending);
        QSPendingDeleteRange(record, first, last, 0);
        // The deletion closes the text up at the selection's start, so the new units go there.
        offset = first;
    }
    {
        PgEngineRecordLock rec(record);
        PgEngineUpdateInsertStyle(rec.Get());
        PgEngineInsertInBlock(rec.Get(), units, count, offset, nullptr, 2);
    }
    PgEngineSetSelection(record, offset + count, offset + count, 0, false);
    return 1;
}

void QSPendingDeleteRange(mem_reference record, int64_t start, int64_t end, int64_t) {
    {
        PgEngineRecordLock rec(record);
        start = std::clamp<int64_t>(start, 0, rec->text_size);
        end = std::clamp<int64_t>(end, start, rec->text_size);
        int64_t remaining = end - start;
        while (remaining > 0) {
            // One call may delete less than asked and reports through stop how far it got. Later
            // text moves down, so start stays put: for 10 to 50, a stop of 30 leaves 20 units, and
            // the next call asks for 10 to 30.
            int64_t stop = start + remaining;
            PgEngineDeleteInBlock(rec.Get(), start, &stop, remaining, nullptr);
            // Without progress the same call would repeat forever.
            if (stop <= start)
                break;
            remaining -= stop - start;
        }
        PgEngineMergeRuns(rec.Get(), true, true);
    }
    PgEngineSetSelection(record, start, start, 0, false);
}

bool QSPendingGetRangeFont(mem_reference record, const select_pair* range, font_record* font) {
    PgEngineRecordLock rec(record);
    int64_t first = 0;
    int64_t last = 0;
    if (range) {
        first = range->begin;
        last = range->end;
    } else {
        bool beyond = false;
        bool pending = false;
        PgEngineGetSelection(record, &first, &last, &beyond, &pending);
    }
    // With nothing selected, the answer is the font of the insertion style, and a single font
    // counts as uniform.
    if (first >= last) {
        style_info insert;
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
        PgEngineGetFontRecord(record, std::max<int64_t>(insert.font_index, 0), font);
        return true;
    }
    PgEngineScopedWalk walk(rec.Get(), first, false);
    *font = *walk->cur_font;
    bool same = true;
    // A run that starts at last lies outside the range: with runs at 0, 5 and 12, the range 3 to
    // 12 compares only the run at 5 with the first.
    while (walk->next_style_run->offset < last && PgEngineWalkNextStyle(walk.Get()))
        same = same && PgEngineSameFontNames(walk->cur_font, font);
    return same;
}

namespace {

uint16_t WithFont(pg_change_state* state, const run_record* run) {
    style_info style;
    PgEngineGetRecord(state->rec->style_table, run->index, &style);
    // The context pointer holds the font index itself, not an address.
    const int16_t font = static_cast<int16_t>(reinterpret_cast<intptr_t>(state->context));
    if (style.font_index == font)
        return run->index;
    style.font_index = font;
    ++state->changed;
    return uint16_t(PgEngineFindOrAddStyle(state->rec, nullptr, kPgReasonFormatChange, &style));
}

} // namespace

void QSPendingSetFontByName(mem_reference record, const font_record& font, const select_pair* range,
                            int64_t draw_mode) {
    font_record named = font;
    PgEngineRecordLock rec(record);
    mem_reference list = PgEngineGetSelectionRanges(rec.Get(), range, false, true);
    // Without ranges there are no runs to change, so the font goes into the insertion style.
    if (!list) {
        PgEngineSetInsertStyle(record, nullptr, &named);
        return;
    }
    const int64_t index = PgEngineFindOrAddFont(rec.Get(), &named);
    if (index < 0) {
        PgEngineDisposeIfAny(list);
        return;
    }
    pg_change_state state{rec.Get(), false, 0, reinterpret_cast<void*>(intptr_t(index))};
    {
        PgEngineLocked<select_pair> ranges(list);
        for (int64_t i = 0; i < ranges.Count(); ++i)
            PgEngineChangeRuns(rec->style_runs, &state, WithFont, ranges[i].begin, ranges[i].end);
    }
    PgEngineFinishFormatChange(rec.Get(), &state, list, true, draw_mode);
}

int64_t QSPendingOffsetAtPoint(mem_reference, const co_ordinate&) {
    return 0;
}

void QSPendingGetScrollPosition(mem_reference record, co_ordinate* out) {
    *out = PgEngineRecordLock(record)->scroll;
}

void QSPendingGetMaxScroll(mem_reference, int64_t* h, int64_t* v) {
    if (h)
        *h = 0;
    if (v)
        *v = 0;
}

void QSPendingGetScrollParams(mem_reference record, int16_t* h, int16_t* v, int16_t* hExtra,
                              int16_t* vExtra) {
    PgEngineRecordLock rec(record);
    if (h)
        *h = rec->scroll_units[0];
    if (v)
        *v = rec->scroll_units[1];
    if (hExtra)
        *hExtra = rec->scroll_units[2];
    if (vExtra)
        *vExtra = rec->scroll_units[3];
}

void QSPendingScrollByPixels(mem_reference record, int64_t h, int64_t v, int64_t) {
    PgEngineRecordLock rec(record);
    rec->prev_scroll = rec->scroll;
    // Positive distances lower the scroll position, which stops at 0: from 30, a v of 50 gives 0
    // and a v of -20 gives 50.
    rec->scroll.h = std::max<int64_t>(0, rec->scroll.h - h);
    rec->scroll.v = std::max<int64_t>(0, rec->scroll.v - v);
    rec->draw_scroll = rec->scroll;
}

void QSPendingScrollByVerbs(mem_reference, int64_t, int64_t, int64_t) {}

bool QSPendingScrollToOffset(mem_reference, int64_t, int64_t, int64_t, bool, int64_t) {
    return false;
}

bool QSPendingClampScrollPosition(mem_reference, int64_t) {
    return false;
}
