/*
 * Draws and takes down the caret and the selection highlight of a record, and keeps the flags and
 * the shape that tell what is shown. With a select_count above 0, PgEngineRefreshHilite rebuilds
 * the highlight shape through the region hook when it is out of date, and the draw hook paints it.
 * With a count of 0 the cursor hook is called instead, and its default inverts a thin rectangle
 * and notes the result in kPgAttrCaretShown. Inverting twice restores the pixels, so that
 * attribute has to agree with the screen before each call. Direct drawing is bracketed by
 * port_hook calls with 0 and 1.
 */
#include "engine/display/PgEngineSelectionDisplay.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSClock.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/device/PgEngineDrawingColors.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <vector>

namespace {

// Either bit alone is enough to keep the caret from being drawn and to make
// PgEngineSetActiveStates count the record as inactive.
constexpr uint64_t kInactive = kPgAttrHighlightInactive | kPgAttrCaretInactive;
// In the sixtieths of a second that Ticks returns, so a little under 0.6 seconds.
constexpr int64_t kBlinkTicks = 34;

PgEngineDrawingColors& DrawingColors() {
    return QSAbstractSingleton<PgEngineDrawingColors>::The();
}

// The multiplication comes first so that parts of a second survive the division: at 1000 clock
// ticks a second, a clock of 500 gives 30, where dividing first would give 0.
int64_t Ticks() {
    return int64_t(QSClock() * 60 / kQSClockTicksPerSecond);
}

bool Active(const rozav_rec* rec) {
    return (rec->state_flags & kPgStateActive) != 0;
}

// The style a caret at the offset takes its height from: the one before it, passing over
// hidden text.
const style_info* CaretStyle(rozav_rec* rec, int64_t offset, style_walk* walk) {
    PgEngineWalkTo(walk, std::max<int64_t>(0, offset - 1));
    // Each step jumps to the character before the hidden run. With a hidden run starting at 10 and
    // the caret at 14, the walk goes to 13 and then to 9. A run at offset 0 ends the loop even
    // when it is hidden, as nothing lies before it.
    while (PgEngineIsHiddenStyle(rec, walk->cur_style) && walk->style_run->offset > 0)
        PgEngineWalkTo(walk, walk->style_run->offset - 1);
    return walk->cur_style;
}

// The line of a located point: its rectangle (the union of its records) and its page
// rectangle's left and right.
struct PlacedLine {
    rectangle bounds;
    rectangle page;
    int64_t block_index;
    int64_t first_record;
};

PlacedLine LineOf(rozav_rec* rec, const pg_run_place& place) {
    PlacedLine line{};
    text_block block;
    PgEngineGetRecord(rec->text_blocks, place.block_index, &block);
    // Goes in as the record the point lies in and comes back as the first record of its line, so
    // two points on one line get equal first_record values. PgEngineDefaultHiliteRegion relies on
    // that to tell a one-line range from a longer one.
    int64_t first = place.run_index;
    int64_t start = 0;
    int64_t end = 0;
    const int64_t runs = PgEngineLineRuns(rec, &block, &first, &start, &end);
    PgEngineLocked<point_start> records(block.lines);
    line.bounds = records[first].bounds;
    for (int64_t i = first + 1; i < first + runs; ++i)
        PgEngineUnionRect(&line.bounds, &records[i].bounds, &line.bounds);
    PgEngineGetPageRect(rec, rec->page_area, records[first].page_rect_index, &line.page);
    line.block_index = place.block_index;
    line.first_record = first;
    return line;
}

// Left and right may come in either order, as the later offset of a range can lie further left
// than the earlier one. Empty rectangles are dropped, so a caller that wants a mark of no width
// has to widen it first.
void AddRect(mem_reference shape, int64_t top, int64_t left, int64_t bottom, int64_t right) {
    if (right < left)
        std::swap(left, right);
    const rectangle rect{top, left, bottom, right};
    if (!PgEngineIsEmptyRect(&rect))
        PgEngineAddRectToShape(shape, &rect);
}

// The full lines after the first line and before the last, each across its page rectangle.
void AddLinesBetween(rozav_rec* rec, const PlacedLine& first, const PlacedLine& last,
                     mem_reference shape) {
    for (int64_t b = first.block_index; b <= last.block_index; ++b) {
        text_block block;
        PgEngineGetRecord(rec->text_blocks, b, &block);
        PgEngineLocked<point_start> records(block.lines);
        for (int64_t i = 0; i < records.Count() && records[i].flags != kPgRunTerminator; ++i) {
            if (!(records[i].flags & kPgRunStartsLine))
                continue;
            // Record indexes count from 0 in each block, so they are compared only in the block
            // they belong to. With lines starting at records 0, 3 and 5 of one block, a range from
            // the first to the last adds just the line of records 3 and 4.
            if (b == first.block_index && i <= first.first_record)
                continue;
            if (b == last.block_index && i >= last.first_record)
                break;
            rectangle page;
            PgEngineGetPageRect(rec, rec->page_area, records[i].page_rect_index, &page);
            rectangle line = records[i].bounds;
            // A line may be made of several records, and its height is that of their union. The
            // outer loop then passes over the records gathered here because they do not start a
            // line.
            for (int64_t r = i + 1; r < records.Count() && records[r].flags != kPgRunTerminator &&
                                    !(records[r].flags & kPgRunStartsLine);
                 ++r)
                PgEngineUnionRect(&line, &records[r].bounds, &line);
            AddRect(shape, line.top, page.left, line.bottom, page.right);
        }
    }
}

// The limit is 13107 of 65535, and all three channels have to be within it, so a full blue on its
// own does not count as dark.
bool Dark(const color_value& color) {
    constexpr uint16_t kDark = uint16_t(0.2 * 65535);
    return color.red <= kDark && color.green <= kDark && color.blue <= kDark;
}

} // namespace

