// Deleting the selection or given ranges, block by block, with the caret left where the first
// range began.
#include "engine/editing/PgEngineInsertText.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"

#include <algorithm>
#include <memory>
#include <vector>

int64_t PgEngineDeleteText(rozav_rec* rec, int64_t start, int64_t end) {
    start = std::clamp<int64_t>(start, 0, rec->text_size);
    end = std::clamp<int64_t>(end, start, rec->text_size);
    int64_t refresh = start;
    int64_t remaining = end - start;
    // One pass may cover only part of the range, up to the stop handed back. The start stays put
    // because the text behind closes up: for 100 to 250 with a first stop at 180, the next pass
    // deletes 100 to 170. A pass without progress ends the loop.
    while (remaining > 0) {
        int64_t stop = start + remaining;
        const int64_t from = PgEngineDeleteInBlock(rec, start, &stop, remaining, nullptr);
        refresh = std::min(refresh, from);
        if (stop <= start)
            break;
        remaining -= stop - start;
    }
    return refresh;
}

void PgEngineDeleteSelection(mem_reference record, mem_reference ranges, int64_t draw_mode) {
    // Pending keys go into the text before the ranges are read.
    PgEngineFlushKeys(record);
    PgEngineRecordLock rec(record);
    ++rec->change_count;
    mem_reference list =
        ranges ? ranges : PgEngineGetSelectionRanges(rec.Get(), nullptr, false, false);
    std::vector<select_pair> pairs = PgEngineTakeRanges(list);
    // A list passed in stays the caller's; only one made here is disposed.
    if (!ranges)
        PgEngineDisposeIfAny(list);
    if (pairs.empty())
        return;
    PgEngineHideSelection(rec.Get(), draw_mode != 0);
    const int64_t caret = std::clamp<int64_t>(pairs.front().begin, 0, rec->text_size);
    // The selection shrinks to a caret before any text goes, so no entry is left pointing into
    // deleted text.
    PgEngineSetMemorySize(rec->select_list, 2);
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        selection[0] = t_select{};
        selection[0].offset = caret;
        selection[0].flags = kPgSelectRecompute;
        selection[1] = selection[0];
    }
    rec->select_count = 0;
    rec->cached_caret_point = {};
    int64_t deleted = 0;
    for (const select_pair& pair : pairs) {
        // The ranges hold offsets from before the first deletion, so each is moved back by what
        // has gone already. This needs them in ascending order without overlap: {2, 5}, {8, 10}
        // deletes 2 to 5 and then 5 to 7.
        const int64_t begin = pair.begin - deleted;
        const int64_t end = pair.end - deleted;
        if (end <= begin)
            continue;
        PgEngineDeleteText(rec.Get(), begin, end);
        deleted += end - begin;
    }
    rec->anchor_offset = caret;
    rec->pending_caret = -1;
    if (draw_mode == 0)
        return;
    PgEngineUpdateDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr,
                          draw_mode == 1 ? 5 : draw_mode, true);
    PgEngineRefreshPageCount(rec.Get(), draw_mode);
}

void PgEngineDeleteRange(mem_reference record, const select_pair* range, int64_t draw_mode) {
    mem_reference list = PgEngineAllocMemory(PgEngineRecordLock(record)->globals->mem_globals,
                                             sizeof(select_pair), 1, 0, false);
    {
        PgEngineLocked<select_pair> pairs(list);
        // The two ends may come in either order.
        pairs[0] = {std::min(range->begin, range->end), std::max(range->begin, range->end)};
    }
    PgEngineDeleteSelection(record, list, draw_mode);
    PgEngineDisposeMemory(list);
}

void PgEngineBeginDeletionsFromLast(mem_reference record) {
    PgEngineRecordLock rec(record);
    // A second call keeps the shifts already gathered.
    if (!rec->deferred_run_shifts)
        rec->deferred_run_shifts = new pg_deferred_run_shifts;
}

void PgEngineEndDeletionsFromLast(mem_reference record) {
    PgEngineRecordLock rec(record);
    // Takes over ownership, but the record's pointer stays set until the flush is done, since the
    // flush is given only the record. The shifts are freed on return, after that pointer is
    // cleared.
    const std::unique_ptr<pg_deferred_run_shifts> deferred(rec->deferred_run_shifts);
    PgEngineFlushDeferredRunShifts(rec.Get());
    rec->deferred_run_shifts = nullptr;
}
