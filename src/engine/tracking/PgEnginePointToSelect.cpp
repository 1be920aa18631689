// The text position under a document point: the block, line and record that hold it, and the
// character boundary nearest to it.
#include "engine/tracking/PgEngineTracking.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A stretch of neighbouring records in a block's line list that share one visible line; the bounds
// are the union of theirs.
struct LineSpan {
    int64_t first; // record index
    int64_t count;
    rectangle bounds;
};

// The first record opens a span whether or not it is flagged as a line start, so there is a last
// span to add to from then on. Records flagged start, plain, start give the spans {0, 2} and {2,
// 1}. A list with nothing before its terminator gives no spans.
std::vector<LineSpan> LinesOf(const text_block& block) {
    std::vector<LineSpan> spans;
    PgEngineLocked<point_start> lines(block.lines);
    for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
        if (spans.empty() || (lines[i].flags & kPgRunStartsLine)) {
            spans.push_back({i, 1, lines[i].bounds});
            continue;
        }
        LineSpan& span = spans.back();
        ++span.count;
        PgEngineUnionRect(&span.bounds, &lines[i].bounds, &span.bounds);
    }
    return spans;
}

// The first block from the start whose bounds reach below the point, laying blocks out on
// the way; the last block when none does.
int64_t BlockAt(rozav_rec* rec, int64_t v) {
    const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
    for (int64_t i = 0; i < count; ++i) {
        // Locked anew on each turn and let go at its end, so the return inside the loop leaves
        // nothing locked.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        PgEngineLayOutBlock(rec, &blocks[i], nullptr, 0);
        // A bottom edge belongs to the next block: with bottoms at 100 and 250, v 100 gives the
        // second block.
        if (!(blocks[i].flags & kPgBlockSkipped) && blocks[i].bounds.bottom > v)
            return i;
    }
    return count - 1;
}

// True for an empty list as well, which keeps the caller from going on with the index -1 that
// BlockAt gives for no blocks.
bool AllSkipped(rozav_rec* rec) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t i = 0; i < blocks.Count(); ++i)
        if (!(blocks[i].flags & kPgBlockSkipped))
            return false;
    return true;
}

// The point kept inside the text: below it, to the end of the last line; above the page
// area, to the start of the first; and within the page area's left and right.
co_ordinate Clamped(rozav_rec* rec, co_ordinate point) {
    rectangle area;
    PgEngineGetShapeBounds(rec->page_area, &area);
    // Stays zero unless pages repeat; then the area is moved sideways to the page that holds the
    // point.
    co_ordinate page_offset{};
    if (rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal))
        PgEnginePageOfPoint(rec, &point, &page_offset, nullptr, nullptr, nullptr, false);
    PgEngineOffsetRect(&area, page_offset.h, 0);
    const int64_t limit = rec->document_extent.bottom;
    if (point.v >= limit) {
        // With a limit of 500, v 620 becomes 499, the last row inside the text, and the right edge
        // then selects the end of that line.
        point.v = limit - 1;
        point.h = area.right;
    } else if (point.v < area.top) {
        point.v = area.top + 1;
        point.h = area.left;
    }
    point.h = std::clamp(point.h, area.left, area.right);
    return point;
}

} // namespace

