/*
 * Answers questions about laid-out text, turning offsets into rectangles and window points into
 * offsets, and sets the areas that layout works from. An offset is placed by PgEngineLocateOffset
 * or a block search, while a point has scale and scroll undone before the record's
 * point_to_select_hook finds its offset. PgEngineFindBlock leaves text_blocks locked, so each call
 * here is paired with an unlock once the needed values are taken. Rectangles and bounds are read
 * from the stored lines, which PgEngineLayoutFrom brings up to date where a function calls it.
 */
#include "engine/layout/PgEnginePositions.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/blocks/PgEnginePages.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/layout/PgEngineLocate.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEnginePort.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

// Limits what PgEngineCharAt writes to the caller's buffer, not the length it returns, which can
// be larger.
constexpr int64_t kMostUnits = 16;

} // namespace

// Clamps the index to the real runs, then widens it both ways until a run flagged kPgRunEndsLine
// bounds the line. With runs at offsets 0, 5 and 9, where the second ends a line, index 1 moves
// back to 0 and gives two runs covering 0 to 9; index 2 stays and gives one run from 9 to the
// block's length. The record after the last run supplies the end, so the list must close with a
// terminator. A block with no runs gives zero for everything.
int64_t PgEngineLineRuns(rozav_rec*, const text_block* block, int64_t* run_index,
                         int64_t* line_start, int64_t* line_end) {
    PgEngineLocked<point_start> lines(block->lines);
    int64_t count = 0;
    // The terminator is recognised by its whole flags value, not by a single bit.
    while (count < lines.Count() && lines[count].flags != kPgRunTerminator)
        ++count;
    if (count == 0) {
        *run_index = 0;
        *line_start = *line_end = 0;
        return 0;
    }
    int64_t first = std::clamp<int64_t>(*run_index, 0, count - 1);
    // The flag sits on the last run of a line, so it is the previous run that tells whether this
    // one starts a line.
    while (first > 0 && !(lines[first - 1].flags & kPgRunEndsLine))
        --first;
    int64_t last = first;
    while (last + 1 < count && !(lines[last].flags & kPgRunEndsLine))
        ++last;
    *run_index = first;
    *line_start = lines[first].offset;
    *line_end = lines[last + 1].flags == kPgRunTerminator ? block->end - block->begin
                                                          : lines[last + 1].offset;
    return last - first + 1;
}

int64_t PgEngineCaretPosition(rozav_rec* rec, const text_block* block, const t_select* point,
                              rectangle* line, int16_t* run_word) {
    int64_t index = point->line_run;
    int64_t start = 0;
    int64_t end = 0;
    const int64_t runs = PgEngineLineRuns(rec, block, &index, &start, &end);
    PgEngineLocked<point_start> lines(block->lines);
    // PgEngineLineRuns has moved index back to the line's first run, so the caret's own run is
    // clamped afresh from the point.
    const int64_t at =
        std::clamp<int64_t>(point->line_run, 0, std::max<int64_t>(0, lines.Count() - 1));
    // The first run gives the top and left, the last run the bottom and right. Without runs the
    // caller's rectangle is left as it was.
    if (line && runs > 0) {
        *line = lines[index].bounds;
        line->bottom = lines[index + runs - 1].bounds.bottom;
        line->right = lines[index + runs - 1].bounds.right;
    }
    if (run_word)
        *run_word = lines[at].baseline;
    return lines[at].bounds.left + point->caret_h;
}