// The way to the cursor hook that respects the inactive bits and the suppression flag.
// PgEngineToggleSelection and PgEngineSetActiveStates call the hook directly and are not held back
// by either.
void PgEngineDrawCaretWith(rozav_rec* rec, int64_t verb) {
    if (rec->select_count != 0 || (rec->attributes & kInactive) || !rec->hooks.cursor_hook ||
        (rec->state_flags & kPgStateCaretSuppressed))
        return;
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, &rec->port, 0);
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        rec->hooks.cursor_hook(rec, selection.Get(), verb);
    }
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}

// Suppressions can be nested: an inner one finds the flag set, remembers that and leaves it set
// when it ends, so only the outermost clears it. The record is locked just while the flag is
// changed, not for the life of the object.
PgEngineCaretSuppression::PgEngineCaretSuppression(mem_reference record) : mRecord(record) {
    PgEngineRecordLock rec(mRecord);
    mWasSuppressed = (rec->state_flags & kPgStateCaretSuppressed) != 0;
    rec->state_flags |= kPgStateCaretSuppressed;
}

PgEngineCaretSuppression::~PgEngineCaretSuppression() {
    if (mWasSuppressed)
        return;
    PgEngineRecordLock rec(mRecord);
    rec->state_flags &= ~kPgStateCaretSuppressed;
}

void PgEngineDrawCaret(mem_reference record, int64_t verb) {
    PgEngineRecordLock rec(record);
    PgEngineDrawCaretWith(rec.Get(), verb);
}

bool PgEngineIsCaretShown(mem_reference record) {
    return (PgEngineRecordLock(record)->attributes & kPgAttrCaretShown) != 0;
}

bool PgEngineGetCaretRect(mem_reference record, pg_device_rect* rect) {
    PgEngineRecordLock rec(record);
    if (rec->select_count != 0)
        return false;
    PgEngineLocked<t_select> selection(rec->select_list);
    *rect = PgEngineCaretGeometry(rec.Get(), selection.Get());
    return true;
}

// For use after something was painted over the caret. Its pixels are gone, so the attribute is
// cleared without inverting; were it left set, the next show would draw nothing and the next hide
// would invert a caret into view. Rectangles that only share an edge do not overlap.
bool PgEngineForgetCaretWithin(mem_reference record, const pg_device_rect& painted) {
    pg_device_rect caret;
    if (!PgEngineIsCaretShown(record) || !PgEngineGetCaretRect(record, &caret))
        return false;
    if (caret.right <= painted.left || caret.left >= painted.right || caret.bottom <= painted.top ||
        caret.top >= painted.bottom)
        return false;
    PgEngineRecordLock(record)->attributes &= ~kPgAttrCaretShown;
    return true;
}

// A range counts as shown by its mere existence, a caret only by its attribute.
bool PgEngineIsSelectionShown(rozav_rec* rec) {
    return rec->select_count > 0 || (rec->attributes & kPgAttrCaretShown);
}

