/*
 * Relates points, rectangles and lines to a page area that may repeat, orders and mirrors runs for
 * right-to-left text, and finds the text under a shape. The page area is stored once: with a
 * repeat flag, page n is the same shape moved by n steps, a step being the size of its bounds plus
 * the gap. Record 0 of a shape is not one of its rectangles, so rectangle k, counted from 0, is
 * record k + 1. Hit tests answer from 1, with 0 for a miss, while rectangle indexes passed between
 * the functions count from 0 across pages.
 */
#include "engine/blocks/PgEnginePages.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEnginePort.h"
#include "engine/record/PgEngineSelect.h"

#include <algorithm>
#include <vector>

namespace {

bool RightToLeft(const point_start& run) {
    return (run.flags & kPgRunRightToLeft) != 0;
}

bool Repeats(const rozav_rec* rec) {
    return (rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal)) != 0;
}

rectangle PageBounds(rozav_rec* rec) {
    rectangle bounds;
    PgEngineGetShapeBounds(rec->page_area, &bounds);
    return bounds;
}

// Page steps are used as divisors, so a step of 0 becomes 1.
int64_t AtLeastOne(int64_t step) {
    return step == 0 ? 1 : step;
}

// The line's runs, from first to the one that ends the line.
int64_t LineLength(const point_start* first, int64_t limit) {
    // A limit of 0 means none. The terminator is not counted, but the run that ends the line is.
    int64_t count = 0;
    while ((limit == 0 || count < limit) && first[count].flags != kPgRunTerminator) {
        ++count;
        if (first[count - 1].flags & kPgRunEndsLine)
            break;
    }
    return count;
}

// Without the hook the fallback stands, so a partly covered run is taken up to its own end.
int64_t OffsetAtPoint(rozav_rec* rec, const co_ordinate& point, int64_t fallback) {
    if (!rec->hooks.point_to_select_hook)
        return fallback;
    t_select found{};
    rec->hooks.point_to_select_hook(rec, &point, 0, &found);
    return found.offset;
}

} // namespace

// A count of 0 measures the whole line, run by run; a given count looks at the first and last runs
// only. The result is the right edge of the last run in stored order, which need not be the
// rightmost: runs 0–10, 30–50 and 10–30 with count 0 give left 0 and right 50, but return 30.
int64_t PgEngineGetRunsExtent(const point_start* first, int64_t count, int64_t* left,
                              int64_t* right) {
    const int64_t runs = count == 0 ? LineLength(first, 0) : count;
    // An empty line leaves left and right unwritten.
    if (runs <= 0)
        return 0;
    int64_t low = first[0].bounds.left;
    int64_t high = first[0].bounds.right;
    if (count == 0) {
        for (int64_t i = 1; i < runs; ++i) {
            low = std::min(low, first[i].bounds.left);
            high = std::max(high, first[i].bounds.right);
        }
    } else {
        low = std::min(low, first[runs - 1].bounds.left);
        high = std::max(high, first[runs - 1].bounds.right);
    }
    if (left)
        *left = low;
    if (right)
        *right = high;
    return first[runs - 1].bounds.right;
}

// Lays neighbouring right-to-left runs of a line out in reverse, changing their bounds but not the
// order of the records. The first run's left edge is taken as the group's: runs at 10–30 and 30–60
// become 40–60 and 10–40.
void PgEngineReorderRightToLeftRuns(point_start* first, int64_t count) {
    int64_t i = 0;
    const auto within = [&](int64_t at) {
        return (count == 0 || at < count) && first[at].flags != kPgRunTerminator;
    };
    while (within(i)) {
        const int64_t line_start = i;
        int64_t line_end = i;
        while (within(line_end) && !(first[line_end].flags & kPgRunEndsLine))
            ++line_end;
        // The run that ends the line belongs to it; without this step it would start the next line
        // and miss its group.
        if (within(line_end))
            ++line_end;
        for (int64_t group = line_start; group < line_end;) {
            int64_t after = group + 1;
            while (after < line_end && RightToLeft(first[after]) == RightToLeft(first[group]))
                ++after;
            if (RightToLeft(first[group]) && after - group >= 2) {
                int64_t position = first[group].bounds.left;
                for (int64_t run = after - 1; run >= group; --run) {
                    const int64_t width = first[run].bounds.right - first[run].bounds.left;
                    first[run].bounds.left = position;
                    first[run].bounds.right = position + width;
                    position += width;
                }
            }
            group = after;
        }
        i = line_end;
    }
}

