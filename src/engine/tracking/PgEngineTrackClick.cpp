// Tracking a click or drag: the selection follows the point by characters or units, the text
// scrolls when the point leaves the visible area, and a style that tracks the mouse itself
// gets the events.
#include "engine/styles/PgEngineParagraphBounds.h"
#include "engine/tracking/PgEngineTracking.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSClock.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/editing/PgEngineInsertText.h"
#include "engine/editing/PgEngineLinks.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEnginePort.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/tracking/PgEngineAutoScrollThrottle.h"

#include <algorithm>

namespace {

constexpr uint64_t kPgSelectRectangle = 0x0010;
// Any of these bits makes the selection grow by whole units instead of characters; the same mask
// picks the bits handed to the unit search.
constexpr int64_t kUnitModifiers = kPgSelectWords | kPgSelectParagraphs | kPgSelectLines |
                                   kPgSelectStyleRuns | kPgSelectControlBounds;

PgEngineAutoScrollThrottle& Throttle() {
    return QSAbstractSingleton<PgEngineAutoScrollThrottle>::The();
}

// The least clock distance before the next scroll, shrinking as the drag stays outside: scrolls 0
// to 7 wait 50000, 8 to 23 wait 16666, and from 24 on each call may scroll.
uint64_t ThrottleFor(int64_t scrolls) {
    if (scrolls < 8)
        return 50000;
    if (scrolls < 24)
        return 16666;
    return 0;
}

uint64_t ClassBitsAt(rozav_rec* rec, int64_t offset) {
    const style_info* style = PgEngineStyleAt(rec, std::clamp<int64_t>(offset, 0, rec->text_size));
    // Copied before the unlock, because the style pointer reads from the locked table.
    const uint64_t bits = style->class_bits;
    PgEngineUnlockMemory(rec->style_table);
    return bits;
}

// Each call needs a later ReleasePort; AutoScroll expects the port prepared and hands it back
// prepared.
void PreparePort(rozav_rec* rec) {
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, &rec->port, 0);
}

void ReleasePort(rozav_rec* rec) {
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}

// Scrolls when the point lies outside the visible area, at most as often as the throttle lets.
void AutoScroll(rozav_rec* rec, co_ordinate* point) {
    // On an axis that may not scroll, the caller's own point is changed, so the tracking that
    // follows uses the replaced coordinate too.
    if (rec->state_flags & kPgStateNoHorizontalScroll) {
        rectangle visible;
        PgEngineGetShapeBounds(rec->visible_area, &visible);
        point->h = visible.left + 1;
    }
    if (rec->state_flags & kPgStateNoVerticalScroll) {
        rectangle visible;
        PgEngineGetShapeBounds(rec->visible_area, &visible);
        point->v = visible.top + 1;
    }
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    // The visible area is shifted by the port's origin to be compared with a window point.
    PgEngineOffsetRect(&visible, rec->port.origin.h, rec->port.origin.v);
    PgEngineAutoScrollThrottle& throttle = Throttle();
    if (PgEngineRectContainsPoint(point, &visible)) {
        // Only the count starts over. The clock of the last scroll stays, so leaving the area
        // again soon after still waits the full first interval.
        throttle.mScrolls = 0;
        return;
    }
    const uint64_t now = QSClock();
    if (now - throttle.mLastScrollClock < ThrottleFor(throttle.mScrolls))
        return;
    ++throttle.mScrolls;
    throttle.mLastScrollClock = now;
    // 1 stands for a point left of or above the area, -1 for one right of or below it, and 0 for
    // an axis that needs no scroll.
    const int64_t h_verb = point->h < visible.left ? 1 : (point->h > visible.right ? -1 : 0);
    const int64_t v_verb = point->v < visible.top ? 1 : (point->v > visible.bottom ? -1 : 0);
    if (rec->hooks.auto_scroll_hook)
        rec->hooks.auto_scroll_hook(rec, h_verb, v_verb, point, rec->scroll_hook_arg);
    // The port is released and prepared again after the scroll, so the caller's conversion to
    // document coordinates runs on a freshly prepared port.
    ReleasePort(rec);
    PreparePort(rec);
}