// Ends are stored in pairs, so with three ranges the last pair is at 4 and 5 and the result is 4.
// A caret uses entry 0.
int64_t PgEngineLastSelectPair(const rozav_rec* rec) {
    return rec->select_count == 0 ? 0 : int64_t(rec->select_count) * 2 - 2;
}

pg_device_rect PgEngineCaretGeometry(rozav_rec* rec, t_select* caret) {
    // A marked caret has to be located first, since its run and caret_h are read below.
    PgEngineLocateIfMarked(rec, caret);
    const pg_run_place place = PgEngineRunOf(rec, caret);
    PgEngineScopedWalk walk(rec, caret->offset, false);
    const style_info* style = CaretStyle(rec, caret->offset, walk.Get());
    // The run's baseline is measured up from its bottom: a bottom of 120 and a baseline of 4 put
    // it at 116, and an ascent of 12 with a descent of 3 makes the caret run from 104 to 119.
    const int64_t baseline = place.run.bounds.bottom - place.run.baseline;
    rectangle page;
    PgEngineGetPageRect(rec, rec->page_area, place.run.page_rect_index, &page);
    const int64_t h = place.run.bounds.left + caret->caret_h;
    // The caret is held within its page rectangle. Should the page end above the baseline, the
    // baseline is the limit instead, so that the part above it remains.
    rectangle line{std::max(baseline - style->ascent, page.top), h,
                   std::min(baseline + style->descent, std::max(page.bottom, baseline)), h + 1};
    if (line.bottom <= line.top)
        line.bottom = line.top + 1;
    return PgEngineDeviceRect(PgEngineDocumentToPort(rec, line));
}

void PgEngineDefaultCursorHook(rozav_rec* rec, t_select* selection, int64_t verb) {
    if (rec->attributes & kPgAttrHideCaret)
        return;
    const bool shown = (rec->attributes & kPgAttrCaretShown) != 0;
    bool draw = false;
    bool now_shown = shown;
    switch (verb) {
    case kPgCursorToggle:
        draw = true;
        now_shown = !shown;
        break;
    // A show verb draws only when the caret is down and a hide verb only when it is up, since a
    // second inversion would undo the first. Repeating either is therefore harmless.
    case kPgCursorShowAfterEdit:
    case kPgCursorShow:
    case kPgCursorShowOnActivation:
        draw = !shown;
        now_shown = true;
        break;
    case kPgCursorHide:
    case kPgCursorHideForRange:
    case kPgCursorHideIfShown:
        draw = shown;
        now_shown = false;
        break;
    // Only notes the caret's top left corner in device coordinates; the drawing, the shown state
    // and the blink time stay as they are.
    case kPgCursorRecordPoint: {
        const pg_device_rect rect = PgEngineCaretGeometry(rec, selection);
        rec->cached_caret_point = {int64_t(rect.top), int64_t(rect.left)};
        return;
    }
    default:
        return;
    }
    // These verbs restart the blink interval, so a caret just shown stays up for a full one. A
    // toggle is not among them, as PgEngineBlinkDue sets the time itself when it reports a blink.
    if (verb == kPgCursorShowAfterEdit || verb == kPgCursorHide || verb == kPgCursorHideForRange ||
        verb == kPgCursorShow || (verb == kPgCursorShowOnActivation && !shown))
        rec->last_blink = Ticks();
    if (draw) {
        if (PgEngineDevice* device = PgEngineDrawingDevice(rec))
            device->InvertRect(PgEngineCaretGeometry(rec, selection));
    }
    if (now_shown)
        rec->attributes |= kPgAttrCaretShown;
    else
        rec->attributes &= ~kPgAttrCaretShown;
}

// The colors live in one shared object, not in a record, so they apply to every record painted by
// PgEngineDefaultDrawHilite. Nothing is redrawn here.
void PgEngineSetHighlightColors(const color_value& fill, const color_value& stroke,
                                double stroke_width) {
    PgEngineDrawingColors& colors = DrawingColors();
    colors.mHighlightFill = fill;
    colors.mHighlightStroke = stroke;
    colors.mHighlightStrokeWidth = stroke_width;
}

void PgEngineGetHighlightColors(color_value* fill, color_value* stroke, double* stroke_width) {
    const PgEngineDrawingColors& colors = DrawingColors();
    *fill = colors.mHighlightFill;
    *stroke = colors.mHighlightStroke;
    *stroke_width = colors.mHighlightStrokeWidth;
}

