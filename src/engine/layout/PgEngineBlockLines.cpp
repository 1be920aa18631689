#include "engine/layout/PgEngineBlockLines.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineLineFlow.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineRuns.h"

#include <algorithm>

namespace {

constexpr uint16_t kHiddenRecord = 0x0002;

void Grow(rectangle* bounds, const rectangle& rect, bool* empty) {
    if (*empty) {
        *bounds = rect;
        *empty = false;
        return;
    }
    bounds->top = std::min(bounds->top, rect.top);
    bounds->left = std::min(bounds->left, rect.left);
    bounds->bottom = std::max(bounds->bottom, rect.bottom);
    bounds->right = std::max(bounds->right, rect.right);
}

rectangle BoundsOf(const point_start* lines, int64_t count) {
    rectangle bounds{};
    bool empty = true;
    for (int64_t i = 0; i < count; ++i)
        if (!(lines[i].flags & kHiddenRecord))
            Grow(&bounds, lines[i].bounds, &empty);
    if (empty && count > 0)
        bounds = {lines[0].bounds.top, lines[0].bounds.left, lines[0].bounds.top,
                  lines[0].bounds.left};
    return bounds;
}

int64_t IndexOf(rozav_rec* rec, const text_block* block) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    return block - blocks.Get();
}

// Moves one line after another through the rectangles of a repeating page area, the way the
// builder would place them; false when a line cannot simply move, so that the block is
// measured again instead.
bool MoveThroughArea(rozav_rec* rec, line_build_state* s, std::vector<point_start>& lines,
                     int64_t index) {
    uint16_t previous = s->prev_flags;
    for (size_t a = 0; a < lines.size();) {
        size_t b = a + 1;
        while (b < lines.size() && !(lines[b].flags & kPgRunStartsLine))
            ++b;
        const int64_t offset = s->block_begin + lines[a].offset;
        if ((a > 0 || index > 0) && PgEngineStartsNewArea(rec, s, previous, offset))
            PgEngineAdvanceArea(rec, s, previous);
        if (rec->break_before > 0 && offset == rec->break_before)
            return false;
        if (!PgEngineMoveLine(rec, s, &lines[a], b - a))
            return false;
        previous = lines[b - 1].flags;
        a = b;
    }
    return true;
}

} // namespace

bool PgEngineMoveLine(rozav_rec* rec, line_build_state* s, point_start* line, size_t count) {
    const int64_t offset = s->block_begin + line[0].offset;
    rectangle old_rect;
    PgEngineGetAreaRect(rec, line[0].page_rect_index, s, &old_rect, nullptr, true);
    int64_t height = 0;
    for (size_t r = 0; r < count; ++r)
        height = std::max(height, line[r].bounds.bottom - line[0].bounds.top);
    // The place the line is tried at, taken back when it cannot move.
    const int64_t rect_number = s->rect_number;
    const rectangle line_rect = s->line_rect;
    const co_ordinate repeat_offset = s->repeat_offset;
    const int64_t left_limit = s->left_limit;
    const int64_t right_limit = s->right_limit;
    const int64_t line_top = s->line_top;
    const auto refuse = [&] {
        s->rect_number = rect_number;
        s->line_rect = line_rect;
        s->repeat_offset = repeat_offset;
        s->left_limit = left_limit;
        s->right_limit = right_limit;
        s->line_top = line_top;
        return false;
    };
    int64_t top = s->line_top;
    if (top + height > PgEngineAreaBottom(rec, s, s->rect_number) && top > s->line_rect.top) {
        PgEngineAdvanceArea(rec, s, 0);
        top = s->line_top;
    }
    if ((line[0].flags & kPgRunFirstParLine) && offset != 0 &&
        (line[0].bounds.top <= old_rect.top) != (top <= s->line_rect.top)) {
        const par_info* format = PgEngineParInfoAt(rec, offset);
        const bool spaced = format->space_before > 0 && !(format->par_flags & kPgParNewArea);
        PgEngineUnlockMemory(rec->par_table);
        if (spaced)
            return refuse();
    }
    if (s->line_rect.right - s->line_rect.left != old_rect.right - old_rect.left)
        return refuse();
    const int64_t dv = top - line[0].bounds.top;
    const int64_t dh = s->line_rect.left - old_rect.left;
    for (size_t r = 0; r < count; ++r) {
        PgEngineOffsetRect(&line[r].bounds, dh, dv);
        line[r].page_rect_index = s->rect_number;
    }
    s->line_top = top + height;
    return true;
}

void PgEngineStoreBlockLines(rozav_rec*, text_block* block, const std::vector<point_start>& lines) {
    const int64_t count = int64_t(lines.size());
    PgEngineSetMemorySize(block->lines, count + 1);
    PgEngineLocked<point_start> out(block->lines);
    std::copy(lines.begin(), lines.end(), out.Get());
    point_start end{};
    end.flags = kPgRunTerminator;
    end.offset = uint16_t(block->end - block->begin);
    if (count > 0) {
        end.bounds = lines.back().bounds;
        end.page_rect_index = lines.back().page_rect_index;
    }
    out[count] = end;
    block->line_count = 0;
    block->bounds = BoundsOf(out.Get(), count);
    point_start last = count > 0 ? lines.back() : point_start{};
    for (int64_t i = count - 1; i >= 0; --i) {
        if (!(lines[size_t(i)].flags & kHiddenRecord)) {
            last = lines[size_t(i)];
            break;
        }
    }
    last.flags |= kPgRunEndsLine;
    block->end_record = last;
}

