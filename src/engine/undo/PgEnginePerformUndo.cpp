// Performing undo records: the text, formats, areas or page settings put back, and the record
// that redoes the edit made first from what is about to be replaced.
#include "engine/undo/PgEngineUndoInternals.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/copy/PgEngineCopy.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/utility/PgEngineSmallServices.h"

#include <algorithm>
#include <cstring>

namespace {

// Only the positive kinds match. A redo record carries a negated action, so it is always worked
// through its ranges and scrap and not through recorded keys.
bool IsKeystroke(int64_t action) {
    return action == kPgUndoTyping || action == kPgUndoBackspace || action == kPgUndoFwdDelete;
}

// Both directions of a kind answer alike: 8 and -8 are page-area records and change no text, while
// 12 and -12 lie past the state kinds and do.
bool ChangesText(int64_t action) {
    const int64_t kind = action < 0 ? -action : action;
    return kind != kPgUndoFormat && (kind < kPgUndoPageArea || kind > kPgUndoPageSettings);
}

// What performing a text record does: remove these ranges, then put the recorded characters
// and the scrap in at this offset.
struct TextPlan {
    std::vector<select_pair> remove;
    int64_t at = 0;
};

// The offset `at` counts in the text as it stands once the ranges are gone, so the removal has to
// come first.
TextPlan PlanOf(const undo_rec& undo) {
    TextPlan plan;
    plan.at = undo.begin;
    if (IsKeystroke(undo.action)) {
        // With recorded keys, `begin` is only the place to put them back; what has to go, if
        // anything, is the inserted range.
        if (undo.key_chars) {
            if (undo.inserted_end > undo.inserted_begin)
                plan.remove.push_back({undo.inserted_begin, undo.inserted_end});
        } else if (undo.end > undo.begin) {
            // A typing record spans the typed units: three keys typed at 3 give 3 to 6, which is
            // removed.
            plan.remove.push_back({undo.begin, undo.end});
        }
    } else if (undo.action != kPgUndoDelete) {
        // A delete has already taken its ranges out, so only the other kinds remove theirs. The
        // reverse form of a delete is -3 and does come here, which is how redo deletes again.
        for (const select_pair& range : PgEngineTakeRanges(undo.ranges))
            if (range.end > range.begin)
                plan.remove.push_back(range);
    }
    return plan;
}

int64_t KeyCount(const undo_rec& undo) {
    return undo.key_chars ? PgEngineGetMemorySize(undo.key_chars) : 0;
}

// A record made for an older state of the text must not cut it at random places.
void CheckPlanFits(mem_reference record, const TextPlan& plan) {
    // Ranges must ascend without overlap and end inside the text. Starting `previous_end` at 0
    // also refuses a negative begin. PerformText runs this check before it changes anything.
    const int64_t size = PgEngineRecordLock(record)->text_size;
    int64_t removed = 0;
    int64_t previous_end = 0;
    for (const select_pair& range : plan.remove) {
        if (range.begin < previous_end || range.end > size)
            PgEngineRaise(PgEngineGetMemoryGlobals(record), kPgBadPosition, record);
        removed += range.end - range.begin;
        previous_end = range.end;
    }
    // The limit is the length after removal: with 10 units and 2 to 5 removed, `at` may be at most
    // 7.
    if (plan.at < 0 || plan.at > size - removed)
        PgEngineRaise(PgEngineGetMemoryGlobals(record), kPgBadPosition, record);
}

// Where the recorded characters and the scrap lie once put back.
std::vector<select_pair> PutBackRanges(const undo_rec& undo, int64_t at) {
    const int64_t keys = KeyCount(undo);
    // Keys and scrap are put back side by side and count as one range. One key at 4 and a scrap of
    // 3 units give 4 to 8.
    if (keys > 0)
        return {{at, at + keys + PgEngineScrapLength(undo.scrap)}};
    return PgEngineScrapRangesAt(undo.scrap, at);
}

// Puts back the characters a backspace or forward delete removed, in text order, each with
// its recorded style and paragraph format.
void PutBackKeys(mem_reference record, const undo_rec& undo, int64_t at) {
    const int64_t count = KeyCount(undo);
    if (count == 0)
        return;
    // The keys are copied out in a block of their own, so the list is no longer locked when the
    // text is inserted.
    std::vector<undo_key_char> keys(static_cast<size_t>(count));
    {
        PgEngineLocked<undo_key_char> list(undo.key_chars);
        // Backspaces over "abc" are recorded as c, b, a and are read from the end; forward deletes
        // are already in text order.
        for (int64_t i = 0; i < count; ++i)
            keys[size_t(i)] = list[undo.verb == kPgUndoFwdDelete ? i : count - 1 - i];
    }
    std::vector<uint16_t> units;
    for (const undo_key_char& key : keys)
        units.push_back(key.character);
    PgEngineInsertText(record, units.data(), count, at, kPgInsertData, 0, 0);

    style_info all_styles;
    // All bits set in the mask make every field of the recorded style count, not just some of
    // them; the paragraph mask below works the same way.
    std::memset(static_cast<void*>(&all_styles), 0xFF, sizeof all_styles);
    par_info all_formats;
    std::memset(static_cast<void*>(&all_formats), 0xFF, sizeof all_formats);
    // Neighbours with one style index share a call: indexes 0, 0, 1 at offset 10 style 10 to 12,
    // then 12 to 13.
    for (int64_t i = 0; i < count;) {
        int64_t j = i + 1;
        while (j < count && keys[size_t(j)].style_index == keys[size_t(i)].style_index)
            ++j;
        style_info style;
        PgEngineGetRecord(undo.key_styles, keys[size_t(i)].style_index, &style);
        const select_pair range{at + i, at + j};
        PgEngineSetStyleInfoWithFont(record, &range, &style, &all_styles, 0);
        i = j;
    }
    for (int64_t i = 0; i < count; ++i) {
        par_info format;
        PgEngineGetRecord(undo.key_pars, keys[size_t(i)].par_index, &format);
        par_info present;
        {
            PgEngineRecordLock rec(record);
            // The format is copied while its table is locked, and both locks end before
            // PgEngineSetParInfo below works on the record.
            present = *PgEngineParInfoAt(rec.Get(), at + i);
            PgEngineUnlockMemory(rec->par_table);
        }
        // A character that already has its format from the surrounding paragraph is left alone.
        if (!PgEngineSameWords(&present, &format, kPgParCompareBytes)) {
            const select_pair range{at + i, at + i + 1};
            PgEngineSetParInfo(record, &range, &format, &all_formats, 0);
        }
    }
}

void SelectRanges(mem_reference record, const std::vector<select_pair>& ranges, int64_t caret) {
    if (ranges.empty()) {
        PgEngineSetSelection(record, caret, caret, 0, false);
        return;
    }
    mem_reference list = PgEngineNewRangeList(PgEngineGetMemoryGlobals(record), ranges);
    PgEngineSetSelectionRanges(record, list, 0, false);
    PgEngineDisposeMemory(list);
}

// The text put back; the redo, when one is made, replaces what was put back with what was
// removed.
void PerformText(mem_reference record, undo_rec* undo, undo_rec* redo) {
    const TextPlan plan = PlanOf(*undo);
    CheckPlanFits(record, plan);
    const std::vector<select_pair> put_back = PutBackRanges(*undo, plan.at);
    // The redo has to be filled before the deletion, because its scrap is a copy of the very text
    // about to go. Undoing a paste of 5 units at 4 that replaced 2 gives a redo with the 5 units
    // as scrap, 4 to 6 as its range and 4 as its begin.
    if (redo) {
        mem_globals* globals = PgEngineGetMemoryGlobals(record);
        redo->scrap = PgEngineCopyForUndo(record, plan.remove);
        redo->ranges = PgEngineNewRangeList(globals, put_back);
        redo->begin = plan.remove.empty() ? plan.at : plan.remove.front().begin;
        redo->end = redo->begin + PgEngineScrapLength(redo->scrap);
    }
    if (!plan.remove.empty()) {
        mem_reference list = PgEngineNewRangeList(PgEngineGetMemoryGlobals(record), plan.remove);
        PgEngineDeleteSelection(record, list, 0);
        PgEngineDisposeMemory(list);
    }
    PgEngineSetSelection(record, plan.at, plan.at, 0, false);
    PutBackKeys(record, *undo, plan.at);
    if (undo->scrap) {
        // The scrap follows the keys. If a selection at 5 was deleted and one backspace followed,
        // the key goes back at 4 and the scrap at 5.
        const int64_t at = plan.at + KeyCount(*undo);
        PgEngineRecordLock scrap(undo->scrap);
        const uint64_t flags = scrap->state_flags;
        // The flag is set on the scrap for the paste only; the old flags are then put back so that
        // the undo record keeps its scrap as it was.
        scrap->state_flags |= kPgStateAllParFormats;
        PgEngineSetSelection(record, at, at, 0, false);
        PgEnginePaste(record, undo->scrap, at, false, 0, true);
        scrap->state_flags = flags;
    }
    SelectRanges(record, put_back, plan.at);
}

// A part that was absent when saved, or is absent now, is left as it is.
void CopyBack(mem_reference saved, mem_reference target) {
    if (saved && target)
        PgEngineCopyMemory(saved, target);
}

// Formats and areas put back from their copies.
void PerformState(mem_reference record, undo_rec* undo) {
    const int64_t kind = undo->action < 0 ? -undo->action : undo->action;
    {
        PgEngineRecordLock rec(record);
        switch (kind) {
        case kPgUndoFormat:
            CopyBack(undo->saved_formats[0], rec->style_table);
            CopyBack(undo->saved_formats[1], rec->par_table);
            CopyBack(undo->saved_formats[2], rec->style_runs);
            CopyBack(undo->saved_formats[3], rec->par_runs);
            // At least one unit is invalidated, so a caret at 7 still covers 7 to 8.
            PgEngineInvalidateRange(rec.Get(), undo->begin, std::max(undo->end, undo->begin + 1));
            PgEngineUpdateInsertStyle(rec.Get());
            break;
        case kPgUndoPageArea:
        case kPgUndoPageSettings:
            CopyBack(undo->saved_area, rec->page_area);
            CopyBack(undo->saved_area_list, rec->page_values);
            rec->port.port_changes |= kPgPortPageArea;
            break;
        case kPgUndoVisibleArea:
            CopyBack(undo->saved_area, rec->visible_area);
            rec->port.port_changes |= kPgPortVisibleArea;
            break;
        case kPgUndoExclusionArea:
            CopyBack(undo->saved_area, rec->exclusion_area);
            CopyBack(undo->saved_area_list, rec->value_list_b);
            rec->port.port_changes |= kPgPortExclusionArea;
            break;
        default:
            break;
        }
    }
    // A format record has already invalidated its own range, so it skips the whole-text
    // invalidation that the area kinds need below.
    if (kind == kPgUndoFormat) {
        if (undo->ranges)
            PgEngineSetSelectionRanges(record, undo->ranges, 0, false);
        return;
    }
    // The settings are applied after the record lock above has ended and after the page area is
    // back.
    if (kind == kPgUndoPageSettings && undo->saved_settings) {
        page_settings settings;
        PgEngineGetRecord(undo->saved_settings, 0, &settings);
        PgEngineSetPageSettings(record, &settings, true, 0);
    }
    PgEngineInvalidateAll(record, false, true);
}

// A redo record of a state kind holds the present state, saved as preparing would.
void SaveStateForRedo(mem_reference record, const undo_rec* undo, mem_reference redo_ref) {
    // Has to run before PerformState overwrites the present state. The snapshot comes from
    // PgEnginePrepareUndo, which also calls the record's undo hook.
    const int64_t kind = undo->action < 0 ? -undo->action : undo->action;
    mem_reference saved = PgEnginePrepareUndo(record, kind, nullptr);
    if (!saved)
        PgEngineRaise(PgEngineGetMemoryGlobals(record), kPgOutOfMemory, record);
    PgEngineLocked<undo_rec> redo(redo_ref);
    PgEngineLocked<undo_rec> made(saved);
    // Swapping hands the copies to the redo and leaves its former references in the helper record,
    // so disposing that record does not free what the redo now owns.
    std::swap(redo->saved_formats, made->saved_formats);
    std::swap(redo->saved_area, made->saved_area);
    std::swap(redo->saved_area_list, made->saved_area_list);
    std::swap(redo->saved_settings, made->saved_settings);
    // Range and offsets come from the undone record, not from the present selection, so redo marks
    // the same text. The list is duplicated because each record disposes its own.
    redo->ranges = PgEngineDuplicateIfAny(undo->ranges);
    redo->begin = undo->begin;
    redo->end = undo->end;
    made.Release();
    PgEngineDisposeUndo(saved);
}

} // namespace