void PgEngineDefaultDrawHilite(rozav_rec* rec, mem_reference shape) {
    PgEngineDevice* device = PgEngineDrawingDevice(rec);
    if (!Active(rec) || !device || !shape)
        return;
    const bool exclusion = Dark(rec->bk_color);
    const PgEngineDrawingColors& colors = DrawingColors();
    PgEngineLocked<rectangle> rects(shape);
    // Entry 0 is passed over and the rectangles to paint are taken from entry 1 on.
    for (int64_t i = 1; i < rects.Count(); ++i) {
        if (PgEngineIsEmptyRect(&rects[i]))
            continue;
        device->DrawHighlight(PgEngineDeviceRect(PgEngineDocumentToPort(rec, rects[i])),
                              colors.mHighlightFill, colors.mHighlightStroke,
                              colors.mHighlightStrokeWidth, exclusion);
    }
}

void PgEngineDefaultHiliteRegion(rozav_rec* rec, t_select* selections, int64_t pairs,
                                 mem_reference shape) {
    PgEngineSetShapeRect(shape, nullptr);
    for (int64_t pair = 0; pair < pairs; ++pair) {
        t_select* a = &selections[pair * 2];
        t_select* b = &selections[pair * 2 + 1];
        // Only the pointers are exchanged, so the caller's array keeps the order in which its ends
        // were set. Locating does write through them into that array.
        if (b->offset < a->offset)
            std::swap(a, b);
        PgEngineLocateIfMarked(rec, a);
        PgEngineLocateIfMarked(rec, b);
        const pg_run_place first = PgEngineRunOf(rec, a);
        const pg_run_place last = PgEngineRunOf(rec, b);
        const PlacedLine first_line = LineOf(rec, first);
        const PlacedLine last_line = LineOf(rec, last);
        const int64_t from = first.run.bounds.left + a->caret_h;
        const int64_t to = last.run.bounds.left + b->caret_h;
        // A shape selection is one rectangle between its two corners, not text line by line. When
        // both ends have the same horizontal position, say 50, it is widened to 49 and 51, as
        // AddRect would drop it otherwise.
        if (a->flags & kPgSelectShape) {
            AddRect(shape, first_line.bounds.top, from == to ? from - 1 : from,
                    last_line.bounds.bottom, from == to ? to + 1 : to);
            continue;
        }
        if (first_line.block_index == last_line.block_index &&
            first_line.first_record == last_line.first_record) {
            AddRect(shape, first_line.bounds.top, from, first_line.bounds.bottom, to);
            continue;
        }
        // A longer range takes the first line from its start to the page's right edge, the lines
        // between in full, and the last line from the page's left edge to the range's end.
        AddRect(shape, first_line.bounds.top, from, first_line.bounds.bottom,
                first_line.page.right);
        AddLinesBetween(rec, first_line, last_line, shape);
        AddRect(shape, last_line.bounds.top, last_line.page.left, last_line.bounds.bottom, to);
    }
}

void PgEngineRefreshHilite(rozav_rec* rec) {
    if (rec->select_count == 0) {
        PgEngineSetShapeRect(rec->highlight, nullptr);
        return;
    }
    // The shape is built again only when it is empty or when an end of some range is marked, so an
    // unchanged selection costs no more than this check.
    bool marked = PgEngineIsShapeEmpty(rec->highlight);
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        for (int64_t i = 0; i < int64_t(rec->select_count) * 2; ++i)
            marked = marked || (selection[i].flags & kPgSelectRecompute);
    }
    if (!marked)
        return;
    PgEngineLocked<t_select> selection(rec->select_list);
    PgEngineBuildHilite(rec, selection.Get(), rec->select_count, rec->highlight);
}

void PgEngineInvalidateSelection(rozav_rec* rec, bool hide) {
    // The caret has to come down before it is marked: the inversion must hit the pixels it was
    // drawn on, and after marking, its place would be worked out anew. One that is already marked
    // has lost that place and is not inverted.
    if (hide && rec->select_count == 0 && (rec->attributes & kPgAttrCaretShown)) {
        t_select caret{};
        PgEngineGetRecord(rec->select_list, 0, &caret);
        if (!(caret.flags & kPgSelectRecompute))
            PgEngineToggleSelection(rec, true);
    }
    PgEngineMarkSelection(rec);
    rec->attributes |= kPgAttrChanged;
}

