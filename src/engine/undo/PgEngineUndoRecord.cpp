/*
 * Makes, empties and disposes undo records, and supplies the range and scrap helpers used around
 * them. An undo record lives in one engine memory block and owns the references it holds, so
 * emptying disposes of those before the fields are reset, and disposal empties the record before
 * freeing its block. The small accessors lock the record just for one access and take a null
 * reference as nothing to do, or answer 0.
 */
#include "engine/undo/PgEngineUndoInternals.h"

#include "engine/copy/PgEngineCopy.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineStyleSelection.h"

#include <algorithm>

mem_reference PgEngineNewUndo(engine_globals* globals) {
    mem_reference undo = PgEngineAllocMemory(globals->mem_globals, sizeof(undo_rec), 1, 0, true);
    PgEngineLocked<undo_rec> rec(undo);
    rec->globals = globals;
    return undo;
}

void PgEngineEmptyUndo(undo_rec* undo) {
    if (undo->scrap)
        PgEngineDisposeRecord(undo->scrap);
    // These references are optional and plain memory, whereas the scrap above is a whole engine
    // record and needs PgEngineDisposeRecord.
    for (mem_reference ref : {undo->key_chars, undo->key_styles, undo->key_pars, undo->ranges,
                              undo->saved_area, undo->saved_area_list, undo->saved_settings})
        PgEngineDisposeIfAny(ref);
    for (mem_reference ref : undo->saved_formats)
        PgEngineDisposeIfAny(ref);
    // The reset below clears every field, so the globals and the refcon are set aside first and
    // put back after it.
    engine_globals* globals = undo->globals;
    const uint64_t refcon = undo->refcon;
    *undo = undo_rec{};
    undo->globals = globals;
    undo->refcon = refcon;
}

void PgEngineDisposeUndo(mem_reference undo) {
    if (!undo)
        return;
    {
        // The inner scope ends the lock before the memory is disposed of below.
        PgEngineLocked<undo_rec> rec(undo);
        PgEngineEmptyUndo(rec.Get());
    }
    PgEngineDisposeMemory(undo);
}

int64_t PgEngineGetUndoVerb(mem_reference undo) {
    return undo ? PgEngineLocked<undo_rec>(undo)->verb : 0;
}

void PgEngineSetUndoRefcon(mem_reference undo, uint64_t refcon) {
    if (undo)
        PgEngineLocked<undo_rec>(undo)->refcon = refcon;
}

uint64_t PgEngineGetUndoRefcon(mem_reference undo) {
    return undo ? PgEngineLocked<undo_rec>(undo)->refcon : 0;
}

void PgEngineExtendUndoTyping(mem_reference undo, int64_t units) {
    if (!undo || units <= 0)
        return;
    PgEngineLocked<undo_rec> rec(undo);
    // Only a typing record without key_chars grows, and only at its end: an end of 12 extended by
    // 3 units becomes 15.
    if (rec->action == kPgUndoTyping && !rec->key_chars)
        rec->end += units;
}

std::vector<select_pair> PgEngineUndoSelection(mem_reference record) {
    mem_reference list = PgEngineSelectionRanges(record, false);
    std::vector<select_pair> ranges = PgEngineTakeRanges(list);
    PgEngineDisposeIfAny(list);
    return ranges;
}

mem_reference PgEngineCopyForUndo(mem_reference record, const std::vector<select_pair>& ranges) {
    std::vector<select_pair> kept;
    for (const select_pair& range : ranges)
        if (range.end > range.begin)
            kept.push_back(range);
    // Empty ranges were dropped above, so a lone caret such as {4, 4} gives null rather than an
    // empty scrap.
    if (kept.empty())
        return nullptr;
    mem_globals* globals = PgEngineGetMemoryGlobals(record);
    mem_reference list = PgEngineNewRangeList(globals, kept);
    mem_reference scrap = PgEngineCopyRanges(record, nullptr, list);
    PgEngineDisposeMemory(list);
    // A failed copy is reported as an error, since a null result otherwise means that there was
    // nothing to copy.
    if (!scrap)
        PgEngineRaise(globals, globals->last_error ? globals->last_error : kPgOutOfMemory, record);
    return scrap;
}

std::vector<select_pair> PgEngineScrapRangesAt(mem_reference scrap, int64_t offset) {
    if (!scrap)
        return {};
    PgEngineRecordLock rec(scrap);
    std::vector<select_pair> ranges = PgEngineTakeRanges(rec->copied_ranges);
    // A scrap without recorded ranges counts as one range over its whole text: 5 units pasted at
    // offset 10 give {10, 15}.
    if (ranges.empty())
        ranges.push_back({0, rec->text_size});
    ranges.front().end = std::min(ranges.front().end, rec->text_size);
    for (select_pair& range : ranges) {
        range.begin += offset;
        range.end += offset;
    }
    return ranges;
}

int64_t PgEngineScrapLength(mem_reference scrap) {
    return scrap ? PgEngineRecordLock(scrap)->text_size : 0;
}

mem_reference PgEngineDuplicateIfAny(mem_reference ref) {
    return ref ? PgEngineDuplicateMemory(ref) : nullptr;
}