void PgEngineDefaultPointToSelect(rozav_rec* rec, const co_ordinate* document_point,
                                  int64_t word_flag, t_select* out) {
    *out = t_select{};
    out->end_point = *document_point;
    // Laying the blocks out up to the point brings the document's extent up to date.
    BlockAt(rec, document_point->v);
    if (AllSkipped(rec))
        return;
    const co_ordinate point = Clamped(rec, *document_point);
    // Searched again because clamping may have moved the point into another block.
    const int64_t block_index = BlockAt(rec, point.v);
    text_block block;
    PgEngineGetRecord(rec->text_blocks, block_index, &block);
    const std::vector<LineSpan> spans = LinesOf(block);
    if (spans.empty()) {
        out->offset = block.begin;
        return;
    }
    // A point below every line keeps the last one; otherwise the first line whose bottom lies
    // below the point wins.
    size_t line = spans.size() - 1;
    for (size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].bounds.bottom > point.v) {
            line = i;
            break;
        }
    }
    const LineSpan& span = spans[line];
    // A point right of every record keeps the line's last one, and a point left of the line gets
    // its first.
    int64_t run = span.first + span.count - 1;
    {
        PgEngineLocked<point_start> lines(block.lines);
        for (int64_t i = span.first; i < span.first + span.count; ++i) {
            if (point.h < lines[i].bounds.right) {
                run = i;
                break;
            }
        }
    }
    const pg_run_place place = PgEngineRunAt(rec, block_index, run);
    int64_t offset = place.block_begin + place.run.offset;
    {
        const style_info* style = PgEngineStyleAt(rec, std::min(offset, rec->text_size));
        if (style->class_bits & kPgClassTracksMouse)
            out->flags = kPgSelectTracksMouse;
        // Balances the lock that came with the style pointer, so the style must not be read after
        // this.
        PgEngineUnlockMemory(rec->style_table);
    }
    int64_t distance = 0;
    if (offset < rec->text_size) {
        std::vector<double> distances = PgEngineRunDistances(rec, place);
        int64_t boundaries = int64_t(distances.size());
        // The character that ends a line is no place to put the caret after.
        if (place.run.flags & kPgRunEndsInBreak) {
            const bool two =
                (rec->attributes & kPgAttrSoftBreakNoStop) && (place.run.flags & 0x6000) == 0x6000;
            // At least one boundary stays, so a run that holds nothing but its break still yields
            // its start. Four distances leave three boundaries, or two when the soft break
            // condition holds.
            boundaries = std::max<int64_t>(1, boundaries - (two ? 2 : 1));
        }
        const double width = double(place.run.bounds.right - place.run.bounds.left);
        // The last boundary still in reach is moved to the run's full width, so the blank space of
        // a tab or mark is measured up to its right edge.
        if (((place.run.flags & kPgRunEndsAtMark) && !(place.run.flags & kPgRunOptionalBreak)) ||
            (place.run.flags & kPgRunEndsAtTab))
            distances[size_t(boundaries - 1)] = width;
        const double x = double(point.h - place.run.bounds.left);
        // Word and control tracking want the character under the point, plain tracking the nearest
        // boundary. For distances 0, 10, 22 and x 18, the first picks 10 and the second 22. At x 5
        // the nearest test ties and keeps 0, because only a strictly smaller gap replaces the
        // best.
        const bool at_or_left = word_flag || (out->flags & kPgSelectTracksMouse);
        int64_t best = 0;
        for (int64_t i = 0; i < boundaries; ++i) {
            if (at_or_left) {
                if (distances[size_t(i)] <= x)
                    best = i;
            } else if (std::fabs(distances[size_t(i)] - x) <
                       std::fabs(distances[size_t(best)] - x)) {
                best = i;
            }
        }
        offset += best;
        distance = int64_t(std::lround(distances[size_t(best)]));
        // The offset after a line's last character is also the start of the next line; the flag
        // tells the two apart. A run that ends in a break cannot get here, since its last boundary
        // was taken away above.
        if (best == int64_t(distances.size()) - 1 && best > 0 &&
            (place.run.flags & kPgRunEndsLine) && offset < rec->text_size)
            out->flags |= kPgSelectAtLineEnd;
    }
    // An offset at the block's end is the start of the next block, so the caret distance restarts
    // at 0 and the line-end flag goes.
    if (offset == block.end && offset < rec->text_size) {
        distance = 0;
        out->flags &= uint16_t(~kPgSelectAtLineEnd);
    }
    out->offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    out->line_run = uint16_t(place.run_index);
    out->caret_h = out->saved_caret_h = distance;
    out->flags |= kPgSelectBackward;
    // The record index and caret distance were worked out for the offset before snapping, so a
    // reported snap has them located again.
    if (PgEngineSnapSelectPoint(rec, out))
        PgEngineLocateSelectPoint(rec, out);
}
