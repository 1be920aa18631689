// The control keys of typing: deletion backward and forward, the arrows that move the caret,
// the caret steps they take, and smart quotes.
#include "engine/editing/PgEngineInsertText.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>

namespace {

bool IsHiddenAt(rozav_rec* rec, int64_t offset) {
    // Offsets outside the text count as visible, so callers may ask about the end of the text.
    if (offset < 0 || offset >= rec->text_size)
        return false;
    const style_info* style = PgEngineStyleAt(rec, offset);
    const bool hidden = PgEngineIsHiddenStyle(rec, style);
    // The style pointer points into the locked style table, so the answer is worked out before the
    // unlock.
    PgEngineUnlockMemory(rec->style_table);
    return hidden;
}

uint64_t ClassesAt(rozav_rec* rec, int64_t offset, uint64_t mask) {
    return PgEngineCharClassesAt(rec, offset, mask);
}

// The offsets of the selection's ends, smaller first.
select_pair SelectionEnds(rozav_rec* rec) {
    PgEngineLocked<t_select> selection(rec->select_list);
    // Without a selection the first entry is the caret and both ends equal it. Otherwise each
    // range takes two entries, so two ranges are read from entries 0 to 3.
    select_pair ends{selection[0].offset, selection[0].offset};
    for (int64_t i = 0; i < int64_t(rec->select_count) * 2; ++i) {
        ends.begin = std::min(ends.begin, selection[i].offset);
        ends.end = std::max(ends.end, selection[i].offset);
    }
    return ends;
}

void SetCaret(rozav_rec* rec, int64_t offset) {
    PgEngineSetSelection(rec->self, offset, offset, 0, false);
}

} // namespace

// Extending takes precedence over moving by unit, and both change the selection whatever set says.
// Only the plain step honours set: when false the caret stays and just the offset is answered,
// which deletion uses to find the other end of a character.
int64_t PgEngineStepCaret(rozav_rec* rec, int64_t direction, int64_t modifiers, bool set) {
    if (modifiers & kPgKeyExtends) {
        PgEngineExtendSelection(rec->self, direction, 0, false);
        return SelectionEnds(rec).end;
    }
    if (modifiers & kPgKeyByUnit) {
        PgEngineMoveByUnit(rec->self, direction < 0 ? kPgMovePreviousWord : kPgMoveNextWord, 0);
        return PgEngineSelectionStart(rec);
    }
    const select_pair ends = SelectionEnds(rec);
    int64_t from = PgEngineSelectionStart(rec);
    // A selection is left from the side the caret moves to, and the step is then taken from there.
    // With 5 to 9 selected in plain text, left gives 4 and right gives 10.
    if (set && rec->select_count > 0)
        from = direction < 0 ? ends.begin : ends.end;
    int64_t at = from;
    // A unit with the break-after class is passed together with the one behind it. With such a
    // unit at 6, a step right from 6 goes to 7 and then 8; a step left from 8 reaches 7, and the
    // test after the walk takes it back to 6.
    if (direction > 0 && ClassesAt(rec, at, kPgCharBreakAfter))
        ++at;
    at += direction;
    // Each step of the walk moves towards one end of the text.
    for (int64_t guard = 0; at > 0 && at < rec->text_size && guard <= rec->text_size; ++guard) {
        // The caret must not rest inside a character of several units, in hidden text, or, when
        // the attribute asks for it, at a soft line end. The walk goes on in the same direction
        // until none of these holds.
        const bool inside = ClassesAt(rec, at, kPgCharContinuation) != 0;
        const bool soft =
            (rec->attributes & kPgAttrSoftBreakNoStop) && ClassesAt(rec, at, kPgCharSoftLineEnd);
        if (!inside && !IsHiddenAt(rec, at) && !soft)
            break;
        at += direction;
    }
    // The step may have gone one or more units past either end of the text.
    at = std::clamp<int64_t>(at, 0, rec->text_size);
    if (direction < 0 && at > 0 && ClassesAt(rec, at - 1, kPgCharBreakAfter))
        --at;
    if (set)
        SetCaret(rec, at);
    else
        PgEngineUpdateInsertStyle(rec);
    return at;
}

void PgEngineMoveCaretVertically(rozav_rec* rec, int64_t modifiers, int64_t direction) {
    t_select caret{};
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        // The moving end is the last entry of the list, index 1 for a single range, or entry 0
        // when there is only a caret.
        const int64_t end = rec->select_count > 0 ? int64_t(rec->select_count) * 2 - 1 : 0;
        PgEngineLocateIfMarked(rec, &selection[end]);
        caret = selection[end];
    }
    const pg_run_place place = PgEngineRunOf(rec, &caret);
    // A horizontal position left by an earlier vertical move is preferred to the caret's own. It
    // lets the caret pass through a short line and return to its old column on a longer one.
    const int64_t h =
        caret.end_point.h != 0 ? caret.end_point.h : place.run.bounds.left + caret.caret_h;
    rectangle line{};
    text_block block;
    PgEngineGetRecord(rec->text_blocks, place.block_index, &block);
    PgEngineCaretPosition(rec, &block, &caret, &line, nullptr);
    // One unit inside the line above or below.
    const int64_t v = direction < 0 ? line.top - 1 : line.bottom;
    // Beyond the first or last line the caret and selection stay as they are.
    if (v < rec->document_extent.top || (direction > 0 && v >= rec->document_extent.bottom))
        return;
    t_select found{};
    const co_ordinate point{v, h};
    if (rec->hooks.point_to_select_hook)
        rec->hooks.point_to_select_hook(rec, &point, 0, &found);
    if (modifiers & kPgKeyExtends) {
        const select_pair ends = SelectionEnds(rec);
        // A plain caret becomes the anchor itself. The smaller offset is passed first: with the
        // anchor at 10 and the point found at 4, the selection is 4 to 10, and the flag keeps the
        // anchor at 10 for the next move.
        const int64_t anchor = rec->select_count > 0 ? rec->anchor_offset : ends.begin;
        PgEngineSetSelection(rec->self, std::min(anchor, found.offset),
                             std::max(anchor, found.offset), kPgSelectKeepAnchor, false);
    } else {
        SetCaret(rec, found.offset);
    }
    // Setting the selection rewrites the list, so its last entry is looked up afresh. The
    // horizontal position is stored there for the next vertical move to read, along with the mark
    // that the caret belongs to the end of a line.
    PgEngineLocked<t_select> selection(rec->select_list);
    const int64_t end = rec->select_count > 0 ? int64_t(rec->select_count) * 2 - 1 : 0;
    selection[end].end_point.h = h;
    if (found.flags & kPgSelectAtLineEnd)
        selection[end].flags |= kPgSelectAtLineEnd;
}