// The unit around an offset, its ends ordered.
select_pair UnitAround(rozav_rec* rec, int64_t modifiers, int64_t offset) {
    select_pair unit{offset, offset};
    PgEngineGetUnitBounds(rec, modifiers & kUnitModifiers, offset, &unit.begin, &unit.end);
    return unit;
}

} // namespace

// Hands the event to the style's own tracking procedure. A result of 0, also given when the style
// has none, lets the caller go on with ordinary selection.
int64_t PgEngineTrackControl(rozav_rec* rec, t_select* point, const co_ordinate* window_point,
                             int64_t, int64_t modifiers, int64_t verb) {
    // The caret is placed before the style is read, because the style is looked up at the
    // selection's start. Later events of the same drag thus reach the control that was pressed,
    // even when the point has moved elsewhere.
    if (verb == kPgMouseDown && !(modifiers & kPgSelectExtend)) {
        PgEngineHideSelection(rec, true);
        PgEngineSetCaretAfterEdit(rec, point->offset);
    }
    style_info style;
    {
        const style_info* at = PgEngineStyleAt(rec, PgEngineSelectionStart(rec));
        // A copy, since the procedure is called after the table is unlocked.
        style = *at;
        PgEngineUnlockMemory(rec->style_table);
    }
    if (!style.procs.track_ctl)
        return 0;
    return style.procs.track_ctl(rec, &style, verb, point, window_point, modifiers);
}

// Lets a drag take in the paragraph's end character, which the point search does not step over by
// itself. With the character's left edge at 200, h 205 leaves the offset alone and h 206 moves it
// past the end. The point must be in document coordinates, v first.
void PgEngineClickPastParagraphEnd(rozav_rec* rec, t_select* point, int64_t v, int64_t h) {
    if (!(PgEngineCharClassesAt(rec, point->offset, kPgCharParEnd) & kPgCharParEnd))
        return;
    const rectangle rect = [&] {
        rectangle out;
        PgEngineCharRect(rec->self, point->offset, false, false, &out);
        return out;
    }();
    if (h > rect.left + 5 && v >= rect.top && v < rect.bottom) {
        ++point->offset;
        // Replaces all flags, so a line-end or control flag from the old offset does not survive
        // the move.
        point->flags = kPgSelectRecompute;
    }
}

// The strip from h 0 to the first character of the offset's paragraph, as high as that character.
void PgEngineAnchorMarginRect(rozav_rec* rec, int64_t offset, rectangle* out) {
    int64_t start = offset;
    PgEngineGetParagraphRange(rec, offset, &start, nullptr);
    rectangle first;
    PgEngineCharRect(rec->self, start, false, false, &first);
    *out = {first.top, 0, first.bottom, first.left};
}