void PgEngineMirrorLineRuns(const rectangle* line, int64_t direction, point_start* first,
                            int64_t count) {
    if (direction == 1)
        return;
    // Only count ends this loop; a terminator is not looked for, so count must cover real runs
    // only.
    for (int64_t group = 0; group < count;) {
        int64_t after = group + 1;
        while (after < count && RightToLeft(first[after]) == RightToLeft(first[group]))
            ++after;
        int64_t left = first[group].bounds.left;
        int64_t right = first[group].bounds.right;
        for (int64_t i = group; i < after; ++i) {
            left = std::min(left, first[i].bounds.left);
            right = std::max(right, first[i].bounds.right);
        }
        const int64_t shift = (line->left + line->right) - (left + right);
        for (int64_t i = group; i < after; ++i) {
            first[i].bounds.left += shift;
            first[i].bounds.right += shift;
        }
        group = after;
    }
}

int64_t PgEngineMirrorPosition(const rectangle* rect, int64_t h) {
    return rect->left + rect->right - h;
}

void PgEngineMirrorRect(const rectangle* rect, rectangle* mirrored) {
    // Both edges are worked out before either is stored, since each comes from the opposite old
    // one. Within 0–100, 10–30 becomes 70–90.
    const int64_t left = rect->left + rect->right - mirrored->right;
    const int64_t right = rect->left + rect->right - mirrored->left;
    mirrored->left = left;
    mirrored->right = right;
}

// A missing format counts like direction 0: the system decides.
int64_t PgEngineGetParagraphDirection(const rozav_rec*, const par_info* format) {
    const int64_t direction = format ? format->direction : 0;
    return direction != 0 ? direction : PgEngineSystemDirection();
}

// Returns 1 after a change and 0 when the record already agrees with the system. A change makes
// stored positions stale, so the blocks and selection records are marked and the cached caret
// point is cleared.
int64_t PgEngineCheckSystemDirection(rozav_rec* rec) {
    const int64_t system = PgEngineSystemDirection();
    // A text direction other than -1 is treated as 1, so 0 agrees with a system direction of 1.
    const bool same = rec->text_direction == -1 ? system == -1 : system == 1;
    if (same)
        return 0;
    rec->text_direction = system;
    {
        // The inner scope unlocks the blocks before the selection list is locked.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i)
            blocks[i].flags |= kPgBlockBoundsStale;
    }
    PgEngineLocked<t_select> selection(rec->select_list);
    for (int64_t i = 0; i < selection.Count(); ++i)
        selection[i].flags |= kPgSelectRecompute;
    rec->cached_caret_point = {};
    return 1;
}

// The extent is the laid-out text's own, or the page area's bounds, or, when pages repeat
// vertically, the bounds stretched down to the last page that the text reaches.
void PgEngineGetDocumentExtent(rozav_rec* rec, rectangle* out) {
    if (!(rec->page_settings.page_flags & kPgPageBoundsAreDocument)) {
        *out = rec->document_extent;
        return;
    }
    *out = PageBounds(rec);
    if (!(rec->page_settings.page_flags & kPgPageRepeatVertical))
        return;
    const co_ordinate last{rec->document_extent.bottom + rec->scroll_units[3],
                           rec->document_extent.right};
    co_ordinate offset;
    int64_t h_step = 0;
    int64_t v_step = 0;
    int64_t limit = 0;
    const int64_t page = PgEnginePageOfPoint(rec, &last, &offset, &h_step, &v_step, &limit, false);
    // The last page has no gap below it: with top 0, pages 100 high, a gap of 10 and last page 2,
    // the bottom is 3 * 110 - 10 = 320.
    out->bottom = out->top + (page + 1) * v_step - rec->page_settings.page_gap_v;
}