int16_t PgEngineCharRect(mem_reference record, int64_t offset, bool scrolled, bool scaled,
                         rectangle* out) {
    PgEngineRecordLock rec(record);
    const t_select point = PgEngineLocateOffset(rec.Get(), offset);
    const pg_run_place place = PgEngineRunOf(rec.Get(), &point);
    out->top = place.run.bounds.top;
    out->bottom = place.run.bounds.bottom;
    // Starts zero wide at the character's left edge; the right edge moves only if a character
    // follows within the same run.
    out->left = out->right = place.run.bounds.left + point.caret_h;
    if (point.offset < rec->text_size && point.offset < place.run_end) {
        const std::vector<double> distances = PgEngineRunDistances(rec.Get(), place);
        // Turns the offset into an index within the run, as distances are per run. With a block at
        // 100, a run at 20 and the point at 125, within is 5, and distances[6] is where the
        // character ends. Adding 0.5 rounds instead of cutting off the fraction.
        const int64_t within = point.offset - place.block_begin - place.run.offset;
        if (within + 1 < int64_t(distances.size()))
            out->right = place.run.bounds.left + int64_t(distances[size_t(within + 1)] + 0.5);
    }
    if (scrolled)
        PgEngineOffsetRect(out, -rec->scroll.h, -rec->scroll.v);
    if (scaled) {
        const scale_factor scale{rec->scale_origin, rec->scale};
        PgEngineScaleRect(&scale, nullptr, out);
    }
    return place.run.baseline;
}

// Builds the union from the first block that counts, so whatever the caller left in the rectangle
// never enters it. Blocks with either bit of 0x0021 set add nothing; if that leaves none, the
// first block's bounds are the answer.
void PgEngineDocumentBounds(mem_reference record, rectangle* out, bool build) {
    PgEngineRecordLock rec(record);
    if (build)
        PgEngineLayoutFrom(rec.Get(), rec->text_size);
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    bool empty = true;
    for (int64_t i = 0; i < blocks.Count(); ++i) {
        if (blocks[i].flags & 0x0021)
            continue;
        if (empty) {
            *out = blocks[i].bounds;
            empty = false;
        } else {
            PgEngineUnionRect(out, &blocks[i].bounds, out);
        }
    }
    if (empty)
        *out = blocks[0].bounds;
}

// The extra amount is added in window coordinates, before scale and scroll are undone.
int64_t PgEnginePointToOffset(mem_reference record, const co_ordinate* point,
                              const co_ordinate* add) {
    PgEngineRecordLock rec(record);
    co_ordinate at = *point;
    if (add) {
        at.v += add->v;
        at.h += add->h;
    }
    // The inverse of a character's rectangle, which is scrolled first and then scaled.
    const scale_factor inverse{rec->scale_origin, -rec->scale};
    PgEngineScalePoint(&inverse, nullptr, &at);
    at.v += rec->scroll.v;
    at.h += rec->scroll.h;
    t_select found{};
    // Without a hook the selection stays zeroed and the answer is offset 0.
    if (rec->hooks.point_to_select_hook)
        rec->hooks.point_to_select_hook(rec.Get(), &at, 0, &found);
    return std::clamp<int64_t>(found.offset, 0, rec->text_size);
}

// Inside the page area the hook decides the offset; outside it only the height matters, measured
// against bounds taken without a new layout. The port hook is called with 0 at the start and 1 at
// the end, so a new early return between them would skip the second call.
int64_t PgEngineStyleAtPoint(mem_reference record, const co_ordinate* point, int64_t mode,
                             style_info* style, select_pair* run) {
    PgEngineRecordLock rec(record);
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 0, &rec->port, 0);
    int64_t offset = 0;
    if (PgEnginePageAreaRectAtPoint(rec.Get(), point, nullptr, nullptr) != 0) {
        co_ordinate at;
        PgEngineWindowToDocument(rec.Get(), point, nullptr, &at);
        t_select found{};
        if (rec->hooks.point_to_select_hook)
            rec->hooks.point_to_select_hook(rec.Get(), &at, mode, &found);
        offset = std::clamp<int64_t>(found.offset, 0, rec->text_size);
    } else {
        co_ordinate at;
        PgEngineWindowToDocument(rec.Get(), point, nullptr, &at);
        rectangle bounds;
        PgEngineDocumentBounds(record, &bounds, false);
        offset = at.v < bounds.top ? 0 : rec->text_size;
    }
    if (style || run) {
        int64_t index = 0;
        const run_record* found = PgEngineStyleRunAt(rec.Get(), offset, &index);
        // The run pointer leads into style_runs, so its values are copied before the unlock. The
        // next run's start is this run's end, held to the text length.
        const int64_t begin = found->offset;
        const int64_t end = std::min(found[1].offset, rec->text_size);
        const uint16_t style_index = found->index;
        PgEngineUnlockMemory(rec->style_runs);
        if (style)
            PgEngineGetRecord(rec->style_table, style_index, style);
        if (run)
            *run = {begin, end};
    }
    if (rec->hooks.port_hook)
        rec->hooks.port_hook(rec.Get(), 1, &rec->port, 0);
    return offset;
}

