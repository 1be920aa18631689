// Moving the caret, or extending the selection, by a unit: to the text's start or end, the
// line's start or end, or the next or previous word.
#include "engine/selection/PgEngineSelection.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineCharClasses.h"

#include <algorithm>

namespace {

bool IsControl(rozav_rec* rec, int64_t offset) {
    return PgEngineCharClassesAt(rec, offset, kPgCharControl) != 0;
}

// The start of the next word: past the word and the blanks after it, but never past a
// tab or a paragraph end, which stop the caret one character at a time.
int64_t NextWord(rozav_rec* rec, int64_t caret) {
    const int64_t length = rec->text_size;
    if (caret >= length)
        return length;
    if (IsControl(rec, caret))
        return PgEngineSkipContinuation(rec, caret + 1);
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetWordBounds(rec, caret + 1, &start, &end, false, true);
    int64_t target = std::max(end, caret + 1);
    for (int64_t at = caret + 1; at < target; ++at) {
        if (IsControl(rec, at)) {
            target = at;
            break;
        }
    }
    return target;
}

// The start of the previous word, or the place just after a tab or paragraph end.
int64_t PreviousWord(rozav_rec* rec, int64_t caret) {
    if (caret <= 0)
        return 0;
    if (IsControl(rec, caret - 1))
        return caret - 1;
    int64_t start = 0;
    int64_t end = 0;
    PgEngineGetWordBounds(rec, caret - 1, &start, &end, true, false);
    int64_t target = std::min(start, caret - 1);
    for (int64_t at = caret - 1; at > target; --at) {
        if (IsControl(rec, at - 1)) {
            target = at;
            break;
        }
    }
    return target;
}

// Locates a selection record's line run from its offset.
int64_t LineRunOf(rozav_rec* rec, const t_select& point, int64_t* block_begin,
                  mem_reference* lines_ref) {
    int64_t index = 0;
    text_block* block = PgEngineFindBlock(rec, point.offset, &index, true, false);
    *block_begin = block->begin;
    *lines_ref = block->lines;
    PgEngineUnlockMemory(rec->text_blocks);
    PgEngineLocked<point_start> lines(*lines_ref);
    int64_t run = 0;
    for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
        if (lines[i].offset <= point.offset - *block_begin)
            run = i;
    return run;
}

// The line start or end from a selection record, stepping to the neighbouring line when
// an extension would not move. A line end that is also the next line's start gets the flag
// that draws the caret at the end of its line.
int64_t LineTarget(rozav_rec* rec, t_select point, bool to_end, bool extending, bool* at_line_end) {
    *at_line_end = false;
    const int64_t from = point.offset;
    for (int guard = 0; guard < 2; ++guard) {
        int64_t begin = 0;
        mem_reference lines_ref = nullptr;
        const int64_t run = LineRunOf(rec, point, &begin, &lines_ref);
        PgEngineLocked<point_start> lines(lines_ref);
        int64_t target;
        if (!to_end) {
            int64_t first = run;
            while (first > 0 && !(lines[first].flags & kPgRunStartsLine))
                --first;
            target = begin + lines[first].offset;
            if (extending && target >= from && target > 0 && guard == 0) {
                point.offset = target - 1;
                continue;
            }
        } else {
            int64_t last = run;
            while (last + 1 < lines.Count() && lines[last].flags != kPgRunTerminator &&
                   !(lines[last].flags & kPgRunEndsLine))
                ++last;
            const int64_t next =
                last + 1 < lines.Count() ? lines[last + 1].offset : lines[last].offset;
            target = begin + next;
            // A line that ends in a break or a blank takes the caret before it.
            if (target > 0 && ((lines[last].flags & kPgRunEndsInBreak) ||
                               PgEngineCharClassesAt(rec, target - 1, kPgCharBlank)))
                --target;
            else if (target < rec->text_size)
                *at_line_end = true;
            if (extending && target <= from && target < rec->text_size && guard == 0) {
                point.offset = target + 1;
                continue;
            }
        }
        return std::clamp<int64_t>(target, 0, rec->text_size);
    }
    return from;
}

} // namespace

void PgEngineMoveByUnit(mem_reference record, int64_t verb, int64_t draw_mode) {
    const bool extending = (verb & kPgMoveExtend) != 0;
    const bool drawing = draw_mode != 0;
    int64_t caret = 0;
    int64_t length = 0;
    int64_t pairs = 0;
    int64_t target = 0;
    bool caret_shown = false;
    bool at_line_end = false;
    {
        PgEngineRecordLock rec(record);
        t_select first{};
        PgEngineGetRecord(rec->select_list, 0, &first);
        caret = first.offset;
        length = rec->text_size;
        pairs = rec->select_count;
        caret_shown = (rec->attributes & kPgAttrCaretShown) != 0;
        if (drawing && !extending && pairs > 0)
            PgEngineHideSelection(rec.Get(), true);
        switch (verb & 0x0FFF) {
        case kPgMoveTextStart:
            target = 0;
            break;
        case kPgMoveTextEnd:
            target = length;
            break;
        case kPgMoveNextWord:
            target = NextWord(rec.Get(), caret);
            break;
        case kPgMovePreviousWord:
            target = PreviousWord(rec.Get(), caret);
            break;
        case kPgMoveLineStart:
        case kPgMoveLineEnd: {
            t_select point{};
            const int64_t which =
                extending && (verb & 0x0FFF) == kPgMoveLineEnd && pairs > 0 ? 1 : 0;
            PgEngineGetRecord(rec->select_list, which, &point);
            caret = point.offset;
            target = LineTarget(rec.Get(), point, (verb & 0x0FFF) == kPgMoveLineEnd, extending,
                                &at_line_end);
            break;
        }
        default:
            if (rec->hooks.port_hook)
                rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
            return;
        }
    }
    if (drawing && pairs == 0 && caret_shown)
        PgEngineDrawCaret(record, 4);
    if (extending) {
        if (target != caret)
            PgEngineExtendSelection(record, target - caret,
                                    (verb & 0x0FFF) >= kPgMoveNextWord ? kPgSelectKeepAnchor : 0,
                                    drawing);
    } else {
        PgEngineSetSelection(record, target, target, 0, false);
        if (at_line_end) {
            PgEngineRecordLock rec(record);
            PgEngineLocked<t_select> selection(rec->select_list);
            selection[0].flags |= kPgSelectAtLineEnd;
        }
        if (drawing)
            PgEngineDrawCaret(record, 3);
    }
    PgEngineRecordLock rec(record);
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
}
