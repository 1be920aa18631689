// Preparing undo records: what each kind keeps of the text before its edit runs.
#include "engine/undo/PgEngineUndoInternals.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/copy/PgEngineCopy.h"
#include "engine/copy/PgEngineCopyInternals.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/utility/PgEngineSmallServices.h"

#include <algorithm>

namespace {

// The class of a unit that continues the character before it (a low surrogate, a mark).
constexpr uint64_t kPgContinuationClass = 0x1000;

bool IsContinuation(mem_reference record, int64_t offset) {
    return PgEngineCharInfoAt(record, offset, kPgContinuationClass) != 0;
}

// Stays 0 when no piece is visited at the offset.
uint16_t UnitAt(rozav_rec* rec, int64_t offset) {
    uint16_t unit = 0;
    PgEngineVisitTextPieces(rec, offset, offset + 1,
                            [&](const uint16_t* units, int64_t, int64_t) { unit = units[0]; });
    return unit;
}

// The index of a record equal to the given one over its compared bytes, appended when none is.
template <typename Record>
uint16_t FindOrAppend(mem_reference list, const Record& record, int64_t compared) {
    {
        // The search is linear, but the list stays short: ten characters in one style add a single
        // record. The block ends the lock before the list grows.
        PgEngineLocked<Record> records(list);
        for (int64_t i = 0; i < records.Count(); ++i)
            if (PgEngineSameWords(&records[i], &record, compared))
                return uint16_t(i);
    }
    // The size before the append is the index of the new record.
    const int64_t index = PgEngineGetMemorySize(list);
    *static_cast<Record*>(PgEngineAppendMemory(list, 1, false)) = record;
    PgEngineUnlockMemory(list);
    return uint16_t(index);
}

// Records the units [from, to) that a key is about to remove: backward from the last for a
// backspace, forward for a forward delete, so that putting them back in the order the
// perform takes them rebuilds the text, a character of several units included.
void RecordKeyUnits(mem_reference record, undo_rec* undo, int64_t from, int64_t to,
                    bool forward) {
    // The three lists are made with the first recorded key and then belong to the undo record, so
    // later keys of the same run add to them.
    mem_globals* memory = undo->globals->mem_globals;
    if (!undo->key_chars) {
        undo->key_chars = PgEngineAllocMemory(memory, sizeof(undo_key_char), 0, 16, false);
        undo->key_styles = PgEngineAllocMemory(memory, sizeof(style_info), 0, 2, false);
        undo->key_pars = PgEngineAllocMemory(memory, sizeof(par_info), 0, 1, false);
    }
    PgEngineRecordLock rec(record);
    for (int64_t i = 0; i < to - from; ++i) {
        // For units 4 to 6, a backspace records 5 then 4, and a forward delete 4 then 5. A further
        // backspace adds 3, and reading the list from its end gives 3, 4, 5.
        const int64_t at = forward ? from + i : to - 1 - i;
        // Style and format are taken by value, since their tables are unlocked again right after.
        const style_info style = *PgEngineStyleAt(rec.Get(), at);
        PgEngineUnlockMemory(rec->style_table);
        const par_info format = *PgEngineParInfoAt(rec.Get(), at);
        PgEngineUnlockMemory(rec->par_table);
        undo_key_char key{};
        key.character = UnitAt(rec.Get(), at);
        key.style_index = FindOrAppend(undo->key_styles, style, kPgStyleCompareBytes);
        key.par_index = FindOrAppend(undo->key_pars, format, kPgParCompareBytes);
        *static_cast<undo_key_char*>(PgEngineAppendMemory(undo->key_chars, 1, false)) = key;
        PgEngineUnlockMemory(undo->key_chars);
    }
}

bool IsHiddenAt(mem_reference record, int64_t offset) {
    PgEngineRecordLock rec(record);
    // Without this attribute no text counts as hidden, whatever its style says; with it, both
    // style values must be set.
    if (!(rec->attributes & kPgAttrHideHidden))
        return false;
    const style_info style = *PgEngineStyleAt(rec.Get(), offset);
    PgEngineUnlockMemory(rec->style_table);
    return style.styles[kPgStyleHidden] != 0 && style.styles[kPgStyleHiddenSecond] != 0;
}

// Nothing is recorded (and the previous record answered) for a key that removes nothing.
mem_reference PrepareKeystroke(mem_reference record, int64_t kind, mem_reference previous,
                               bool* recorded) {
    const std::vector<select_pair> selection = PgEngineUndoSelection(record);
    const bool has_range = !selection.empty();
    int64_t caret = 0;
    int64_t last = 0;
    PgEngineGetSelection(record, &caret, &last, nullptr, nullptr);
    const int64_t size = PgEngineRecordLock(record)->text_size;
    // A backspace at the start or a forward delete at the end removes nothing. `recorded` stays
    // false, so the caller does not call the undo hook. A selection always leaves something to
    // record.
    if (!has_range && ((kind == kPgUndoBackspace && caret == 0) ||
                       (kind == kPgUndoFwdDelete && caret >= size)))
        return previous;
    *recorded = true;

    engine_globals* globals = PgEngineRecordLock(record)->globals;
    // A previous record is reused even when it is not continued: it is emptied below and the same
    // reference is answered, so the caller must not treat the old and the new as two records.
    mem_reference undo = previous ? previous : PgEngineNewUndo(globals);
    PgEngineLocked<undo_rec> rec(undo);
    // To continue, the key must be of the same action, have no selection, and come where the last
    // one left the caret: after typing 3 to 6, only a caret at 6 goes on.
    const bool continued =
        previous && rec->action == kind && rec->end == caret && !has_range;
    if (!continued)
        PgEngineEmptyUndo(rec.Get());
    if (has_range) {
        rec->ranges = PgEngineNewRangeList(globals->mem_globals, selection);
        rec->scrap = PgEngineCopyForUndo(record, selection);
        // Everything starts at the front of the first range, where the caret will stand once the
        // selection is gone.
        rec->begin = rec->end = selection.front().begin;
        if (kind == kPgUndoTyping) {
            rec->verb = rec->action = kPgUndoTyping;
            // Room for the character about to replace the selection: typing over a selection at 5
            // gives 5 to 6, and the next key at 6 continues it.
            ++rec->end;
        } else {
            rec->verb = int16_t(kind);
            // Either delete key over a selection acts as a backspace record with an empty inserted
            // range. Performing it therefore removes nothing and only puts the scrap back, and a
            // later backspace at the same place can continue it.
            rec->action = kPgUndoBackspace;
            rec->inserted_begin = rec->inserted_end = selection.front().begin;
        }
        return undo;
    }
    if (!continued) {
        rec->verb = rec->action = int16_t(kind);
        rec->begin = rec->end = caret;
    }
    if (kind == kPgUndoTyping) {
        // Each key counts as one unit here; PgEngineExtendUndoTyping adds the rest for a character
        // of several units.
        ++rec->end;
        return undo;
    }
    // The units of the one character the key removes.
    int64_t from = caret;
    int64_t to = caret;
    if (kind == kPgUndoFwdDelete) {
        to = caret + 1;
        // A character goes as a whole, so the units that continue it are taken along. The
        // backspace loop below does the same to the left: from a caret at 6 with a low surrogate
        // at 5, `from` becomes 4.
        while (to < size && IsContinuation(record, to))
            ++to;
    } else {
        from = caret - 1;
        while (from > 0 && IsContinuation(record, from))
            --from;
    }
    // A hidden character leaves no key record, but a backspace still moves the offsets below.
    if (!IsHiddenAt(record, from))
        RecordKeyUnits(record, rec.Get(), from, to, kind == kPgUndoFwdDelete);
    if (kind == kPgUndoBackspace) {
        // The end follows the caret to the left so that the next backspace matches it. A forward
        // delete does not move the caret, so its offsets stay.
        rec->end = from;
        rec->begin = std::min(rec->begin, rec->end);
    }
    return undo;
}

// Copies of the formatting tables and runs that a format change replaces.
void SaveFormats(rozav_rec* rec, undo_rec* undo) {
    // The order is fixed: PerformState puts the copies back by the same four indexes.
    const mem_reference tables[] = {rec->style_table, rec->par_table, rec->style_runs,
                                    rec->par_runs};
    for (int i = 0; i < 4; ++i)
        undo->saved_formats[i] = PgEngineDuplicateIfAny(tables[i]);
}

// Counterpart of PerformState: what is saved here for a kind has to be what is put back there.
// Parts the record does not have stay null and are skipped then.
void SaveUndoState(mem_reference record, undo_rec* undo, int64_t kind) {
    PgEngineRecordLock rec(record);
    switch (kind) {
    case kPgUndoFormat:
        SaveFormats(rec.Get(), undo);
        break;
    case kPgUndoPageArea:
        undo->saved_area = PgEngineDuplicateIfAny(rec->page_area);
        undo->saved_area_list = PgEngineDuplicateIfAny(rec->page_values);
        break;
    case kPgUndoVisibleArea:
        undo->saved_area = PgEngineDuplicateIfAny(rec->visible_area);
        break;
    case kPgUndoExclusionArea:
        undo->saved_area = PgEngineDuplicateIfAny(rec->exclusion_area);
        undo->saved_area_list = PgEngineDuplicateIfAny(rec->value_list_b);
        break;
    case kPgUndoPageSettings:
        undo->saved_settings = PgEngineMemoryFromBytes(
            rec->globals->mem_globals, &rec->page_settings, sizeof(page_settings), 1);
        // Page settings keep the page area as well, because performing puts the area back before
        // it applies the settings.
        undo->saved_area = PgEngineDuplicateIfAny(rec->page_area);
        undo->saved_area_list = PgEngineDuplicateIfAny(rec->page_values);
        break;
    default:
        break;
    }
}

} // namespace

