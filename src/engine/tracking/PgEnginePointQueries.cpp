// Where a window point lies against the areas and the text, and the rectangle that covers
// the text of a range.
#include "engine/tracking/PgEngineTracking.h"

#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEnginePort.h"

#include <algorithm>

namespace {

// The rectangle of the line that holds a located point.
rectangle LineRect(rozav_rec* rec, const pg_run_place& place) {
    text_block block;
    PgEngineGetRecord(rec->text_blocks, place.block_index, &block);
    t_select point{};
    point.line_run = uint16_t(place.run_index);
    rectangle line{};
    PgEngineCaretPosition(rec, &block, &point, &line, nullptr);
    return line;
}

// A rectangle with no size in either direction takes the other one whole, so a zeroed start does
// not stretch the result towards 0,0. One that is flat in a single direction only goes to the
// union.
void Grow(rectangle* out, const rectangle& rect) {
    if (PgEngineIsEmptyRect(out) && out->top == out->bottom && out->left == out->right)
        *out = rect;
    else
        PgEngineUnionRect(out, &rect, out);
}

} // namespace

// Tests the point in two coordinate systems: against the visible area with the port's origin taken
// off, and against the extent and the exclusion area after conversion to document coordinates. The
// bits add up, so one point can carry several.
int64_t PgEngineLocatePointFlags(mem_reference record, const co_ordinate* point,
                                 const co_ordinate* extra) {
    PgEngineRecordLock rec(record);
    int64_t flags = 0;
    co_ordinate moved{point->v - rec->port.origin.v, point->h - rec->port.origin.h};
    rectangle visible;
    PgEngineGetShapeBounds(rec->visible_area, &visible);
    if (PgEngineRectContainsPoint(&moved, &visible))
        flags |= kPgPointInVisible;
    int64_t page_flags = 0;
    if (PgEnginePageAreaRectAtPoint(rec.Get(), point, extra, &page_flags) != 0) {
        flags |= kPgPointInPageArea;
        co_ordinate document;
        PgEngineWindowToDocument(rec.Get(), point, extra, &document);
        if (document.v < rec->document_extent.bottom)
            flags |= kPgPointInText;
    }
    // Taken outside the page area test, so a point that hits no page area can still report that it
    // lies between pages.
    flags |= page_flags & kPgPointBetweenPages;
    co_ordinate document;
    PgEngineWindowToDocument(rec.Get(), point, extra, &document);
    const rectangle& extent = rec->document_extent;
    // Top and left edges belong to the extent, bottom and right do not: with top 0 and bottom 100,
    // v 99 sets neither vertical flag and v 100 counts as below.
    if (document.v < extent.top)
        flags |= kPgPointAboveText;
    if (document.v >= extent.bottom)
        flags |= kPgPointBelowText;
    if (document.h < extent.left)
        flags |= kPgPointLeftOfText;
    if (document.h >= extent.right)
        flags |= kPgPointRightOfText;
    if (PgEnginePointInShape(rec->exclusion_area, &document, nullptr, nullptr, nullptr))
        flags |= kPgPointInExclusion;
    return flags;
}

int16_t PgEngineTextRect(mem_reference record, const select_pair* range, bool window, bool scaled,
                         rectangle* out) {
    PgEngineRecordLock rec(record);
    // The hook runs with 0 here and with 1 before the return; an early return added between the
    // two would leave the port prepared.
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 0, &rec->port, 0);
    *out = rectangle{};
    const t_select start = PgEngineLocateOffset(rec.Get(), std::min(range->begin, range->end));
    t_select end = PgEngineLocateOffset(rec.Get(), std::max(range->begin, range->end));
    const pg_run_place first = PgEngineRunOf(rec.Get(), &start);
    pg_run_place last = PgEngineRunOf(rec.Get(), &end);
    const rectangle first_line = LineRect(rec.Get(), first);
    rectangle last_line = LineRect(rec.Get(), last);
    // An end that starts the next line belongs to the start's line.
    if (end.offset > start.offset && end.offset < rec->text_size &&
        last_line.top != first_line.top && last.block_begin + last.run.offset == end.offset &&
        (last.run.flags & kPgRunStartsLine)) {
        end.flags = kPgSelectRecompute | kPgSelectAtLineEnd;
        PgEngineLocateSelectPoint(rec.Get(), &end);
        last = PgEngineRunOf(rec.Get(), &end);
        last_line = LineRect(rec.Get(), last);
    }
    // The caret distances count from the left edge of their run, so that edge is added to get
    // document coordinates.
    const int64_t from = first.run.bounds.left + start.caret_h;
    const int64_t to = last.run.bounds.left + end.caret_h;
    *out = first_line;
    out->left = from;
    if (last_line.top == first_line.top) {
        out->right = to;
    } else {
        // Blocks strictly between the ends add their whole bounds. The first and last add single
        // records, from the start's record up to but not including the end's, which the tail below
        // adds only as far as the end's caret.
        for (int64_t b = first.block_index; b <= last.block_index; ++b) {
            text_block block;
            PgEngineGetRecord(rec->text_blocks, b, &block);
            if (b != first.block_index && b != last.block_index) {
                Grow(out, block.bounds);
                continue;
            }
            PgEngineLocked<point_start> lines(block.lines);
            for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
                if (b == first.block_index && i < first.run_index)
                    continue;
                if (b == last.block_index && i >= last.run_index)
                    break;
                Grow(out, lines[i].bounds);
            }
        }
        const rectangle tail{last.run.bounds.top, last.run.bounds.left, last.run.bounds.bottom, to};
        Grow(out, tail);
    }
    if (window)
        PgEngineOffsetRect(out, -rec->draw_scroll.h, -rec->draw_scroll.v);
    // Scaling comes after the shift to the window, and the scroll offset is passed along only when
    // that shift was made.
    if (scaled) {
        const scale_factor scale{rec->port.scale.origin, rec->port.scale.scale};
        const co_ordinate offset{-rec->draw_scroll.v, -rec->draw_scroll.h};
        PgEngineScaleRect(&scale, window ? &offset : nullptr, out);
    }
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
    return first.run.baseline;
}
