/*
 * Turns scroll requests into a new scroll position, keeps that position within the document, and
 * tells the view how far it moved. Verbs and pixel amounts become signed distances, where a
 * positive amount moves back toward the start. PgEngineScrollCore rounds and clamps them and
 * stores the position, then PgEngineScrollDisplay notifies the view and brings back the caret. The
 * previous position in the record is shared state: callers set it before the core runs, because
 * the reported shift is the difference between the two.
 */
#include "engine/display/PgEngineScroll.h"

#include "engine/blocks/PgEngineAreas.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"

#include <algorithm>

namespace {

// With this page flag set, a scroll moves the insertion point to whatever text now lies at the
// caret's old place in the window.
constexpr uint64_t kPgPageKeepCaret = 0x400;
// Either attribute is enough to leave the caret alone during a scroll.
constexpr uint64_t kInactive = kPgAttrHighlightInactive | kPgAttrCaretInactive;
// The distance used for a line step when no line is found at the edge, so that the step still
// moves.
constexpr int64_t kNoRunLine = 16;

rectangle Visible(rozav_rec* rec) {
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    return visible;
}

// The visible rectangle in document units: the port's scale undone unless drawing is scaled.
rectangle UnscaledVisible(rozav_rec* rec) {
    rectangle visible = Visible(rec);
    if (!(rec->attributes & kPgAttrScaledDrawing)) {
        const scale_factor inverse{rec->port.scale.origin, -rec->port.scale.scale};
        PgEngineScaleRect(&inverse, nullptr, &visible);
    }
    return visible;
}

// Clears the low bits, which rounds a maximum down to a granule: with a mask of -8, 29 becomes 24.
int64_t Masked(int64_t value, int64_t mask) {
    return value & mask;
}

// Rounds an amount's magnitude up to the next granule, keeping its sign.
int64_t RoundToGranule(int64_t amount, int64_t mask) {
    const int64_t magnitude = amount < 0 ? -amount : amount;
    int64_t rounded = magnitude;
    // With a mask of -8 the granule is 8: 13 becomes (13 + 7) & -8 = 16, and -13 becomes -16. A
    // value already on a granule, such as 16, stays as it is.
    if (magnitude & ~mask)
        rounded = (magnitude + ~mask) & mask;
    return amount < 0 ? -rounded : rounded;
}

// The verb's size picks the distance and its sign the direction, positive being toward the left
// edge. Verbs 3 and 4 go to the start and the end and ignore the sign. Any other verb gives 0.
int64_t HorizontalAmount(rozav_rec* rec, int64_t verb) {
    const rectangle visible = UnscaledVisible(rec);
    int64_t max_h = 0;
    PgEngineGetMaxScroll(rec, &max_h, nullptr);
    const int64_t direction = verb < 0 ? -1 : 1;
    switch (verb < 0 ? -verb : verb) {
    case 1: {
        int64_t unit = rec->scroll_units[0];
        // Without a set unit, a step is an eighth of the visible width, so 400 gives 50. The floor
        // of 1 keeps a very narrow view scrollable.
        if (unit == 0) {
            const int64_t width = Visible(rec).right - Visible(rec).left;
            unit = width <= 7 ? 1 : std::max<int64_t>(1, width / 8);
        }
        return unit * direction;
    }
    case 2:
        return (visible.right - visible.left) * direction;
    case 3:
        // Subtracting the whole current scroll lands at 0.
        return rec->scroll.h;
    case 4:
        // This asks for at least as much as is left to scroll, and PgEngineScrollCore cuts it back
        // to the maximum.
        return -max_h;
    default:
        return 0;
    }
}

// Positive verbs look at the top edge and move up, negative ones look at the bottom edge and move
// down. Unlike the horizontal case, -3 and -4 are not accepted and give 0.
int64_t VerticalAmount(rozav_rec* rec, int64_t verb) {
    const rectangle visible = UnscaledVisible(rec);
    int64_t max_v = 0;
    PgEngineGetMaxScroll(rec, nullptr, &max_v);
    switch (verb) {
    case 1:
    case -1: {
        if (rec->scroll_units[1] != 0)
            return rec->scroll_units[1] * verb;
        // A line step goes just far enough to show the nearest cut or hidden line whole, so steps
        // follow the real line heights.
        const int64_t distance = PgEngineEdgeLineDistance(rec, verb < 0, false);
        const int64_t line = distance != 0 ? distance : kNoRunLine;
        return verb > 0 ? line : -line;
    }
    case 2:
    case -2: {
        // A page step is shortened by the visible part of a line that is more than half shown at
        // the edge, so that line appears again in full. In a view 600 high with 14 of a line's 20
        // units showing at the bottom, the step is 586 and the line lands at the top.
        const int64_t page =
            visible.bottom - visible.top - PgEngineEdgeLineDistance(rec, verb < 0, true);
        return verb > 0 ? page : -page;
    }
    case 3:
        return rec->scroll.v;
    case 4:
        return -max_v;
    default:
        return 0;
    }
}

// Remembers the old position first, since the shift reported to the view is measured from it. A
// move that reaches or passes the maximum is marked exact, which skips the rounding to granules
// and leaves the clamping to PgEngineScrollCore.
void ScrollBy(rozav_rec* rec, int64_t h, int64_t v, bool notify, int64_t draw_mode) {
    rec->prev_scroll = rec->scroll;
    int64_t max_h = 0;
    int64_t max_v = 0;
    PgEngineGetMaxScroll(rec, &max_h, &max_v);
    const bool h_exact = rec->scroll.h - h >= max_h;
    const bool v_exact = rec->scroll.v - v >= max_v;
    PgEngineScrollCore(rec, &h, &v, h_exact, v_exact, notify, draw_mode);
}

// After scrolling, the caret stays where it stood in the window when the record asks for it,
// and is shown again.
void KeepCaretAfterScroll(rozav_rec* rec) {
    if (rec->select_count != 0 || (rec->attributes & kInactive))
        return;
    if (rec->page_settings.page_flags & kPgPageKeepCaret) {
        const rectangle visible = Visible(rec);
        for (int attempt = 0; attempt < 3; ++attempt) {
            // The stored offset is relative to the window, so adding the visible corner and the
            // new scroll gives the document point that now lies under the old caret place.
            const co_ordinate point{rec->caret_window_offset.v + visible.top + rec->draw_scroll.v,
                                    rec->caret_window_offset.h + visible.left + rec->draw_scroll.h};
            t_select found{};
            if (rec->hooks.point_to_select_hook)
                rec->hooks.point_to_select_hook(rec, &point, 0, &found);
            {
                PgEngineLocked<t_select> selection(rec->select_list);
                // Both ends get the same place, which keeps the selection an insertion point. The
                // inner scope releases the lock before the caret rectangle is worked out.
                selection[0] = selection[1] = found;
            }
            rec->cached_caret_point = {rec->caret_window_offset.v + visible.top,
                                       rec->caret_window_offset.h + visible.left};
            rectangle caret;
            PgEngineCaretRect(rec->self, -1, &caret);
            const int64_t top = caret.top - 2;
            const int64_t bottom = caret.bottom + 2;
            // A caret that sticks out of the view has its offset moved inward and the lookup is
            // repeated, at most three times in all. With the view's top at 0 and the caret's at
            // -5, the offset grows by 8, which aims the next try 3 units inside.
            if (top < visible.top)
                rec->caret_window_offset.v += visible.top - caret.top + 3;
            else if (bottom > visible.bottom)
                rec->caret_window_offset.v -= bottom - visible.bottom - 1;
            else
                break;
        }
    }
    PgEngineDrawCaretWith(rec, kPgCursorShow);
}

} // namespace