bool PgEngineGetHighlightBounds(mem_reference record, rectangle* bounds) {
    PgEngineRecordLock rec(record);
    if (rec->select_count == 0)
        return false;
    PgEngineRefreshHilite(rec.Get());
    rectangle area;
    PgEngineGetShapeBounds(rec->highlight, &area);
    if (PgEngineIsEmptyRect(&area))
        return false;
    *bounds = PgEngineDocumentToPort(rec.Get(), area);
    return true;
}

// With prepare false the port hook is not called, so the caller must have set up the port. A caret
// is taken down by the hook; a highlight is removed by drawing the text below it again.
void PgEngineToggleSelection(rozav_rec* rec, bool prepare) {
    if (prepare && rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 0, &rec->port, 0);
    if (rec->select_count == 0) {
        if (rec->hooks.cursor_hook) {
            PgEngineLocked<t_select> selection(rec->select_list);
            rec->hooks.cursor_hook(rec, selection.Get(), kPgCursorHide);
        }
    } else {
        PgEngineRefreshHilite(rec);
        // The text under the highlight is drawn again while there is no highlight.
        mem_reference area = PgEngineNewShape(rec->globals->mem_globals, nullptr);
        PgEngineCopyMemory(rec->highlight, area);
        // Brings the copy from document to port coordinates, the offset before the scale. With an
        // origin of 20 and a draw scroll of 300, a top of 350 becomes 70.
        PgEngineOffsetShape(area, rec->port.origin.h - rec->draw_scroll.h,
                            rec->port.origin.v - rec->draw_scroll.v);
        const scale_factor scale{rec->scale_origin, rec->scale};
        PgEngineScaleShape(area, &scale);
        const uint16_t ranges = rec->select_count;
        // While the text is drawn the record has to look as if nothing were selected: no ranges,
        // an empty highlight and no caret shown. The caret bit is cleared too because a count of 0
        // means a caret. The real highlight is set aside, not freed, and put back afterwards.
        mem_reference highlight = rec->highlight;
        rec->highlight = PgEngineNewShape(rec->globals->mem_globals, nullptr);
        rec->select_count = 0;
        const uint64_t shown = rec->attributes & kPgAttrCaretShown;
        rec->attributes &= ~kPgAttrCaretShown;
        PgEngineDisplay(rec, nullptr, 0, -1, area, nullptr, 5, false);
        // Only the caret bit is restored, so other attributes changed during the drawing keep
        // their new values.
        rec->attributes = (rec->attributes & ~kPgAttrCaretShown) | shown;
        rec->select_count = ranges;
        PgEngineDisposeShape(rec->highlight);
        rec->highlight = highlight;
        PgEngineDisposeShape(area);
    }
    if (prepare && rec->hooks.port_hook)
        rec->hooks.port_hook(rec, 1, &rec->port, 0);
}

void PgEngineHideSelection(rozav_rec* rec, bool flag) {
    if (flag && PgEngineIsSelectionShown(rec))
        PgEngineToggleSelection(rec, true);
}

void PgEngineShowSelection(rozav_rec* rec, int64_t verb) {
    if (!Active(rec))
        return;
    if (rec->select_count > 0) {
        PgEngineRefreshHilite(rec);
        // An inactive highlight is drawn all the same: a range found or checked from another
        // window stays in sight. Only the caret goes with the activity.
        if (rec->hooks.draw_hilite_hook)
            rec->hooks.draw_hilite_hook(rec, rec->highlight);
        PgEngineDrawCaretWith(rec, kPgCursorHideForRange);
        return;
    }
    if (verb == kPgCursorHideIfShown)
        PgEngineDrawCaretWith(rec, kPgCursorShow);
    PgEngineDrawCaretWith(rec, verb);
}

