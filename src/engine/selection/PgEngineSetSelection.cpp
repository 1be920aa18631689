// Setting and extending a record's selection by offsets and units, snapping its ends to
// caret positions, and dropping ranges whose ends meet.
#include "engine/layout/PgEngineLocate.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineParagraphBounds.h"

#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>

namespace {

t_select Record(rozav_rec* rec, int64_t index) {
    t_select record{};
    PgEngineGetRecord(rec->select_list, index, &record);
    return record;
}

bool IsActive(const rozav_rec* rec) {
    return (rec->state_flags & kPgStateActive) != 0;
}

int64_t LastRecord(const rozav_rec* rec) {
    return rec->select_count == 0 ? 0 : int64_t(rec->select_count) * 2 - 1;
}

// The next style run's start after the offset, or the text end.
int64_t NextRunStart(rozav_rec* rec, int64_t offset) {
    int64_t index = 0;
    const run_record* run = PgEngineStyleRunAt(rec, offset, &index);
    const int64_t count = PgEngineGetMemorySize(rec->style_runs);
    const int64_t next = index + 1 < count ? run[1].offset : rec->text_size;
    PgEngineUnlockMemory(rec->style_runs);
    return std::min(next, rec->text_size);
}

} // namespace

void PgEngineGetUnitBounds(rozav_rec* rec, int64_t modifiers, int64_t offset, int64_t* start,
                           int64_t* end) {
    *start = *end = offset;
    const int64_t units = modifiers & (kPgSelectWords | kPgSelectParagraphs | kPgSelectLines |
                                       kPgSelectControlBounds | kPgSelectStyleRuns);
    if (units & kPgSelectWords) {
        int64_t word_end = offset;
        PgEngineGetWordBounds(rec, offset, start, &word_end, true, false);
        PgEngineGetWordBounds(rec, offset, &word_end, end, false,
                              !(rec->attributes & kPgAttrKeepTrailingBlanks));
    } else if (units & kPgSelectParagraphs) {
        PgEngineGetParagraphRange(rec, offset, start, end);
    } else if (units & kPgSelectLines) {
        PgEngineGetLineBounds(rec, offset, start, end);
    } else if (units & kPgSelectControlBounds) {
        PgEngineGetControlBounds(rec, offset, start, end, false);
    } else if (units & kPgSelectStyleRuns) {
        select_pair run{offset, offset};
        PgEngineGetClassBitsAt(rec->self, offset, &run);
        *start = run.begin;
        *end = run.end;
    }
}