// The maximum is how far the document, plus the extra room in scroll_units, reaches past the
// visible edge. It is never below 0 and is rounded down to a granule. An extent of 1000, extra
// room of 50, a visible bottom of 600 and a mask of -8 give 450, then 448. Either result pointer
// may be null.
void PgEngineGetMaxScroll(rozav_rec* rec, int64_t* h, int64_t* v) {
    rectangle visible = Visible(rec);
    if (!(rec->attributes & kPgAttrScaledDrawing)) {
        const scale_factor inverse{rec->port.scale.origin, -rec->port.scale.scale};
        PgEngineScaleRect(&inverse, nullptr, &visible);
    }
    rectangle extent;
    PgEngineGetDocumentExtent(rec, &extent);
    const int64_t max_v =
        std::max<int64_t>(0, extent.bottom + rec->scroll_units[3] - visible.bottom);
    const int64_t max_h = std::max<int64_t>(0, extent.right + rec->scroll_units[2] - visible.right);
    if (h)
        *h = Masked(max_h, rec->scroll_masks[0]);
    if (v)
        *v = Masked(max_v, rec->scroll_masks[1]);
}

void PgEngineGetMaxScroll(mem_reference record, int64_t* h, int64_t* v) {
    PgEngineRecordLock rec(record);
    PgEngineGetMaxScroll(rec.Get(), h, v);
}

