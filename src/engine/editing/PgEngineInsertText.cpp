/*
 * Puts characters into the text of a record and redraws what they changed. Data goes in as given,
 * in chunks when long, while keys may first wait in a buffer and are then split into runs at
 * control keys and smart quotes. Each run replaces the selection and moves through
 * PgEngineInsertTyped. A key_buffer_mode other than 0 means that keys are pending and is also the
 * draw mode they will be inserted with. Pending keys go in before later input, so the order of
 * typing holds.
 */
#include "engine/editing/PgEngineInsertText.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <vector>

namespace {

bool HasRange(const rozav_rec* rec) {
    // A count of 0 is a bare caret, whose offset still stands in entry 0 of select_list.
    return rec->select_count > 0;
}

void ClearLineEndFlag(rozav_rec* rec) {
    PgEngineLocked<t_select> selection(rec->select_list);
    selection[0].flags &= uint16_t(~kPgSelectAtLineEnd);
}

// Deletes a selected range without drawing; true when there was one.
bool DeleteSelectedRange(rozav_rec* rec) {
    if (!HasRange(rec))
        return false;
    int64_t first = 0;
    int64_t last = 0;
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        first = last = selection[0].offset;
        // Each range takes two entries, one for either end. Taking the least and the greatest
        // means that the ends may come in either order: 9 and 4 delete [4, 9).
        for (int64_t i = 0; i < int64_t(rec->select_count) * 2; ++i) {
            first = std::min(first, selection[i].offset);
            last = std::max(last, selection[i].offset);
        }
    }
    // The lock on the selection has ended by now, and the caret then goes to where the deleted
    // text began.
    PgEngineDeleteText(rec, first, last);
    PgEngineSetCaretAfterEdit(rec, first);
    return true;
}

// Data: inserted whole at the offset or the selection, in chunks for long text.
int64_t InsertData(rozav_rec* rec, const uint16_t* characters, int64_t count, int64_t offset,
                   int64_t draw_mode) {
    if (draw_mode != 0 && rec->select_count == 0)
        PgEngineDrawCaretWith(rec, kPgCursorHide);
    ClearLineEndFlag(rec);
    ++rec->change_count;
    // Only -1 replaces the selection; an explicit offset leaves selected text in place.
    if (offset == -1) {
        DeleteSelectedRange(rec);
        offset = PgEngineSelectionStart(rec);
    }
    offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    const int64_t limit = rec->globals->max_block_chars;
    const bool normalise = !(rec->state_flags & kPgStateKeepBlocks);
    // Long text, and draw modes other than 1, take this way, which collects no changed lines and
    // so redraws from 0 to -1 if it draws at all.
    if (count > limit || draw_mode != 1) {
        if (count > limit)
            PgEngineDiscardRecordSlots(rec);
        for (int64_t done = 0; done < count;) {
            // With a limit of 1000, 2500 units go in as 1000, 1000 and 500, at offset, offset +
            // 1000 and offset + 2000. Blocks are normalised between chunks, and after the last one
            // by the call below the loop.
            const int64_t chunk = std::min(limit, count - done);
            PgEngineInsertInBlock(rec, characters + done, chunk, offset + done, nullptr,
                                  kPgInsertData);
            done += chunk;
            if (done < count && normalise)
                PgEngineNormaliseBlocks(rec);
        }
        // Brings the counter to the value that the short way and PgEngineInsertTyped test for
        // before they normalise.
        rec->insert_count = 257;
        if (normalise)
            PgEngineNormaliseBlocks(rec);
        if (draw_mode != 0)
            PgEngineUpdateDisplay(rec, nullptr, 0, -1, nullptr, nullptr,
                                  draw_mode == 1 && count > limit ? 5 : draw_mode, true);
        return draw_mode != 0 ? 1 : 0;
    }
    // Here the draw mode is 1 and the text fits the limit, so the change itself tells which
    // offsets to redraw.
    line_change change{};
    PgEngineInsertInBlock(rec, characters, count, offset, &change, kPgInsertData);
    int64_t from = change.first_offset;
    int64_t to = change.last_offset;
    int64_t mode = (change.flags & kPgChangeInOneLine) ? 3 : 5;
    // Once normalising answers true, the offsets of the change no longer bound the redraw, which
    // then runs from 0 to -1.
    if (rec->insert_count >= 257 && normalise && PgEngineNormaliseBlocks(rec)) {
        from = 0;
        to = -1;
        mode = 5;
    }
    PgEngineUpdateDisplay(rec, nullptr, from, to, nullptr, nullptr, mode, true);
    return 1;
}

} // namespace