// Answers the 0-based page and its offset. A point before the first page counts as page 0, and the
// gap after a page belongs to that page. With neither repeat flag, the page, offset and steps are
// all 0.
int64_t PgEnginePageOfPoint(rozav_rec* rec, const co_ordinate* point, co_ordinate* page_offset,
                            int64_t* h_step, int64_t* v_step, int64_t* limit, bool window) {
    rectangle bounds = PageBounds(rec);
    // For a point in window coordinates the bounds move by the draw scroll, so both sides of the
    // sums use the same origin.
    if (window)
        PgEngineOffsetRect(&bounds, -rec->draw_scroll.h, -rec->draw_scroll.v);
    const page_settings& settings = rec->page_settings;
    const int64_t lowest = settings.page_value_b + rec->document_extent.bottom -
                           rec->document_extent.top - 1 + bounds.top + settings.page_gap_v;
    if (limit)
        *limit = lowest;
    co_ordinate offset{};
    int64_t page = 0;
    int64_t vertical = 0;
    int64_t horizontal = 0;
    // Vertical repetition wins when both flags are set, and only there does the limit hold back a
    // point far below the text. With top 0 and step 110, v 250 gives page 2 and offset 220.
    if (settings.page_flags & kPgPageRepeatVertical) {
        vertical = AtLeastOne(bounds.bottom + settings.page_gap_v - bounds.top);
        page = std::max<int64_t>(0, (std::min(lowest, point->v) - bounds.top) / vertical);
        offset = {page * vertical, 0};
    } else if (settings.page_flags & kPgPageRepeatHorizontal) {
        horizontal = AtLeastOne(bounds.right + settings.page_gap_h - bounds.left);
        page = std::max<int64_t>(0, (point->h - bounds.left) / horizontal);
        offset = {0, page * horizontal};
    }
    if (page_offset)
        *page_offset = offset;
    if (h_step)
        *h_step = horizontal;
    if (v_step)
        *v_step = vertical;
    return page;
}

// Returns the rectangle's number from 1 across pages, or 0 when the point is in none. With two
// rectangles a page, the first one of page 3 is 3 * 2 + 1 = 7.
int64_t PgEnginePageAreaRectAtPoint(rozav_rec* rec, const co_ordinate* point,
                                    const co_ordinate* scroll, int64_t* flags) {
    co_ordinate at = *point;
    // Scroll is added first, then the scale is undone by its negative, which takes the point into
    // the coordinates of the page area.
    at.v += rec->scroll.v + (scroll ? scroll->v : 0);
    at.h += rec->scroll.h + (scroll ? scroll->h : 0);
    const scale_factor inverse{rec->scale_origin, -rec->scale};
    PgEngineScalePoint(&inverse, nullptr, &at);
    if (flags)
        *flags = 0;
    const int64_t per_page = PgEngineCountShapeRects(rec->page_area);
    if (!Repeats(rec))
        return PgEnginePointInShape(rec->page_area, &at, nullptr, nullptr, nullptr);
    co_ordinate offset;
    const int64_t page = PgEnginePageOfPoint(rec, &at, &offset, nullptr, nullptr, nullptr, false);
    if (flags) {
        rectangle bounds = PageBounds(rec);
        PgEngineOffsetRect(&bounds, offset.h, offset.v);
        const bool vertical = (rec->page_settings.page_flags & kPgPageRepeatVertical) != 0;
        const bool inside_text =
            at.v >= rec->document_extent.top && at.v < rec->document_extent.bottom;
        const bool outside = vertical ? (at.v < bounds.top || at.v >= bounds.bottom)
                                      : (at.h < bounds.left || at.h >= bounds.right);
        // Set for a point past its page's bounds, as in a gap, but only at heights where the
        // document has text.
        if (inside_text && outside)
            *flags |= kPgPointBetweenPages;
    }
    const int64_t found = PgEnginePointInShape(rec->page_area, &at, &offset, nullptr, nullptr);
    return found ? page * per_page + found : 0;
}

// Splits an index from 0 into page and rectangle: with two a page, 7 is rectangle 1 of page 3. A
// negative index, or an area that does not repeat, comes back unchanged with a zero offset.
int64_t PgEnginePageOfAreaRect(rozav_rec* rec, int64_t index, co_ordinate* page_offset) {
    const int64_t per_page = std::max<int64_t>(1, PgEngineCountShapeRects(rec->page_area));
    co_ordinate offset{};
    int64_t within = index;
    if (Repeats(rec) && index >= 0) {
        const int64_t page = index / per_page;
        within = index % per_page;
        const rectangle bounds = PageBounds(rec);
        const page_settings& settings = rec->page_settings;
        if (settings.page_flags & kPgPageRepeatVertical)
            offset.v = page * AtLeastOne(bounds.bottom - bounds.top + settings.page_gap_v);
        else
            offset.h = page * AtLeastOne(bounds.right - bounds.left + settings.page_gap_h);
    }
    if (page_offset)
        *page_offset = offset;
    return within;
}

// Only the top-left corner decides. The index counts from 0 across pages, and a corner in no
// rectangle stands for the first one of its page.
int64_t PgEnginePageOfRect(rozav_rec* rec, const rectangle* rect, int64_t* page,
                           co_ordinate* page_offset) {
    const co_ordinate corner{rect->top, rect->left};
    co_ordinate offset{};
    const int64_t number =
        Repeats(rec) ? PgEnginePageOfPoint(rec, &corner, &offset, nullptr, nullptr, nullptr, false)
                     : 0;
    if (page)
        *page = number;
    if (page_offset)
        *page_offset = offset;
    const int64_t per_page = std::max<int64_t>(1, PgEngineCountShapeRects(rec->page_area));
    const int64_t found = PgEnginePointInShape(rec->page_area, &corner, &offset, nullptr, nullptr);
    return number * per_page + (found ? found - 1 : 0);
}