uint64_t PgEngineCharInfoAt(mem_reference record, int64_t offset, uint64_t mask) {
    PgEngineRecordLock rec(record);
    return PgEngineCharClassesAt(rec.Get(), offset, mask);
}

// Widens the offset both ways over continuation units, so an offset in the middle of a character
// still gives the whole of it. If a character occupies units 6 and 7, asking for 7 copies both and
// returns 2. The search stays within one block, and an offset outside the text gives 0.
int64_t PgEngineCharAt(mem_reference record, int64_t offset, uint16_t* units) {
    PgEngineRecordLock rec(record);
    if (offset < 0 || offset >= rec->text_size)
        return 0;
    int64_t index = 0;
    PgEngineFindBlock(rec.Get(), offset, &index, false, true);
    PgEngineUnlockMemory(rec->text_blocks);
    PgEngineCharClassReader reader(rec.Get(), index);
    int64_t start = offset - reader.Begin();
    while (start > 0 && reader.Classes(start, kPgCharContinuation))
        --start;
    int64_t end = start + 1;
    while (end < reader.Length() && reader.Classes(end, kPgCharContinuation))
        ++end;
    if (units)
        for (int64_t i = start; i < end && i - start < kMostUnits; ++i)
            units[i - start] = reader.Text()[i];
    return end - start;
}

// Scans block by block, reading a negative start as 0. The unit is written only when a match is
// found.
uint64_t PgEngineFindCharClass(mem_reference record, uint64_t mask, int64_t* offset,
                               uint16_t* unit) {
    PgEngineRecordLock rec(record);
    for (int64_t at = std::max<int64_t>(*offset, 0); at < rec->text_size;) {
        int64_t index = 0;
        PgEngineFindBlock(rec.Get(), at, &index, false, true);
        PgEngineUnlockMemory(rec->text_blocks);
        PgEngineCharClassReader reader(rec.Get(), index);
        for (int64_t i = at - reader.Begin(); i < reader.Length(); ++i) {
            const uint64_t classes = reader.Classes(i, mask);
            if (classes) {
                *offset = reader.Begin() + i;
                if (unit)
                    *unit = reader.Text()[i];
                return classes;
            }
        }
        // Stepping by at least 1 keeps the loop moving past an empty block, which would otherwise
        // be found again for ever.
        at = reader.Begin() + std::max<int64_t>(reader.Length(), 1);
    }
    *offset = rec->text_size;
    return 0;
}

// The reference is cleared first, so a null there tells the caller that nothing was locked. For a
// block from 100 to 160, offset 130 gives a pointer 30 units in and a count of 30.
const uint16_t* PgEngineTextPointer(mem_reference record, int64_t offset, mem_reference* text_ref,
                                    int64_t* count) {
    PgEngineRecordLock rec(record);
    *text_ref = nullptr;
    if (count)
        *count = 0;
    if (offset < 0 || offset >= rec->text_size)
        return nullptr;
    int64_t index = 0;
    const text_block* block = PgEngineFindBlock(rec.Get(), offset, &index, false, true);
    const mem_reference text = block->text;
    const int64_t begin = block->begin;
    const int64_t end = block->end;
    PgEngineUnlockMemory(rec->text_blocks);
    if (!text)
        return nullptr;
    *text_ref = text;
    if (count)
        *count = end - offset;
    return static_cast<const uint16_t*>(PgEngineLockMemory(text)) + (offset - begin);
}