// Finds the smallest distance from the top or bottom edge that matters to a line there, or 0 if
// none qualifies. By default it is the scroll needed to show that line whole. With half_line it is
// the part already showing, counted only when that is more than half the line. For a bottom edge
// at 600 and a line from 586 to 606, the answers are 6 and 14.
int64_t PgEngineEdgeLineDistance(rozav_rec* rec, bool bottom, bool half_line) {
    rectangle visible = Visible(rec);
    PgEngineOffsetRect(&visible, rec->draw_scroll.h, rec->draw_scroll.v);
    const int64_t edge = bottom ? visible.bottom : visible.top;
    const int64_t eighth = (visible.bottom - visible.top) / 8;
    int64_t best = 0;
    bool found = false;
    const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
    for (int64_t b = 0; b < count; ++b) {
        text_block block;
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            // Blocks that do not come near the edge are passed over, which saves laying them out.
            if (blocks[b].bounds.bottom < edge - 1 || blocks[b].bounds.top > edge + 2)
                continue;
            PgEngineLayOutBlock(rec, &blocks[b], nullptr, 0);
            // The block is copied after the layout, so that its lines reference is the current
            // one, and the lock on the blocks ends before the lines are locked.
            block = blocks[b];
        }
        PgEngineLocked<point_start> lines(block.lines);
        for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
            const rectangle& run = lines[i].bounds;
            int64_t distance = -1;
            if (bottom) {
                // Lines that end at or above the edge are already whole. One that starts more than
                // an eighth of the view above it is too tall to step by.
                if (run.top < edge - eighth || run.bottom <= edge)
                    continue;
                if (!half_line)
                    distance = run.bottom - edge;
                else if (edge - run.top > (run.bottom - run.top) / 2)
                    distance = edge - run.top;
            } else {
                // The mirror case for the top edge: a line that starts at or below it is skipped,
                // as is one reaching more than an eighth of the view below it.
                if (run.bottom > edge + eighth || run.top >= edge)
                    continue;
                if (!half_line)
                    distance = edge - run.top;
                else if (run.bottom - edge > (run.bottom - run.top) / 2)
                    distance = run.bottom - edge;
            }
            // A distance of -1 marks a line that failed the half test, so only positive values
            // compete.
            if (distance > 0 && (!found || distance < best)) {
                best = distance;
                found = true;
            }
        }
    }
    return found ? best : 0;
}

// Moves the scroll position and writes back through h and v the amounts really moved, which
// callers use to see whether anything happened. The caller must have set prev_scroll already,
// because it is not set here.
void PgEngineScrollCore(rozav_rec* rec, int64_t* h, int64_t* v, bool h_exact, bool v_exact,
                        bool notify, int64_t draw_mode) {
    int64_t max_h = 0;
    int64_t max_v = 0;
    PgEngineGetMaxScroll(rec, &max_h, &max_v);
    if (!h_exact)
        *h = RoundToGranule(*h, rec->scroll_masks[0]);
    if (!v_exact)
        *v = RoundToGranule(*v, rec->scroll_masks[1]);
    // Clamps the target and corrects the amount to match. From 30, an amount of 50 would reach
    // -20, so it becomes 30 and the position 0. With a maximum of 90, an amount of -100 becomes
    // -60 and the position 90.
    const auto move = [](int64_t old, int64_t* amount, int64_t maximum) {
        const int64_t target = old - *amount;
        if (target < 0) {
            *amount = old;
            return int64_t(0);
        }
        if (target > maximum) {
            *amount = old - maximum;
            return maximum;
        }
        return target;
    };
    const int64_t new_h = move(rec->scroll.h, h, max_h);
    const int64_t new_v = move(rec->scroll.v, v, max_v);
    // Leaving here keeps the caret, the changed attribute and the view untouched when the position
    // is already at its limit.
    if (*h == 0 && *v == 0)
        return;
    if (rec->select_count == 0 && !(rec->attributes & kInactive)) {
        if (rec->hooks.port_hook)
            rec->hooks.port_hook(rec, 0, &rec->port, 0);
        if (rec->page_settings.page_flags & kPgPageKeepCaret) {
            // An h of 0 in the cached point counts as not recorded, so the caret's point is
            // recorded before it is used.
            if (rec->cached_caret_point.h == 0)
                PgEngineDrawCaretWith(rec, kPgCursorRecordPoint);
            const rectangle visible = Visible(rec);
            // The caret's place within the window is taken before the position changes.
            // KeepCaretAfterScroll uses it to find the text at the same place.
            rec->caret_window_offset = {rec->cached_caret_point.v - visible.top,
                                        rec->cached_caret_point.h - visible.left};
        }
        // The caret is hidden while the old scroll still holds, since hiding it later would act at
        // the wrong place and leave its image behind.
        if (rec->attributes & kPgAttrCaretShown)
            PgEngineDrawCaretWith(rec, kPgCursorHide);
        if (rec->hooks.port_hook)
            rec->hooks.port_hook(rec, 1, &rec->port, 0);
    }
    rec->attributes |= kPgAttrChanged;
    rec->scroll = {new_v, new_h};
    // With the ignore attribute set, the logical position moves but drawing keeps its own scroll.
    if (!(rec->attributes & kPgAttrIgnoreScroll))
        rec->draw_scroll = rec->scroll;
    PgEngineScrollDisplay(rec, notify, draw_mode);
}