void PgEngineGetPageRect(rozav_rec* rec, mem_reference page_area, int64_t index, rectangle* out) {
    co_ordinate offset;
    const int64_t within = PgEnginePageOfAreaRect(rec, index, &offset);
    PgEngineGetRecord(page_area, within + 1, out);
    PgEngineOffsetRect(out, offset.h, offset.v);
    if (!rec->hooks.page_inset_hook)
        return;
    const int64_t per_page = std::max<int64_t>(1, PgEngineCountShapeRects(page_area));
    // Zeroed first, so a hook that writes nothing leaves the rectangle as it is. Only the top and
    // bottom insets are applied.
    rectangle insets{};
    co_ordinate inset_offset{};
    rec->hooks.page_inset_hook(rec, index / per_page, &insets, &inset_offset);
    out->top += insets.top;
    out->bottom -= insets.bottom;
}

// Tests whether the line fits from its top down, and sets its left and right to the width on
// offer. The line, the index and the sides are updated even when the answer is false, so a caller
// must look at the result before using them.
bool PgEngineFitLineInArea(mem_reference page_area, rectangle* line, int64_t min_width,
                           int64_t* index, const co_ordinate* page_offset) {
    const co_ordinate offset = page_offset ? *page_offset : co_ordinate{};
    // The stored rectangles are those of page 0, so the line is moved there and moved back at the
    // end.
    PgEngineOffsetRect(line, -offset.h, -offset.v);
    PgEngineLocked<rectangle> rects(page_area);
    const int64_t count = rects.Count() - 1;
    int64_t i = std::clamp<int64_t>(*index, 0, std::max<int64_t>(count - 1, 0));
    const int64_t height = line->bottom - line->top;
    line->left = rects[i + 1].left;
    line->right = rects[i + 1].right;
    int64_t available = rects[i + 1].bottom - line->top;
    // A line may run on into the next rectangle only when the two touch exactly, and it keeps just
    // the width they share. With rectangles at 0–100 and 100–200, a line of height 20 at 90 has 10
    // available, then 110, and the index moves to the second.
    while (available < height && i + 1 < count && rects[i + 2].top == rects[i + 1].bottom) {
        line->left = std::max(line->left, rects[i + 2].left);
        line->right = std::min(line->right, rects[i + 2].right);
        available += rects[i + 2].bottom - rects[i + 2].top;
        ++i;
        if (line->right - line->left < min_width)
            break;
    }
    *index = i;
    PgEngineOffsetRect(line, offset.h, offset.v);
    return available >= height && line->right - line->left >= min_width;
}

// Trims the line where an exclusion leaves too little room beside it, and lists in spans those
// standing within it, from left to right. The lowest bottom is the smallest bottom edge among the
// exclusions met. A return of 0 from the first test leaves it, the line and spans untouched.
int64_t PgEngineGetExclusionSpans(rozav_rec* rec, rectangle* line, int64_t min_width,
                                  int64_t* lowest_bottom, int64_t line_offset,
                                  mem_reference spans) {
    rectangle bounds;
    PgEngineGetShapeBounds(rec->exclusion_area, &bounds);
    if (PgEngineIsShapeEmpty(rec->exclusion_area) || !PgEngineSectRect(&bounds, line, nullptr))
        return 0;
    const int64_t far = 0x7FFFFFFF - line->top;
    // The closing marker lies one unit right of the untrimmed line, hence beyond each span; the
    // returned count leaves it out.
    const rectangle marker{far, line->right + 1, far, line->right + 1};
    std::vector<rectangle> listed;
    *lowest_bottom = far;
    std::vector<int64_t> anchored;
    int64_t anchors = 0;
    if (exclusion_anchor* first = PgEngineFindExclusionAnchor(rec, line_offset, &anchors)) {
        // Exclusions anchored further on in the text are passed over for this line; the first
        // anchor, when exactly at the line's offset, still counts.
        for (int64_t i = 0; i < anchors; ++i)
            if (!(i == 0 && first[i].offset == line_offset))
                anchored.push_back(first[i].rect_number);
        PgEngineUnlockMemory(rec->exclusion_anchors);
    }
    PgEngineLocked<rectangle> area(rec->exclusion_area);
    for (int64_t n = 1; n < area.Count(); ++n) {
        rectangle overlap;
        if (!PgEngineSectRect(&area[n], line, &overlap))
            continue;
        if (std::find(anchored.begin(), anchored.end(), n) != anchored.end())
            continue;
        *lowest_bottom = std::min(*lowest_bottom, area[n].bottom);
        bool moved = false;
        if (overlap.left - line->left < min_width) {
            line->left = overlap.right;
            moved = true;
        }
        if (line->right - overlap.right < min_width) {
            line->right = overlap.left;
            moved = true;
        }
        if (moved)
            continue;
        // Spans with edges closer than min_width are joined, as the strip between them is too
        // narrow for text.
        auto near = [&](const rectangle& span) {
            return PgEngineAbs(span.left - overlap.left) < min_width ||
                   PgEngineAbs(span.left - overlap.right) < min_width ||
                   PgEngineAbs(span.right - overlap.left) < min_width ||
                   PgEngineAbs(span.right - overlap.right) < min_width;
        };
        auto merged = std::find_if(listed.begin(), listed.end(), near);
        if (merged != listed.end())
            PgEngineUnionRect(&*merged, &overlap, &*merged);
        else
            listed.push_back(overlap);
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const rectangle& a, const rectangle& b) { return a.left < b.left; });
    PgEngineSetMemorySize(spans, int64_t(listed.size()) + 1);
    PgEngineLocked<rectangle> out(spans);
    for (size_t i = 0; i < listed.size(); ++i)
        out[int64_t(i)] = listed[i];
    out[int64_t(listed.size())] = marker;
    return int64_t(listed.size());
}