void PgEngineHandleControlKey(rozav_rec* rec, const uint16_t* characters, int64_t index,
                              int64_t modifiers, int64_t draw_mode) {
    const pg_special_chars& chars = rec->globals->special_chars;
    const uint16_t key = characters[index];
    const select_pair ends = SelectionEnds(rec);
    if (key == chars.backspace_char || key == chars.delete_char) {
        const bool backward = key == chars.backspace_char;
        // A selection is deleted as a whole, whichever of the two keys was pressed.
        if (rec->select_count > 0) {
            PgEngineDeleteSelection(rec->self, nullptr, draw_mode == 1 ? 5 : draw_mode);
        } else if ((backward && ends.begin == 0) || (!backward && ends.begin >= rec->text_size)) {
            // Nothing to delete.
        } else if (!IsHiddenAt(rec, backward ? ends.begin - 1 : ends.begin)) {
            ++rec->change_count;
            // Measures one caret step without moving, so a character of several units goes as a
            // whole. Backspace at 8 after a two-unit break at 6 gets 6 and deletes 6 to 8.
            const int64_t other = PgEngineStepCaret(rec, backward ? -1 : 1, 0, false);
            const int64_t from = std::min(other, ends.begin);
            const int64_t to = std::max(other, ends.begin);
            PgEngineDeleteText(rec, from, to);
            PgEngineSetCaretAfterEdit(rec, from);
            rec->anchor_offset = from;
            if (draw_mode != 0)
                PgEngineUpdateDisplay(rec, nullptr, from, -1, nullptr, nullptr, 5, false);
        }
    } else if (key == chars.left_arrow_char || key == chars.right_arrow_char) {
        const bool left = key == chars.left_arrow_char;
        const bool at_edge = left ? ends.begin == 0 : ends.end >= rec->text_size;
        if (at_edge) {
            // At the edge of the text a plain arrow still collapses a selection: with 0 to 5
            // selected, left puts the caret at 0. With a modifier nothing moves.
            if (!(modifiers & (kPgKeyByUnit | kPgKeyExtends)) && rec->select_count > 0)
                SetCaret(rec, left ? 0 : rec->text_size);
        } else {
            PgEngineStepCaret(rec, left ? -1 : 1, modifiers | kPgKeyHandledByEngine, true);
        }
    } else if (key == chars.up_arrow_char || key == chars.down_arrow_char) {
        PgEngineMoveCaretVertically(rec, modifiers, key == chars.up_arrow_char ? -1 : 1);
        if (draw_mode != 0)
            PgEngineShowCaret(rec);
        // Vertical moves skip the reset of the cached caret point that the other keys go through.
        return;
    }
    rec->cached_caret_point = {};
    if (draw_mode != 0)
        PgEngineShowCaret(rec);
}

// The answer and the count are 1 in every case. The character is replaced only if its class marks
// it as a straight quote.
int64_t PgEngineDefaultSmartQuote(rozav_rec* rec, int64_t offset, uint64_t class_bits,
                                  uint16_t* character, int64_t* count) {
    if (count)
        *count = 1;
    if (!(class_bits & kPgCharStraightQuote))
        return 1;
    offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    bool opening = offset == 0;
    if (!opening) {
        int64_t block_index = 0;
        const text_block* block = PgEngineFindBlock(rec, offset, &block_index, false, false);
        const int64_t begin = block->begin;
        PgEngineUnlockMemory(rec->text_blocks);
        // A quote opens at the start of the text, at the start of a block or after a blank, and
        // closes elsewhere. In say "hi" the first quote, at 4, follows the blank at 3 and opens;
        // the second, at 7, follows a letter and closes.
        opening = offset == begin;
        int64_t before = offset - 1;
        // Steps back to the first unit of the character before, whose class decides.
        while (!opening && before > 0 && ClassesAt(rec, before, kPgCharContinuation))
            --before;
        opening = opening || ClassesAt(rec, before, kPgCharBlank) != 0;
    }
    const pg_special_chars& chars = rec->globals->special_chars;
    const bool single = (class_bits & kPgCharSingleQuote) != 0;
    if (single)
        *character = opening ? chars.left_single_quote.units[0] : chars.right_single_quote.units[0];
    else
        *character = opening ? chars.left_double_quote.units[0] : chars.right_double_quote.units[0];
    return 1;
}