// Works in a fixed order: hide the caret, keep the old highlight, change the selection list, build
// the new highlight, draw only what differs, and show the caret again if no range is left.
// Extending moves the end of the last pair; otherwise a new pair starts at the point.
void PgEngineTrackSelection(rozav_rec* rec, t_select* point, int64_t modifiers, bool extend) {
    point->word_begin = point->word_end = point->offset;
    const bool units = (modifiers & kUnitModifiers) != 0;
    if (units)
        point->flags |= kPgSelectWordMode;
    // With a count of 0 the first record is the caret. It stays on screen when a click by
    // characters lands where it already is.
    if (rec->select_count == 0) {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        if (units || caret.offset != point->offset)
            PgEngineDrawCaretWith(rec, kPgCursorHide);
    }
    PgEngineRefreshHilite(rec);
    // Must come before the list changes, since the drawing below compares the new highlight with
    // this copy.
    PgEngineCopyMemory(rec->highlight, rec->prev_highlight);

    if (extend) {
        if (rec->select_count == 0) {
            // Turns the caret into a first range from the anchor to the point. The list gets two
            // zeroed records behind the pair, the same spare room the other branch leaves.
            t_select anchor{};
            anchor.offset = std::clamp<int64_t>(rec->anchor_offset, 0, rec->text_size);
            anchor.flags = kPgSelectRecompute;
            PgEngineSetMemorySize(rec->select_list, 4);
            PgEngineLocked<t_select> selection(rec->select_list);
            selection[0] = anchor;
            selection[1] = *point;
            selection[2] = selection[3] = t_select{};
            rec->select_count = 1;
        }
        PgEngineLocked<t_select> selection(rec->select_list);
        // Only the newest pair is extended: a count of 1 gives records 0 and 1, a count of 3 gives
        // 4 and 5.
        const int64_t first = int64_t(rec->select_count) * 2 - 2;
        t_select& start = selection[first];
        t_select& end = selection[first + 1];
        if (!units) {
            end = *point;
        } else {
            const select_pair unit = UnitAround(rec, modifiers, point->offset);
            const select_pair anchor{rec->anchor_words[0], rec->anchor_words[1]};
            rec->anchor_words[2] = unit.begin;
            rec->anchor_words[3] = unit.end;
            // The anchor's unit stays selected whichever way the drag goes. With the anchor word
            // 10 to 15, a point in the word 3 to 8 gives 15 to 3, and one in the word 20 to 26
            // gives 10 to 26. Backward pairs remain in this order until the mouse goes up.
            const bool backwards = point->offset < anchor.begin;
            start.offset = backwards ? anchor.end : anchor.begin;
            end.offset = backwards ? unit.begin : unit.end;
            start.flags = end.flags = kPgSelectRecompute | kPgSelectWordMode;
        }
        end.flags |= kPgSelectRecompute;
        end.flags &= uint16_t(~kPgSelectAtLineEnd);
    } else {
        int64_t pair = 0;
        // Adding keeps the earlier pairs and appends one. Without it the count drops to 0, and a
        // click by characters leaves it there, so both records of the pair hold the same caret.
        if ((modifiers & kPgSelectAddRange) && rec->select_count > 0) {
            pair = rec->select_count;
            rec->select_count = uint16_t(rec->select_count + 1);
        } else {
            rec->select_count = 0;
        }
        // Resized before the lock is taken, as the references below point into the list.
        PgEngineSetMemorySize(rec->select_list, (pair + 1) * 2 + 2);
        PgEngineLocked<t_select> selection(rec->select_list);
        selection[pair * 2] = selection[pair * 2 + 1] = *point;
        if (units) {
            const select_pair unit = UnitAround(rec, modifiers, point->offset);
            selection[pair * 2].offset = unit.begin;
            selection[pair * 2 + 1].offset = unit.end;
            selection[pair * 2].flags = selection[pair * 2 + 1].flags =
                kPgSelectRecompute | kPgSelectWordMode;
            // The first two words hold the anchor's unit for later extension, the last two the
            // unit most recently reached; at the start they are the same.
            rec->anchor_words[0] = rec->anchor_words[2] = unit.begin;
            rec->anchor_words[1] = rec->anchor_words[3] = unit.end;
            // An empty unit stays a caret.
            if (unit.begin != unit.end && rec->select_count == 0)
                rec->select_count = 1;
        }
    }
    if (modifiers & kPgSelectRectangle) {
        PgEngineLocked<t_select> selection(rec->select_list);
        const int64_t first = int64_t(rec->select_count) * 2 - 2;
        // Both records end up with the flags of the pair's second one plus the new bits. A caret
        // has no pair, which gives a first of -2 and is skipped.
        if (first >= 0)
            selection[first].flags = selection[first + 1].flags |= kPgSelectRecompute | 0x0004;
    }
    if (rec->select_count == 1) {
        t_select a{};
        t_select b{};
        PgEngineGetRecord(rec->select_list, 0, &a);
        PgEngineGetRecord(rec->select_list, 1, &b);
        // A drag back to its anchor becomes a caret again, except while a range is being added.
        if (a.offset == b.offset && !(modifiers & kPgSelectAddRange))
            rec->select_count = 0;
    }
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        PgEngineBuildHilite(rec, selection.Get(), rec->select_count, rec->highlight);
    }
    if (rec->hooks.draw_hilite_hook && (rec->state_flags & kPgStateActive)) {
        // A highlight that appears or vanishes is drawn whole. When both exist and differ, only
        // the two one-sided differences are drawn, so the part they share is not touched; going
        // from 10 to 20 to 10 to 30 draws just 20 to 30.
        const bool had = !PgEngineIsShapeEmpty(rec->prev_highlight);
        const bool has = !PgEngineIsShapeEmpty(rec->highlight);
        if (has && !had) {
            rec->hooks.draw_hilite_hook(rec, rec->highlight);
        } else if (had && !has) {
            rec->hooks.draw_hilite_hook(rec, rec->prev_highlight);
        } else if (has && !PgEngineEqualShapes(rec->highlight, rec->prev_highlight)) {
            mem_reference difference = PgEngineNewShape(rec->globals->mem_globals, nullptr);
            PgEngineSubtractShapes(rec->prev_highlight, rec->highlight, difference);
            rec->hooks.draw_hilite_hook(rec, difference);
            PgEngineSubtractShapes(rec->highlight, rec->prev_highlight, difference);
            rec->hooks.draw_hilite_hook(rec, difference);
            PgEngineDisposeShape(difference);
        }
    }
    if (rec->select_count == 0)
        PgEngineDrawCaretWith(rec, kPgCursorShowAfterEdit);
}