mem_reference PgEnginePrepareUndo(mem_reference record, int64_t kind, void* extra) {
    // Accepts 1 to 13 and -2 to -13. Anything else answers null before the record is touched.
    if (kind < -kPgUndoInsertAt || kind > kPgUndoInsertAt || kind == 0 || kind == -1)
        return nullptr;
    mem_globals* globals = PgEngineGetMemoryGlobals(record);
    const bool keystroke =
        kind == kPgUndoTyping || kind == kPgUndoBackspace || kind == kPgUndoFwdDelete;
    // `extra` is an undo record only for keystrokes; the other kinds read it as something else, so
    // it must match the kind.
    mem_reference previous = keystroke ? static_cast<mem_reference>(extra) : nullptr;
    mem_reference made = nullptr;
    bool recorded = false;
    uint64_t saved_flags = 0;
    {
        PgEngineRecordLock rec(record);
        saved_flags = rec->state_flags;
        // The flag is on while text is copied into the scraps, and restore_flags sets just this
        // bit back, leaving changes to other bits alone.
        rec->state_flags |= kPgStateAllParFormats;
    }
    const auto restore_flags = [&] {
        PgEngineRecordLock rec(record);
        rec->state_flags = (rec->state_flags & ~kPgStateAllParFormats) |
                           (saved_flags & kPgStateAllParFormats);
    };
    // Failures end in a null result here rather than being raised, so the flag is restored on
    // either path.
    mem_reference result = PgEngineGuard(
        globals,
        [&]() -> mem_reference {
            if (keystroke)
                return PrepareKeystroke(record, kind, previous, &recorded);
            engine_globals* engine = PgEngineRecordLock(record)->globals;
            made = PgEngineNewUndo(engine);
            recorded = true;
            PgEngineLocked<undo_rec> undo(made);
            // Kind 13 is performed like a plain insert, while the verb on the next line still
            // reports 13.
            undo->verb = undo->action = int16_t(kind == kPgUndoInsertAt ? kPgUndoInsert : kind);
            undo->verb = int16_t(kind);
            std::vector<select_pair> selection = PgEngineUndoSelection(record);
            int64_t first = 0;
            int64_t last = 0;
            PgEngineGetSelection(record, &first, &last, nullptr, nullptr);
            const int64_t size = PgEngineRecordLock(record)->text_size;
            switch (kind) {
            case kPgUndoDelete: {
                if (extra) {
                    const auto* range = static_cast<const select_pair*>(extra);
                    // The range may be given backwards: 9 to 4 is taken as 4 to 9.
                    selection = {{std::min(range->begin, range->end),
                                  std::max(range->begin, range->end)}};
                }
                undo->scrap = PgEngineCopyForUndo(record, selection);
                undo->ranges = PgEngineNewRangeList(globals, selection);
                // With nothing selected, the caret serves as the offset.
                undo->begin = undo->end = selection.empty() ? first : selection.front().begin;
                break;
            }
            case kPgUndoPaste: {
                // The scrap is the selection the paste will replace. The ranges are computed ahead
                // for text not yet there: a scrap of 5 units pasted at 4 gives an end of 9.
                undo->scrap = PgEngineCopyForUndo(record, selection);
                undo->begin = first;
                const mem_reference pasted = static_cast<mem_reference>(extra);
                undo->end = first + PgEngineScrapLength(pasted);
                undo->ranges =
                    PgEngineNewRangeList(globals, PgEngineScrapRangesAt(pasted, first));
                break;
            }
            case kPgUndoInsert:
            case kPgUndoInsertPair:
            case kPgUndoInsertAt: {
                int64_t at = first;
                // Two units is the length of a pair insert, which passes only an offset; the other
                // two insert kinds set their own.
                int64_t length = 2;
                if (kind == kPgUndoInsert) {
                    length = extra ? *static_cast<const int64_t*>(extra) : 0;
                    // Only the plain insert replaces the selection, so only it keeps the replaced
                    // text.
                    undo->scrap = PgEngineCopyForUndo(record, selection);
                } else if (extra) {
                    const auto* values = static_cast<const int64_t*>(extra);
                    // The offset is held within the text. The second value is read for kind 13
                    // alone, so a pair insert needs to pass just one.
                    at = std::clamp<int64_t>(values[0], 0, size);
                    if (kind == kPgUndoInsertAt)
                        length = values[1];
                }
                undo->begin = at;
                // A negative length counts as 0, and PlanOf skips the empty range that results.
                undo->end = at + std::max<int64_t>(length, 0);
                undo->ranges = PgEngineNewRangeList(globals, {{undo->begin, undo->end}});
                break;
            }
            case kPgUndoFormat:
                undo->ranges = PgEngineNewRangeList(globals, selection);
                // Performing uses these offsets as the range to invalidate and the list above to
                // select the text again.
                undo->begin = first;
                undo->end = last;
                SaveUndoState(record, undo.Get(), kind);
                break;
            case kPgUndoPageArea:
            case kPgUndoVisibleArea:
            case kPgUndoExclusionArea:
            case kPgUndoPageSettings:
                SaveUndoState(record, undo.Get(), kind);
                break;
            default: // the reverse forms: the selection, to be replaced again
                undo->scrap = PgEngineCopyForUndo(record, selection);
                undo->ranges = PgEngineNewRangeList(globals, selection);
                undo->begin = undo->end = first;
                break;
            }
            return made;
        },
        [&](int64_t) -> mem_reference {
            PgEngineDisposeUndo(made);
            return nullptr;
        });
    // Comes before the hook, so the hook sees the record with its own flag value.
    restore_flags();
    // A keystroke that recorded nothing answers the previous record, which is not announced a
    // second time.
    if (result && recorded) {
        const pg_undo_hook hook = PgEngineRecordLock(record)->undo_hook;
        if (hook)
            hook(record, nullptr, extra, 0);
    }
    return result;
}