void PgEngineSetSelection(mem_reference record, int64_t start, int64_t end, int64_t modifiers,
                          bool draw) {
    PgEngineRecordLock rec(record);
    rec->cached_caret_point = {};
    const bool drawing = draw && IsActive(rec.Get());
    if (drawing)
        PgEngineHideSelection(rec.Get(), true);
    uint16_t flags = kPgSelectRecompute;
    if (end > rec->text_size)
        flags |= kPgSelectPastEnd;
    const bool keep_start = start == -1 && (modifiers & kPgSelectExtend);
    const bool keep_end = end == -1 && (modifiers & kPgSelectExtend);
    const t_select current_start = Record(rec.Get(), 0);
    const t_select current_end = Record(rec.Get(), rec->select_count ? 1 : 0);
    int64_t from = keep_start ? current_start.offset : PgEngineClampOffset(rec.Get(), start);
    int64_t to = keep_end ? current_end.offset : PgEngineClampOffset(rec.Get(), end);
    uint16_t start_flags = flags;
    uint16_t end_flags = flags;
    if (modifiers & (kPgSelectWords | kPgSelectParagraphs | kPgSelectLines |
                     kPgSelectControlBounds | kPgSelectStyleRuns)) {
        int64_t unit_start = 0;
        int64_t unit_end = 0;
        if (!keep_start) {
            PgEngineGetUnitBounds(rec.Get(), modifiers, from, &unit_start, &unit_end);
            from = unit_start;
        }
        if (!keep_end) {
            PgEngineGetUnitBounds(rec.Get(), modifiers, to, &unit_start, &unit_end);
            to = unit_end;
        }
        if ((modifiers & kPgSelectWords) && from != to) {
            if (!keep_start)
                start_flags |= kPgSelectWordMode;
            if (!keep_end)
                end_flags |= kPgSelectWordMode;
        }
    }
    int64_t pair = 0;
    if (modifiers & kPgSelectAddRange) {
        pair = rec->select_count;
        rec->select_count = uint16_t(rec->select_count + 1);
    } else {
        rec->select_count = from != to ? 1 : 0;
    }
    PgEngineSetMemorySize(rec->select_list, (pair + 1) * 2 + 2);
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        for (int64_t i = pair * 2; i < selection.Count(); ++i)
            selection[i] = t_select{};
        selection[pair * 2].offset = from;
        selection[pair * 2].flags = start_flags;
        selection[pair * 2 + 1].offset = to;
        selection[pair * 2 + 1].flags = end_flags;
    }
    if (!((modifiers & kPgSelectKeepAnchor) && rec->select_count > 0))
        rec->anchor_offset = from;
    if (drawing) {
        PgEngineShowSelection(rec.Get(), 8);
        if (rec->hooks.port_hook)
            rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
    }
    if (rec->select_count == 0) {
        rec->cached_caret_point = {};
        PgEngineUpdateInsertStyle(rec.Get());
    }
    if (rec->hooks.select_change_hook)
        rec->hooks.select_change_hook(rec.Get(), modifiers, start, end);
}

void PgEngineExtendSelection(mem_reference record, int64_t amount, int64_t modifiers, bool draw) {
    int64_t from = 0;
    int64_t to = 0;
    {
        PgEngineRecordLock rec(record);
        if (rec->select_count == 0)
            rec->anchor_offset = Record(rec.Get(), 0).offset;
        const int64_t anchor = rec->anchor_offset;
        int64_t moved_index = 0;
        if (modifiers & kPgSelectKeepAnchor)
            moved_index = Record(rec.Get(), 0).offset >= anchor ? 1 : 0;
        else if (amount > 0 && rec->select_count > 0)
            moved_index = LastRecord(rec.Get());
        t_select moved = Record(rec.Get(), moved_index);
        const int64_t old_offset = moved.offset;
        moved.offset = PgEngineClampOffset(rec.Get(), std::max<int64_t>(0, old_offset + amount));
        if (amount != 0) {
            moved.flags = uint16_t((moved.flags & ~kPgSelectDirections) |
                                   (amount < 0 ? kPgSelectBackward : kPgSelectForward));
            PgEngineSnapSelectPoint(rec.Get(), &moved);
        }
        const bool heads_for_anchor =
            (old_offset < anchor && amount > 0) || (old_offset > anchor && amount < 0);
        int64_t second;
        if (rec->select_count == 0)
            second = Record(rec.Get(), 0).offset;
        else if (amount < 0)
            second = Record(rec.Get(), heads_for_anchor ? 0 : LastRecord(rec.Get())).offset;
        else
            second = Record(rec.Get(), heads_for_anchor ? LastRecord(rec.Get()) : 0).offset;
        from = std::min(moved.offset, second);
        to = std::max(moved.offset, second);
        rec->state_flags |= kPgStateExtending;
    }
    PgEngineSetSelection(record, from, to, modifiers & ~int64_t(kPgSelectExtend), draw);
    PgEngineRecordLock(record)->state_flags &= ~uint64_t(kPgStateExtending);
}