bool PgEngineRepositionLines(rozav_rec* rec, text_block* block, int64_t, line_change* change,
                             int64_t* bottom) {
    const int64_t index = IndexOf(rec, block);
    std::vector<point_start> lines;
    {
        PgEngineLocked<point_start> old(block->lines);
        for (int64_t i = 0; i < old.Count() && old[i].flags != kPgRunTerminator; ++i)
            lines.push_back(old[i]);
    }
    line_build_state s;
    s.rec = rec;
    s.block_index = index;
    s.block_begin = block->begin;
    s.last_block = index == PgEngineGetMemorySize(rec->text_blocks) - 1;
    PgEngineBeginLines(rec, &s);
    bool moved = !lines.empty() && !(s.prev_flags & 0x0001);
    if (moved && !s.repeats) {
        const int64_t dv = s.line_top - lines[0].bounds.top;
        for (point_start& line : lines)
            PgEngineOffsetRect(&line.bounds, 0, dv);
    } else if (moved) {
        moved = MoveThroughArea(rec, &s, lines, index);
    }
    PgEngineEndLines(rec, &s);
    if (!moved) {
        // Lines that cannot simply move are measured again.
        block->flags |= kPgBlockRebuild;
        return false;
    }
    PgEngineStoreBlockLines(rec, block, lines);
    if (block->flags & kPgBlockBoundsStale)
        PgEngineComputeBlockBounds(rec, block);
    block->flags = uint16_t((block->flags & 0xB730) | kPgBlockLinesKept);
    if (bottom)
        *bottom = block->bounds.bottom;
    if (change)
        *change = line_change{block->begin, block->end, 0, block->bounds, 0, 0, 0};
    if (rec->hooks.keep_together_hook)
        rec->hooks.keep_together_hook(rec, block, change, block->begin, block->end, 0);
    return true;
}

void PgEngineCountBlockLines(rozav_rec* rec, text_block* block) {
    const int64_t index = IndexOf(rec, block);
    block->first_line = 0;
    block->first_par = 0;
    if (index > 0) {
        text_block previous;
        PgEngineGetRecord(rec->text_blocks, index - 1, &previous);
        block->first_line = previous.first_line + previous.line_count;
        block->first_par = previous.first_par + previous.par_count;
    }
    block->line_count = 0;
    block->par_count = 0;
    if (block->end == block->begin || (block->flags & kPgBlockSkipped))
        return;
    if (block->flags & (kPgBlockRebuild | 0x0008)) {
        const int64_t pars = PgEngineCountChar(block, rec->globals->special_chars.par_char);
        block->line_count = block->par_count = uint16_t(std::min<int64_t>(pars, 0xFFFF));
        return;
    }
    PgEngineLocked<point_start> lines(block->lines);
    int64_t line_count = 0;
    int64_t par_count = 0;
    for (int64_t i = 0; i + 1 < lines.Count() && lines[i].flags != kPgRunTerminator; ++i) {
        const point_start& run = lines[i];
        if (!(run.flags & (kPgRunStartsLine | kPgRunFirstParLine)) || (run.flags & kHiddenRecord))
            continue;
        if (lines[i + 1].offset <= run.offset && lines[i + 1].flags != kPgRunTerminator)
            continue;
        ++line_count;
        if (run.flags & kPgRunFirstParLine)
            ++par_count;
    }
    block->line_count = uint16_t(std::min<int64_t>(line_count, 0xFFFF));
    block->par_count = uint16_t(std::min<int64_t>(par_count, 0xFFFF));
}

void PgEngineComputeBlockBounds(rozav_rec* rec, text_block* block) {
    if (block->flags & kPgBlockLinesInvalid) {
        PgEngineGetShapeBounds(rec->page_area, &block->bounds);
    } else if (block->lines) {
        PgEngineLocked<point_start> lines(block->lines);
        int64_t count = 0;
        while (count < lines.Count() && lines[count].flags != kPgRunTerminator)
            ++count;
        block->bounds = BoundsOf(lines.Get(), count);
    }
    block->flags &= uint16_t(~kPgBlockBoundsStale);
}

void PgEngineEstimateBlockLines(rozav_rec* rec, int64_t index) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& block = blocks[index];
    PgEngineCountBlockLines(rec, &block);
    int64_t height = 0;
    {
        PgEngineLocked<style_info> styles(rec->style_table);
        height = styles[0].ascent + styles[0].descent + styles[0].leading;
    }
    rectangle area;
    PgEngineGetShapeBounds(rec->page_area, &area);
    const int64_t top = index > 0 ? blocks[index - 1].bounds.bottom : area.top;
    block.bounds = {top, area.left, top + int64_t(block.line_count) * height, area.right};
    block.end_record = point_start{};
    block.end_record.flags = kPgBlockNotLaidOut;
    block.end_record.bounds = block.bounds;
}