void PgEngineScrollDisplay(rozav_rec* rec, bool notify, int64_t draw_mode) {
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, &rec->port, 0);
    // Outside a drawing pass the mode drops to 0, so the view is still notified but the caret is
    // not drawn.
    if (!(rec->state_flags & kPgStateActive))
        draw_mode = 0;
    co_ordinate before = rec->prev_scroll;
    co_ordinate after = rec->scroll;
    const scale_factor scale{rec->port.scale.origin, rec->port.scale.scale};
    // Each position is scaled before the difference is taken, so the shift matches where the two
    // positions really fall after rounding. Unscaled, going from 100 to 140 gives a dv of -40.
    PgEngineScalePoint(&scale, nullptr, &before);
    PgEngineScalePoint(&scale, nullptr, &after);
    const int64_t dv = before.v - after.v;
    const int64_t dh = before.h - after.h;
    if ((dv != 0 || dh != 0) && notify && rec->hooks.scroll_notify_hook) {
        // This platform moves no pixels: the view draws itself again when the position
        // changes, so no strip is left to redraw here.
        if (dv != 0) {
            // Each axis that moved gets a call with its shift and then one with zeros.
            rec->hooks.scroll_notify_hook(rec, 1, 0, dv);
            rec->hooks.scroll_notify_hook(rec, 1, 0, 0);
        }
        if (dh != 0) {
            rec->hooks.scroll_notify_hook(rec, 0, dh, 0);
            rec->hooks.scroll_notify_hook(rec, 0, 0, 0);
        }
    }
    rec->port.port_changes |= kPgPortVisibleArea;
    if (draw_mode != 0 && rec->select_count == 0)
        KeepCaretAfterScroll(rec);
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}

// Both distances are measured before anything moves, so the vertical step does not depend on the
// horizontal one.
void PgEngineScrollByVerbs(mem_reference record, int64_t h_verb, int64_t v_verb,
                           int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const int64_t h = HorizontalAmount(rec.Get(), h_verb);
    const int64_t v = VerticalAmount(rec.Get(), v_verb);
    ScrollBy(rec.Get(), h, v, true, draw_mode == 1 ? 9 : draw_mode);
}

// Carries out the scroll silently, with no notice and mode 0, reads how far it went and then takes
// it back unless keep is set. The results have the sign of scroll amounts: positive means toward
// the start.
void PgEngineMeasureScrollByVerbs(mem_reference record, int64_t h_verb, int64_t v_verb, bool keep,
                                  bool move_visible, int64_t* h_moved, int64_t* v_moved) {
    PgEngineRecordLock rec(record);
    const co_ordinate scroll = rec->scroll;
    const co_ordinate prev = rec->prev_scroll;
    const co_ordinate drawn = rec->draw_scroll;
    const uint64_t attributes = rec->attributes;
    const int64_t h = HorizontalAmount(rec.Get(), h_verb);
    const int64_t v = VerticalAmount(rec.Get(), v_verb);
    ScrollBy(rec.Get(), h, v, false, 0);
    if (h_moved)
        *h_moved = rec->prev_scroll.h - rec->scroll.h;
    if (v_moved)
        *v_moved = rec->prev_scroll.v - rec->scroll.v;
    if (move_visible)
        PgEngineMoveVisArea(rec.Get(), nullptr, nullptr);
    // The drawing scroll is put back even when the new position is kept, so what is on screen
    // still matches how it was drawn.
    rec->draw_scroll = drawn;
    if (!keep) {
        rec->scroll = scroll;
        rec->prev_scroll = prev;
        // Undoes the changed attribute that the trial scroll has set.
        rec->attributes = attributes;
    }
}