// Runs the action of the link under the selection's first record, so it must come after tracking
// has updated the list. Returns 1 when an action ran.
int64_t PgEngineClickLink(rozav_rec* rec, int64_t verb, int64_t modifiers, mem_reference list) {
    if (list == nullptr)
        return 0;
    t_select first{};
    PgEngineGetRecord(rec->select_list, 0, &first);
    link_record link{};
    const int64_t index = PgEngineFindLink(list, first.offset, &link);
    // The last record is the list's end, no link.
    if (index + 1 >= PgEngineGetMemorySize(list) || first.offset < link.begin ||
        first.offset >= link.end || link.action == nullptr)
        return 0;
    // Anything but a mouse up passes bit 1 of the modifiers as the kind: modifiers of 2 give 1,
    // modifiers of 1 give 0.
    const int64_t kind = verb == kPgMouseUp ? kPgLinkMouseUp : (modifiers >> 1) & 1;
    link.action(rec->self, &link, kind);
    return 1;
}

// Mouse down, moves and mouse up arrive as separate calls, and what links them is kept in the
// record: the anchor, the selection list and the flag that holds off keys from down to up. Keys
// still waiting are flushed before anything is read.
int64_t PgEngineTrackClick(mem_reference record, const co_ordinate* window_point, int64_t verb,
                           int64_t modifiers, int64_t caller_data, bool auto_scroll) {
    PgEngineFlushKeys(record);
    PgEngineRecordLock rec(record);
    co_ordinate point = *window_point;
    if (verb == kPgMouseDown) {
        Throttle().mScrolls = 0;
        rec->state_flags |= kPgStateNoKeys;
        // Remembers the caret so that an extending click can start from it; a plain click
        // overwrites the anchor further down.
        if (rec->select_count == 0) {
            t_select caret{};
            PgEngineGetRecord(rec->select_list, 0, &caret);
            rec->anchor_offset = caret.offset;
        }
        rec->pending_caret = -1;
    }
    PreparePort(rec.Get());
    // The caret, or the end of the last pair: a count of 2 reads record 3. Its flag tells whether
    // the drag under way belongs to a control.
    t_select last{};
    PgEngineGetRecord(rec->select_list, rec->select_count == 0 ? 0 : rec->select_count * 2 - 1,
                      &last);
    bool control = (last.flags & kPgSelectTracksMouse) != 0;
    int64_t result = 0;
    if (verb == kPgMouseUp) {
        if (control)
            result = PgEngineTrackControl(rec.Get(), &last, &point, caller_data, modifiers, verb);
        // Repeats until no empty pair is reported.
        int64_t dropped = 0;
        while (PgEngineDropEmptyPair(rec.Get(), &dropped) != 0) {
        }
        {
            PgEngineLocked<t_select> selection(rec->select_list);
            // Puts pairs left backward by the drag in order, so 15 to 3 becomes 3 to 15.
            for (int64_t i = 0; i < rec->select_count; ++i)
                if (selection[i * 2 + 1].offset < selection[i * 2].offset)
                    std::swap(selection[i * 2], selection[i * 2 + 1]);
        }
        if (rec->select_count == 0) {
            PgEngineUpdateInsertStyle(rec.Get());
            rec->cached_caret_point = {};
        }
        rec->state_flags &= ~kPgStateNoKeys;
    } else {
        // Scrolling comes before the conversion, because it may change both the point and how the
        // window maps to the document.
        if (verb == kPgMouseMoved && auto_scroll && !control)
            AutoScroll(rec.Get(), &point);
        co_ordinate document;
        PgEngineWindowToDocument(rec.Get(), &point, nullptr, &document);
        t_select found{};
        const int64_t word_flag = modifiers & (0x0100 | kPgSelectControlBounds);
        if (rec->hooks.point_to_select_hook)
            rec->hooks.point_to_select_hook(rec.Get(), &document, word_flag, &found);
        rec->cached_caret_point = {};
        // In a style of this class a click anywhere takes the whole run, by adding the unit bit to
        // the caller's modifiers.
        if (found.offset < rec->text_size &&
            (ClassBitsAt(rec.Get(), found.offset) & kPgClassSelectsWholeRun))
            modifiers |= kPgSelectStyleRuns;
        if (verb == kPgMouseDown) {
            PgEngineAnchorMarginRect(rec.Get(), found.offset, &rec->anchor_margin_rect);
            rec->attributes |= kPgAttrChanged;
            // A press decides anew whether a control is involved; a move keeps the answer read
            // from the list.
            control = (found.flags & kPgSelectTracksMouse) != 0;
        } else {
            PgEngineClickPastParagraphEnd(rec.Get(), &found, document.v, document.h);
            PgEngineAnchorMarginRect(rec.Get(), rec->anchor_offset, &rec->anchor_margin_rect);
        }
        if (control)
            result = PgEngineTrackControl(rec.Get(), &found, &point, caller_data, modifiers, verb);
        // A nonzero result means the control took the event, and the selection is left alone.
        if (result == 0) {
            const bool extend = verb == kPgMouseMoved || (modifiers & kPgSelectExtend);
            // A caret still pending is set first, so the extension starts from it.
            if (extend && rec->pending_caret >= 0) {
                PgEngineSetSelection(record, rec->pending_caret, rec->pending_caret, 0, true);
                rec->pending_caret = -1;
            }
            PgEngineTrackSelection(rec.Get(), &found, modifiers, extend);
            // Only a click that does not extend moves the anchor, so the moves of a drag keep
            // extending from the same place.
            if (!extend)
                rec->anchor_offset = found.offset;
        }
    }
    if (rec->hooks.drag_select_hook)
        rec->hooks.drag_select_hook(rec.Get(), &point, verb, modifiers);
    ReleasePort(rec.Get());
    if (result == 0 && verb != kPgMouseMoved) {
        // Both lists are tried before the results are compared, so a source and a target at the
        // same offset both act; the source's result wins.
        const int64_t sources = PgEngineClickLink(rec.Get(), verb, modifiers, rec->link_sources);
        const int64_t targets = PgEngineClickLink(rec.Get(), verb, modifiers, rec->link_targets);
        result = sources != 0 ? sources : targets;
    }
    if (rec->hooks.select_change_hook) {
        int64_t first = 0;
        int64_t second = 0;
        PgEngineGetSelection(record, &first, &second, nullptr, nullptr);
        rec->hooks.select_change_hook(rec.Get(), modifiers, first, second);
    }
    return result;
}