// Collects the text ranges whose runs overlap the shape, replacing what ranges held. Blocks are
// first sifted by their bounds, so only those touching the shape have their lines built.
void PgEngineTextRangesInShape(rozav_rec* rec, mem_reference shape, mem_reference ranges) {
    PgEngineSetMemorySize(ranges, 0);
    std::vector<select_pair> found;
    const int64_t blocks = PgEngineGetMemorySize(rec->text_blocks);
    for (int64_t b = 0; b < blocks; ++b) {
        text_block block;
        PgEngineGetRecord(rec->text_blocks, b, &block);
        if (!PgEngineRectSectsShape(shape, &block.bounds, nullptr, nullptr))
            continue;
        {
            PgEngineLocked<text_block> list(rec->text_blocks);
            if (rec->hooks.build_line_hook)
                rec->hooks.build_line_hook(rec, &list[b], nullptr, 0);
            // Copied again because building the lines may have changed the record, and its lines
            // are read next.
            block = list[b];
        }
        PgEngineLocked<point_start> lines(block.lines);
        // Each run's end is the offset of the record after it, so the loop needs a following
        // record.
        for (int64_t i = 0; i + 1 < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
            rectangle overlap;
            if (!PgEngineFindSectRect(shape, &lines[i].bounds, &overlap))
                continue;
            // Drawn in by one at top and bottom, so the points tested below lie off the run's
            // edges.
            ++overlap.top;
            --overlap.bottom;
            const int64_t start_fallback = block.begin + lines[i].offset;
            const int64_t end_fallback = block.begin + lines[i + 1].offset;
            // Where the overlap reaches the run's own edge its offset is known; only a cut through
            // the run needs a hit test.
            const int64_t start =
                overlap.left == lines[i].bounds.left
                    ? start_fallback
                    : OffsetAtPoint(rec, {overlap.top, overlap.left}, start_fallback);
            const int64_t end =
                overlap.right == lines[i].bounds.right
                    ? end_fallback
                    : OffsetAtPoint(rec, {overlap.bottom, overlap.right}, end_fallback);
            if (start >= end)
                continue;
            // Touching ranges become one: 5–9 followed by 9–14 is stored as 5–14.
            if (!found.empty() && found.back().end == start)
                found.back().end = end;
            else
                found.push_back({start, end});
        }
    }
    PgEngineSetMemorySize(ranges, int64_t(found.size()));
    PgEngineLocked<select_pair> out(ranges);
    for (size_t i = 0; i < found.size(); ++i)
        out[int64_t(i)] = found[i];
}

// Needs at least one record, and a line closed by an end-of-line flag or a terminator, since no
// count bounds the walk.
void PgEngineUnionLines(const point_start* records, rectangle* out) {
    *out = records[0].bounds;
    for (int64_t i = 0; !(records[i].flags & kPgRunEndsLine); ++i) {
        if (records[i + 1].flags == kPgRunTerminator)
            break;
        PgEngineUnionRect(out, &records[i + 1].bounds, out);
    }
}