// Works forward from the first block to the one holding the offset. Flags are tested as each block
// is reached, so one set while laying out an earlier block is still seen in this pass.
void PgEngineLayoutFrom(rozav_rec* rec, int64_t offset) {
    int64_t index = 0;
    PgEngineFindBlock(rec, std::clamp<int64_t>(offset, 0, rec->text_size), &index, false, false);
    PgEngineUnlockMemory(rec->text_blocks);
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t i = 0; i <= index; ++i)
        if (blocks[i].flags & (kPgBlockRebuild | kPgBlockMoved | kPgBlockLinesInvalid))
            PgEngineLayOutBlock(rec, &blocks[i], nullptr, 0);
}

void PgEngineLayoutFrom(mem_reference record, int64_t offset, bool) {
    PgEngineRecordLock rec(record);
    PgEngineLayoutFrom(rec.Get(), offset);
}

int64_t PgEnginePageCount(mem_reference record, rectangle* page) {
    PgEngineRecordLock rec(record);
    PgEngineLayoutFrom(rec.Get(), rec->text_size);
    text_block last;
    PgEngineGetRecord(rec->text_blocks, PgEngineGetMemorySize(rec->text_blocks) - 1, &last);
    // Tests the last pixel row inside the final record, so text ending exactly on a page's edge
    // does not count as one more page. A record from 700 to 720 is tested at 719; one with no
    // height is tested at its top.
    const co_ordinate bottom{
        std::max(last.end_record.bounds.bottom - 1, last.end_record.bounds.top),
        last.end_record.bounds.left};
    co_ordinate offset{};
    const bool repeats =
        (rec->page_settings.page_flags & (kPgPageRepeatVertical | kPgPageRepeatHorizontal)) != 0;
    // PgEnginePageOfPoint counts from 0, hence the added 1. When pages don't repeat, the offset
    // stays zero and the page rectangle is the page area itself.
    const int64_t pages =
        repeats
            ? PgEnginePageOfPoint(rec.Get(), &bottom, &offset, nullptr, nullptr, nullptr, false) + 1
            : 1;
    if (page) {
        PgEngineGetShapeBounds(rec->page_area, page);
        PgEngineOffsetRect(page, offset.h, offset.v);
    }
    return pages;
}

void PgEngineGetAreaBounds(mem_reference record, rectangle* page, rectangle* visible) {
    PgEngineRecordLock rec(record);
    if (page)
        PgEngineGetShapeBounds(rec->page_area, page);
    if (visible)
        PgEngineGetShapeBounds(rec->visible_area, visible);
}

void PgEngineSetAreaRects(mem_reference record, const rectangle* page, const rectangle* visible) {
    PgEngineRecordLock rec(record);
    if (visible) {
        PgEngineSetShapeRect(rec->visible_area, visible);
        rec->visible_origin = {visible->top, visible->left};
        rec->port.port_changes |= kPgPortVisibleArea;
    }
    if (page) {
        rectangle old;
        // The old bounds must be read before the shape is replaced, since only a change of width
        // or height calls for new layout; a page that merely moves keeps its lines.
        PgEngineGetShapeBounds(rec->page_area, &old);
        PgEngineSetShapeRect(rec->page_area, page);
        rec->port.port_changes |= kPgPortPageArea;
        rec->document_extent.top = page->top;
        rec->document_extent.left = page->left;
        rec->document_extent.right = page->right;
        if (old.right - old.left != page->right - page->left ||
            old.bottom - old.top != page->bottom - page->top)
            PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    }
    ++rec->change_count;
}

void PgEngineInvalidateAll(mem_reference record, bool reset_bounds, bool invalidate) {
    // With neither flag set, not even change_count moves.
    if (!reset_bounds && !invalidate)
        return;
    PgEngineRecordLock rec(record);
    ++rec->change_count;
    PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    rec->attributes |= kPgAttrNeedsRedraw;
    if (reset_bounds)
        PgEngineResetBounds(rec.Get());
}