void PgEngineGetSelection(mem_reference record, int64_t* first, int64_t* last, bool* beyond_end,
                          bool* pending) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<t_select> selection(rec->select_list);
    int64_t low = selection[0].offset;
    int64_t high = low;
    for (int64_t i = 0; i < int64_t(rec->select_count) * 2; ++i) {
        low = std::min(low, selection[i].offset);
        high = std::max(high, selection[i].offset);
    }
    if (first)
        *first = low;
    if (last)
        *last = high;
    if (beyond_end)
        *beyond_end = (selection[LastRecord(rec.Get())].flags & kPgSelectPastEnd) != 0;
    if (pending)
        *pending = rec->pending_caret >= 0;
}

int64_t PgEngineGetSelectCount(mem_reference record) {
    return PgEngineRecordLock(record)->select_count;
}

void PgEngineSetCaretAfterEdit(rozav_rec* rec, int64_t offset) {
    const int64_t at = std::clamp<int64_t>(offset, 0, rec->text_size);
    PgEngineLocked<t_select> selection(rec->select_list);
    if (selection[0].offset != at) {
        selection[0].offset = at;
        selection[0].flags = kPgSelectRecompute;
        rec->cached_caret_point = {};
    }
    rec->select_count = 0;
}

bool PgEngineSnapSelectPoint(rozav_rec* rec, t_select* point) {
    const int64_t length = rec->text_size;
    const int64_t original = point->offset;
    int64_t offset = std::clamp<int64_t>(point->offset, 0, length);
    const bool backward = (point->flags & kPgSelectBackward) != 0;
    // Every step moves towards one end of the text, so the walk ends within its length.
    for (int64_t steps = 0; steps <= length + 1 && offset < length; ++steps) {
        style_info style;
        {
            const style_info* at = PgEngineStyleAt(rec, offset);
            style = *at;
            PgEngineUnlockMemory(rec->style_table);
        }
        if (PgEngineIsHiddenStyle(rec, &style)) {
            offset = NextRunStart(rec, offset);
            continue;
        }
        if (style.char_bytes > 0) {
            int64_t run_index = 0;
            const int64_t run_start = PgEngineStyleRunAt(rec, offset, &run_index)->offset;
            PgEngineUnlockMemory(rec->style_runs);
            const int64_t group = style.char_bytes + 1;
            const int64_t inside = (offset - run_start) % group;
            if (inside != 0) {
                offset =
                    inside * 2 <= group || backward ? offset - inside : offset + (group - inside);
                continue;
            }
        }
        if (offset > 0 && PgEngineCharClassesAt(rec, offset, kPgCharContinuation)) {
            offset += backward ? -1 : 1;
            continue;
        }
        break;
    }
    point->offset = std::clamp<int64_t>(offset, 0, length);
    return point->offset != original;
}

int64_t PgEngineDropEmptyPair(rozav_rec* rec, int64_t* index) {
    for (int64_t pair = 0; pair < rec->select_count; ++pair) {
        const t_select start = Record(rec, pair * 2);
        const t_select end = Record(rec, pair * 2 + 1);
        if (start.offset != end.offset)
            continue;
        if (index)
            *index = pair;
        rec->select_count = uint16_t(rec->select_count - 1);
        if (rec->select_count == 0) {
            PgEngineDeleteMemory(rec->select_list, pair * 2 + 1, 1);
            return 1;
        }
        PgEngineDeleteMemory(rec->select_list, pair * 2, 2);
        return 2;
    }
    return 0;
}

void PgEngineMoveSelectionOutOfHiddenText(rozav_rec* rec) {
    const int64_t records = rec->select_count == 0 ? 1 : int64_t(rec->select_count) * 2;
    for (int64_t i = 0; i < records; ++i) {
        t_select point;
        PgEngineGetRecord(rec->select_list, i, &point);
        if (PgEngineSnapSelectPoint(rec, &point)) {
            PgEngineLocked<t_select> selection(rec->select_list);
            selection[i] = point;
        }
    }
    int64_t dropped = 0;
    while (rec->select_count > 0 && PgEngineDropEmptyPair(rec, &dropped))
        ;
    if (rec->select_count == 0)
        PgEngineUpdateInsertStyle(rec);
}