void PgEngineSetActiveStates(mem_reference record, int64_t highlight, int64_t caret, bool draw) {
    PgEngineRecordLock rec(record);
    const bool was_active = !(rec->attributes & kInactive);
    // State 1 clears the inactive bit and 2 sets it; any other value leaves that part as it was,
    // so a caller can change one without knowing the other.
    const auto apply = [&](int64_t state, uint64_t bit) {
        if (state == 1)
            rec->attributes &= ~bit;
        else if (state == 2)
            rec->attributes |= bit;
    };
    apply(highlight, kPgAttrHighlightInactive);
    apply(caret, kPgAttrCaretInactive);
    const bool now_active = !(rec->attributes & kInactive);
    const bool drawing = draw && Active(rec.Get());
    // The record counts as active only with both bits clear. Setting the second bit when the first
    // is already set is no change, and the style runs are not called.
    if (was_active == now_active) {
        if (now_active && drawing && rec->select_count == 0)
            PgEngineDrawCaretWith(rec.Get(), kPgCursorShow);
        return;
    }
    // On activation PgEngineShowSelection goes through PgEngineDrawCaretWith, which calls the port
    // hook again within this pair, so the hook has to bear nesting.
    if (drawing && rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 0, &rec->port, 0);
    if (now_active) {
        PgEngineCallStyleRuns(rec.Get(), 0, rec->text_size, 2, highlight, caret);
        if (drawing && rec->select_count == 0)
            PgEngineShowSelection(rec.Get(), kPgCursorShowOnActivation);
    } else {
        if (drawing && rec->select_count == 0 && rec->hooks.cursor_hook) {
            // Inactive now, so the cursor hook is called directly to take the caret down.
            PgEngineLocked<t_select> selection(rec->select_list);
            rec->hooks.cursor_hook(rec.Get(), selection.Get(), kPgCursorHideForRange);
        }
        PgEngineCallStyleRuns(rec.Get(), 0, rec->text_size, 2, highlight, caret);
    }
    if (drawing && rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
}

void PgEngineGetActiveStates(mem_reference record, int64_t* highlight, int64_t* caret) {
    PgEngineRecordLock rec(record);
    if (highlight)
        *highlight = (rec->attributes & kPgAttrHighlightInactive) ? 2 : 1;
    if (caret)
        *caret = (rec->attributes & kPgAttrCaretInactive) ? 2 : 1;
}

// A true answer also starts the next interval, so one caller gets it and the others have to wait.
// With a last blink at 100, tick 133 gives false and 134 true.
bool PgEngineBlinkDue(rozav_rec* rec) {
    const int64_t now = Ticks();
    if (now - rec->last_blink < kBlinkTicks)
        return false;
    rec->last_blink = now;
    return true;
}

void PgEngineDefaultBlinkHook(rozav_rec*, int64_t, int64_t) {
    // No style of this program blinks, so there is nothing to redraw on a blink.
}

void PgEngineBuildHilite(rozav_rec* rec, t_select* selections, int64_t pairs, mem_reference shape) {
    PgEngineSetShapeRect(shape, nullptr);
    if (pairs == 0 || !rec->hooks.hilite_region_hook)
        return;
    rec->hooks.hilite_region_hook(rec, selections, pairs, shape);
    // Text of a style that is never highlighted is cut out of the shape.
    std::vector<t_select> excluded;
    {
        PgEngineLocked<run_record> runs(rec->style_runs);
        PgEngineLocked<style_info> styles(rec->style_table);
        // A run ends where the next begins, so the last entry serves only as an end. The end is
        // held to the text size in case that entry lies beyond it.
        for (int64_t i = 0; i + 1 < runs.Count(); ++i) {
            if (!(styles[runs[i].index].class_bits & kPgClassNoHighlight))
                continue;
            const int64_t begin = runs[i].offset;
            const int64_t end = std::min(runs[i + 1].offset, rec->text_size);
            for (int64_t pair = 0; pair < pairs; ++pair) {
                const int64_t low =
                    std::min(selections[pair * 2].offset, selections[pair * 2 + 1].offset);
                const int64_t high =
                    std::max(selections[pair * 2].offset, selections[pair * 2 + 1].offset);
                // The first pair that meets the run is enough: the break keeps a run touched by
                // several ranges from being collected twice.
                if (begin <= high && low <= end) {
                    t_select from{};
                    t_select to{};
                    from.offset = begin;
                    to.offset = end;
                    // Only the offsets are known here, so both ends are marked for the region hook
                    // to locate. Without the shape flag the run is cut out line by line, even from
                    // a rectangular selection.
                    from.flags = to.flags = kPgSelectRecompute;
                    excluded.push_back(from);
                    excluded.push_back(to);
                    break;
                }
            }
        }
    }
    if (excluded.empty())
        return;
    mem_reference cut = PgEngineNewShape(rec->globals->mem_globals, nullptr);
    // The hook that built the highlight also builds the cut, so both follow the same line geometry
    // and the subtraction matches. It is called after the locks on runs and styles have gone out
    // of scope.
    rec->hooks.hilite_region_hook(rec, excluded.data(), int64_t(excluded.size() / 2), cut);
    PgEngineSubtractShapes(cut, shape, shape);
    PgEngineDisposeShape(cut);
}