int64_t PgEngineSelectionStart(const rozav_rec* rec) {
    t_select first{};
    PgEngineGetRecord(rec->select_list, 0, &first);
    return first.offset;
}

bool PgEngineIsControlKey(const engine_globals* globals, uint16_t c) {
    const pg_special_chars& chars = globals->special_chars;
    return c == chars.backspace_char || c == chars.left_arrow_char || c == chars.right_arrow_char ||
           c == chars.up_arrow_char || c == chars.down_arrow_char || c == chars.delete_char;
}

void PgEngineShowCaret(rozav_rec* rec) {
    if (rec->select_count == 0)
        PgEngineDrawCaretWith(rec, kPgCursorShow);
}

void PgEngineInsertTyped(rozav_rec* rec, const uint16_t* characters, int64_t first, int64_t count,
                         int64_t draw_mode) {
    // PgEngineInsertText passes an empty run when a control key comes first. Returning before the
    // deletion leaves the selection there for PgEngineHandleControlKey.
    if (count <= 0)
        return;
    ++rec->change_count;
    const bool deleted = DeleteSelectedRange(rec);
    // Read after the deletion, which moves the caret.
    const int64_t caret = PgEngineSelectionStart(rec);
    line_change change{};
    PgEngineInsertInBlock(rec, characters + first, count, caret, draw_mode ? &change : nullptr,
                          kPgInsertKey);
    ClearLineEndFlag(rec);
    int64_t from = change.first_offset;
    int64_t to = change.last_offset;
    bool whole = deleted;
    // The call stands before the "or", so blocks are normalised even when a deletion has already
    // asked for a whole redraw.
    if (rec->insert_count >= 257 && !(rec->state_flags & kPgStateKeepBlocks))
        whole = PgEngineNormaliseBlocks(rec) || whole;
    if (whole) {
        from = 0;
        to = -1;
    }
    if (draw_mode == 0)
        return;
    int64_t mode = draw_mode;
    // Only draw mode 1 is refined by what changed; other modes go to the display as given.
    if (draw_mode == 1)
        mode = (change.flags & kPgChangeInOneLine) && !whole ? PgEngineChooseTypingDrawMode() : 5;
    PgEngineUpdateDisplay(rec, nullptr, from, to, nullptr, nullptr, mode, false);
    PgEngineShowCaret(rec);
}

int64_t PgEngineFlushKeys(mem_reference record) {
    std::vector<uint16_t> keys;
    int64_t mode = 0;
    {
        // The buffer and its mode are emptied before anything is inserted; otherwise
        // PgEngineInsertText would find keys still pending and flush again.
        PgEngineRecordLock rec(record);
        if (rec->key_buffer_mode == 0)
            return 0;
        mode = rec->key_buffer_mode;
        PgEngineLocked<uint16_t> buffer(rec->key_buffer);
        keys.assign(buffer.Get(), buffer.Get() + buffer.Count());
        // The lock must go before the memory is resized.
        buffer.Release();
        PgEngineSetMemorySize(rec->key_buffer, 0);
        rec->key_buffer_mode = 0;
    }
    if (keys.empty())
        return 0;
    return PgEngineInsertText(record, keys.data(), int64_t(keys.size()), -1, kPgInsertFlushedKeys,
                              0, mode);
}