void PgEngineScrollByPixels(mem_reference record, int64_t h, int64_t v, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    ScrollBy(rec.Get(), h, v, true, draw_mode == 1 ? 9 : draw_mode);
}

rectangle PgEngineUnscaledVisible(mem_reference record) {
    PgEngineRecordLock rec(record);
    return UnscaledVisible(rec.Get());
}

// Scrolls just far enough to bring the caret at the offset into view, with the margins where they
// fit, and tells whether the position changed. With line_align a second move then shows the line
// at the edge whole.
bool PgEngineScrollToOffset(mem_reference record, int64_t offset, int64_t h_margin,
                            int64_t v_margin, bool line_align, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const uint64_t keep_caret = rec->page_settings.page_flags & kPgPageKeepCaret;
    // While this flag is on, a scroll would move the insertion point to the text under the old
    // caret place. It is switched off for the moves here and put back before returning.
    rec->page_settings.page_flags &= ~kPgPageKeepCaret;
    rec->prev_scroll = rec->scroll;
    rectangle caret;
    PgEngineCaretRect(record, offset, &caret);
    --caret.left;
    ++caret.right;
    const rectangle visible = UnscaledVisible(rec.Get());
    const int64_t visible_height = visible.bottom - visible.top;
    const int64_t caret_height = caret.bottom - caret.top;
    if (visible_height < caret_height) {
        // A caret taller than the view cannot fit, so its middle is aimed for. In a view 40 high,
        // a caret from 100 to 160 is treated as a point at 130.
        caret.top = caret.bottom = caret.top + caret_height / 2;
        v_margin = 0;
        line_align = false;
    } else if (caret_height * 4 > visible_height) {
        v_margin = 0;
        line_align = false;
    }
    int64_t v = 0;
    int64_t h = 0;
    if (!(rec->state_flags & kPgStateNoVerticalScroll)) {
        // A margin that would take more than a third of the height is dropped altogether, while
        // the horizontal one is only cut to half the width.
        if (v_margin * 3 > visible_height)
            v_margin = 0;
        // With the visible bottom at 600, a caret bottom at 650 and a margin of 20, v is -70. The
        // scroll grows by 70 and the caret ends 20 above the edge.
        if (caret.bottom > visible.bottom)
            v = visible.bottom - v_margin - caret.bottom;
        else if (caret.top < visible.top)
            v = v_margin + visible.top - caret.top;
    }
    if (!(rec->state_flags & kPgStateNoHorizontalScroll)) {
        h_margin = std::min(h_margin, (visible.right - visible.left) / 2);
        if (caret.right > visible.right)
            h = visible.right - h_margin - caret.right;
        else if (caret.left < visible.left)
            h = h_margin + visible.left - caret.left;
    }
    bool moved = false;
    if (v != 0 || h != 0) {
        int64_t max_h = 0;
        int64_t max_v = 0;
        PgEngineGetMaxScroll(rec.Get(), &max_h, &max_v);
        PgEngineScrollCore(rec.Get(), &h, &v, rec->scroll.h - h >= max_h,
                           rec->scroll.v - v >= max_v, true, draw_mode);
        moved = h != 0 || v != 0;
        // The recorded point belongs to the old position. Clearing it makes the next scroll record
        // it afresh.
        rec->cached_caret_point = {};
        // The first move has been reported already, so the second must be measured from here or
        // its notice would include both.
        rec->prev_scroll = rec->scroll;
        if (line_align && v != 0) {
            // The second move continues in the direction of the first: down to finish the line at
            // the bottom edge, or up to finish the one at the top. Only the upward case falls back
            // to a fixed step when no line is found.
            int64_t more = v < 0 ? -PgEngineEdgeLineDistance(rec.Get(), true, false)
                                 : PgEngineEdgeLineDistance(rec.Get(), false, false);
            if (v > 0 && more == 0)
                more = kNoRunLine;
            int64_t none = 0;
            PgEngineScrollCore(rec.Get(), &none, &more, false, false, true, draw_mode);
        }
    }
    rec->page_settings.page_flags |= keep_caret;
    return moved;
}