mem_reference PgEnginePerformUndo(mem_reference record, mem_reference undo_ref, bool make_redo,
                                  int64_t draw_mode) {
    if (!undo_ref)
        return nullptr;
    mem_globals* globals = PgEngineGetMemoryGlobals(record);
    // Declared outside the guarded function so that the failure handler can dispose a half-built
    // redo.
    mem_reference redo_ref = nullptr;
    return PgEngineGuardRaise(
        globals,
        [&]() -> mem_reference {
            int64_t change_count = 0;
            {
                PgEngineRecordLock rec(record);
                // Read before the edits and written back one lower or higher at the end, so
                // whatever they do to the count has no effect: 5 becomes 4 on undo and 5 again on
                // redo.
                change_count = rec->change_count;
                if (draw_mode != 0)
                    PgEngineHideSelection(rec.Get(), true);
            }
            PgEngineLocked<undo_rec> undo(undo_ref);
            const int16_t action = undo->action;
            if (make_redo) {
                redo_ref = PgEngineNewUndo(undo->globals);
                PgEngineLocked<undo_rec> redo(redo_ref);
                redo->verb = int16_t(-action);
                // The redo of a keystroke holds a scrap and ranges but no key list, so it runs as
                // a reversed paste: typing gives verb -1 and action -5. Negating again on the next
                // undo gives 5, which PlanOf also handles by ranges.
                redo->action = int16_t(IsKeystroke(action) ? -kPgUndoPaste : -action);
                if (!ChangesText(action)) {
                    // SaveStateForRedo takes its own lock on the redo.
                    redo.Release();
                    SaveStateForRedo(record, undo.Get(), redo_ref);
                }
            }
            if (ChangesText(action)) {
                PgEngineLocked<undo_rec> redo(redo_ref);
                PerformText(record, undo.Get(), redo_ref ? redo.Get() : nullptr);
            } else {
                PerformState(record, undo.Get());
            }
            undo.Release();
            // The temporary lock ends with this initialization, so the hook runs with neither the
            // record nor the undo locked here. The last argument is 1 for performing and 0 for
            // preparing.
            if (const pg_undo_hook hook = PgEngineRecordLock(record)->undo_hook)
                hook(record, undo_ref, nullptr, 1);
            PgEngineRecordLock rec(record);
            // A positive action is an undo and counts down, a negative one is a redo and counts
            // up.
            rec->change_count = action > 0 ? change_count - 1 : change_count + 1;
            if (draw_mode != 0)
                PgEngineUpdateDisplay(rec.Get(), nullptr, 0, -1, nullptr, nullptr,
                                      draw_mode == 1 ? 5 : draw_mode, true);
            return redo_ref;
        },
        [&](int64_t) { PgEngineDisposeUndo(redo_ref); });
}