int64_t PgEngineInsertText(mem_reference record, const uint16_t* characters, int64_t count,
                           int64_t offset, int64_t mode, int64_t modifiers, int64_t draw_mode) {
    if (count <= 0 || !characters)
        return 0;
    bool never_buffer = false;
    if (mode == kPgInsertFlushedKeys) {
        mode = kPgInsertKey;
        // Without this the key hook could put flushed keys straight back into the buffer they came
        // from.
        never_buffer = true;
    }
    PgEngineRecordLock rec(record);
    if (mode != kPgInsertData) {
        // Refuses keys only; data still goes in.
        if (rec->state_flags & kPgStateNoKeys)
            return 0;
        bool control = false;
        for (int64_t i = 0; i < count; ++i)
            control = control || PgEngineIsControlKey(rec->globals, characters[i]);
        // One control key or any modifier keeps the whole call out of the buffer. Draw mode 0
        // cannot wait either, since a stored 0 would mean that nothing is pending.
        const bool may_buffer = !never_buffer && !control && modifiers == 0 && draw_mode != 0;
        const auto hook_buffers = [&] {
            return rec->hooks.key_insert_hook &&
                   rec->hooks.key_insert_hook(rec.Get(), characters, count, draw_mode) == 1;
        };
        if (may_buffer &&
            (mode == kPgInsertBufferedKey || rec->key_buffer_mode != 0 || hook_buffers())) {
            // Read before the mode is set. If the hook holds "a", its draw mode is stored and 0
            // answered; "b" then joins the buffer, and both go in together once the hook stops
            // holding them. The draw mode of "a" serves for both.
            const bool pending = rec->key_buffer_mode != 0;
            auto* at = static_cast<uint16_t*>(PgEngineAppendMemory(rec->key_buffer, count, false));
            std::copy(characters, characters + count, at);
            PgEngineUnlockMemory(rec->key_buffer);
            if (!pending) {
                rec->key_buffer_mode = uint16_t(draw_mode);
                return 0;
            }
            // Keys were pending: typed keys go in once the hook no longer wants them held.
            if (mode == kPgInsertKey && !hook_buffers())
                return PgEngineFlushKeys(record);
            return 0;
        }
    }
    int64_t result = 0;
    // Input that was not buffered waits for the keys typed before it.
    if (!never_buffer && rec->key_buffer_mode != 0)
        result = PgEngineFlushKeys(record);
    if (mode == kPgInsertData) {
        result |= InsertData(rec.Get(), characters, count, offset, draw_mode);
        PgEngineRefreshPageCount(rec.Get(), draw_mode);
        return result;
    }
    if (!(modifiers & kPgKeyByUnit))
        PgEngineHideSelection(rec.Get(), draw_mode != 0 && HasRange(rec.Get()));
    // With -1 the selection stays, for the first run or control key to act on.
    if (offset != -1)
        PgEngineSetCaretAfterEdit(rec.Get(), offset);
    if (!HasRange(rec.Get()) && draw_mode != 0 && (rec->attributes & kPgAttrCaretShown))
        PgEngineDrawCaretWith(rec.Get(), kPgCursorHide);
    const bool smart = (rec->attributes & kPgAttrSmartQuotes) != 0;
    // The first unit not yet handled. For a, b, backspace, c the control key at index 2 inserts
    // the 2 units before it, run becomes 3, and the call after the loop inserts the last one.
    int64_t run = 0;
    for (int64_t i = 0; i < count; ++i) {
        const uint16_t c = characters[i];
        if (PgEngineIsControlKey(rec->globals, c)) {
            PgEngineInsertTyped(rec.Get(), characters, run, i - run, draw_mode);
            PgEngineHandleControlKey(rec.Get(), characters, i, modifiers, draw_mode);
            run = i + 1;
            continue;
        }
        if (!smart)
            continue;
        uint64_t quote = 0;
        {
            // The walk ends with this block, before any text is inserted.
            PgEngineScopedWalk walk(rec.Get(), PgEngineSelectionStart(rec.Get()), false);
            const pg_char_info_proc char_info = walk->cur_style->procs.char_info;
            if (char_info)
                quote = char_info(rec.Get(), walk.Get(), &characters[i], -1, -1, count - i, 0,
                                  kPgCharQuotes);
        }
        if (!quote)
            continue;
        // The text before the quote goes in first, so that the offset given to the hook is the
        // quote's own place. Without a hook the typed character is inserted unchanged.
        PgEngineInsertTyped(rec.Get(), characters, run, i - run, draw_mode);
        uint16_t replaced = c;
        int64_t replaced_count = 1;
        if (rec->hooks.smart_quote_hook)
            rec->hooks.smart_quote_hook(rec.Get(), PgEngineSelectionStart(rec.Get()), quote,
                                        &replaced, &replaced_count);
        PgEngineInsertTyped(rec.Get(), &replaced, 0, 1, draw_mode);
        run = i + 1;
    }
    PgEngineInsertTyped(rec.Get(), characters, run, count - run, draw_mode);
    PgEngineRefreshPageCount(rec.Get(), draw_mode);
    return result | (draw_mode != 0 ? 1 : 0);
}

void PgEngineInsertNullPair(rozav_rec* rec, int64_t offset, bool redraw) {
    const uint16_t nulls[2] = {rec->globals->special_chars.null_char,
                               rec->globals->special_chars.null_char};
    line_change change{};
    // Changed lines are collected only for a redraw; the caret is not drawn here and blocks are
    // not normalised.
    PgEngineInsertInBlock(rec, nulls, 2, offset, redraw ? &change : nullptr, kPgInsertKey);
    if (redraw)
        PgEngineUpdateDisplay(rec, nullptr, change.first_offset, change.last_offset, nullptr,
                              nullptr, 5, false);
}