// Pulls the position back when the document has become shorter or narrower than the scroll allows.
// The bounds are updated first, since the maximum depends on them. Mode 0 corrects the position
// without telling the view.
bool PgEngineClampScrollPosition(mem_reference record, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    rec->prev_scroll = rec->scroll;
    PgEngineUpdateDocBounds(rec.Get());
    int64_t max_h = 0;
    int64_t max_v = 0;
    PgEngineGetMaxScroll(rec.Get(), &max_h, &max_v);
    bool moved = false;
    const int64_t mode = draw_mode == 1 ? 9 : draw_mode;
    if (rec->scroll.v > max_v) {
        rec->scroll.v = max_v;
        if (!(rec->attributes & kPgAttrIgnoreScroll))
            rec->draw_scroll.v = max_v;
        moved = true;
        if (mode != 0)
            PgEngineScrollDisplay(rec.Get(), true, mode);
    }
    if (rec->scroll.h > max_h) {
        rec->scroll.h = max_h;
        if (!(rec->attributes & kPgAttrIgnoreScroll))
            rec->draw_scroll.h = max_h;
        moved = true;
        if (mode != 0)
            PgEngineScrollDisplay(rec.Get(), true, mode);
    }
    return moved;
}

// Redraws the bands that a shift of h and v uncovers. A positive amount uncovers the left or top
// side, a negative one the right or bottom: with a visible area from 0 to 600, a v of -40 gives
// the band from 560 to 600.
void PgEngineRedrawScrollStrips(mem_reference record, int64_t h, int64_t v,
                                const co_ordinate* moved_origin, const co_ordinate* target,
                                int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    // The visible area has to move first, because the strips are cut from its edges.
    if (target)
        PgEngineMoveVisArea(rec.Get(), moved_origin, target);
    const rectangle visible = Visible(rec.Get());
    mem_reference strips = PgEngineNewShape(rec->globals->mem_globals, nullptr);
    if (h > 0) {
        const rectangle strip{visible.top, visible.left, visible.bottom, visible.left + h};
        PgEngineAddRectToShape(strips, &strip);
    } else if (h < 0) {
        const rectangle strip{visible.top, visible.right + h, visible.bottom, visible.right};
        PgEngineAddRectToShape(strips, &strip);
    }
    if (v > 0) {
        const rectangle strip{visible.top, visible.left, visible.top + v, visible.right};
        PgEngineAddRectToShape(strips, &strip);
    } else if (v < 0) {
        const rectangle strip{visible.bottom + v, visible.left, visible.bottom, visible.right};
        PgEngineAddRectToShape(strips, &strip);
    }
    if (!PgEngineIsShapeEmpty(strips) && draw_mode != 0) {
        if (!PgEngineSameRgb(&rec->bk_color, &rec->globals->default_text_color))
            PgEngineDrawPages(rec.Get(), nullptr, nullptr, strips, -32, nullptr);
        if (rec->hooks.post_scroll_hook)
            rec->hooks.post_scroll_hook(rec.Get(), strips, &rec->scroll, 0);
        const int64_t mode = draw_mode == 1 ? 3 : draw_mode;
        // Text is updated first and the page frames are drawn after it, both limited to the
        // strips. The hook brackets this with 0 before and 1 after.
        PgEngineUpdateDisplay(rec.Get(), nullptr, 0, -1, strips, nullptr, mode, true);
        PgEngineDrawPages(rec.Get(), nullptr, nullptr, strips, mode, nullptr);
        if (rec->hooks.post_scroll_hook)
            rec->hooks.post_scroll_hook(rec.Get(), strips, &rec->scroll, 1);
    }
    PgEngineDisposeShape(strips);
    if (rec->select_count == 0 && draw_mode != 0)
        KeepCaretAfterScroll(rec.Get());
}

void PgEngineDefaultAutoScroll(rozav_rec* rec, int64_t h_verb, int64_t v_verb, co_ordinate* point,
                               int64_t draw_mode) {
    const int64_t h = HorizontalAmount(rec, h_verb);
    const int64_t v = VerticalAmount(rec, v_verb);
    ScrollBy(rec, h, v, true, draw_mode == 1 ? 9 : draw_mode);
    // When drawing ignores the scroll, the drawing scroll stays put, so the point has to carry the
    // change itself. A scroll from 100 to 120 adds 20 to it.
    if (point && (rec->attributes & kPgAttrIgnoreScroll)) {
        point->v += rec->scroll.v - rec->prev_scroll.v;
        point->h += rec->scroll.h - rec->prev_scroll.h;
    }
}
