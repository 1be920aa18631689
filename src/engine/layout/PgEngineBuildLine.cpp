#include "engine/layout/PgEngineBuildLine.h"

#include "engine/blocks/PgEngineAreas.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBlockLines.h"
#include "engine/layout/PgEngineLineFlow.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/layout/PgEngineMeasureLine.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineStyleWalk.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr uint16_t kMeasureFlags = kPgBlockRebuild | kPgBlockMoved | kPgBlockLinesInvalid;
constexpr uint8_t kBlockInLayout = 0x08;
// How often one line may be refused before it is taken where it stands: a hook that
// refuses every line must not hold the layout for ever.
constexpr int64_t kMostRefusals = 10000;
// Blocks longer than this report their progress.
constexpr int64_t kProgressLength = 500;

// The block's line records, its terminator left out.
std::vector<point_start> LinesOf(const text_block& block) {
    std::vector<point_start> lines;
    if (!block.lines)
        return lines;
    PgEngineLocked<point_start> records(block.lines);
    for (int64_t i = 0; i < records.Count() && records[i].flags != kPgRunTerminator; ++i)
        lines.push_back(records[i]);
    return lines;
}

// The blocks from `first` on that only moved since an edit before them stand where they were
// laid out last: the block before them came out as it was. Their bounds, shifted by the edit,
// are taken from their lines again.
void StandFrom(rozav_rec* rec, text_block* blocks, int64_t first, int64_t count) {
    for (int64_t i = first; i < count && (blocks[i].flags & kMeasureFlags) == kPgBlockMoved; ++i) {
        blocks[i].flags &= uint16_t(~(kPgBlockMoved | 0x2000));
        PgEngineComputeBlockBounds(rec, &blocks[i]);
    }
}

void Progress(rozav_rec* rec, int64_t current, int64_t total) {
    if (rec->hooks.wait_hook)
        rec->hooks.wait_hook(rec, 0, current, total, 0, 0);
}

// Whether every character of the block is in a style that the record hides.
bool AllHidden(rozav_rec* rec, const line_build_state& s) {
    if (!(rec->attributes & (kPgAttrHideHidden | kPgAttrHideHiddenSecond)))
        return false;
    style_walk walk = s.walk;
    for (int64_t at = s.block_begin; at < s.block_begin + s.length;) {
        PgEngineWalkTo(&walk, at);
        if (!PgEngineIsHiddenStyle(rec, walk.cur_style))
            return false;
        at = walk.next_style_run ? std::max(at + 1, walk.next_style_run->offset)
                                 : s.block_begin + s.length;
    }
    return true;
}

std::vector<point_start> OldLines(const text_block& block) {
    std::vector<point_start> old;
    if (!block.lines)
        return old;
    PgEngineLocked<point_start> lines(block.lines);
    for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
        old.push_back(lines[i]);
    return old;
}

// The start of the line that holds record i.
size_t LineStartOf(const std::vector<point_start>& lines, size_t i) {
    while (i > 0 && !(lines[i].flags & kPgRunStartsLine))
        --i;
    return i;
}

bool SameLine(const point_start& a, const point_start& b) {
    return a.offset == b.offset && a.bounds == b.bounds && a.flags == b.flags;
}

// Whether old lines that kept their text may move instead of being built again: the lines
// flow through a repeating page area that no shape cuts into, and are measured and fitted
// by the engine's own hooks, so that where a line breaks depends only on where it starts and
// on its rectangle's width.
bool LinesMayMove(rozav_rec* rec, const line_build_state& s) {
    return s.repeats && PgEngineIsShapeEmpty(rec->exclusion_area) &&
           rec->hooks.line_measure_hook == PgEngineMeasureLine &&
           rec->hooks.accept_line_hook == PgEngineFitLine;
}

// Places the old line old[a], which starts where the next line does and kept its text, where
// the builder would place it, as the next line; false when it must be built: a break asked
// before it, a line end asked inside it, or a place it cannot simply move to.
bool MoveOldLine(rozav_rec* rec, line_build_state* s, const std::vector<point_start>& old,
                 size_t a) {
    size_t b = a + 1;
    while (b < old.size() && !(old[b].flags & kPgRunStartsLine))
        ++b;
    for (size_t r = a; r < b; ++r)
        if (!(old[r].flags & kPgRunKept))
            return false;
    const int64_t end = b < old.size() ? old[b].offset : s->length;
    if (rec->hooks.line_init_hook)
        rec->hooks.line_init_hook(rec, s, 1);
    if (s->fit_mode != 0 ||
        (rec->break_before > 0 && rec->break_before == s->block_begin + s->line_start))
        return false;
    if (rec->hooks.line_value_hook) {
        for (size_t r = a; r < b; ++r) {
            point_start record = old[r];
            const int64_t stop = r + 1 < b ? old[r + 1].offset : end;
            const int64_t taken = rec->hooks.line_value_hook(rec, s, s->text, &record,
                                                             record.offset, stop - record.offset);
            if (taken >= 0 && taken < stop - record.offset)
                return false;
        }
    }
    const size_t first = s->lines.size();
    s->lines.insert(s->lines.end(), old.begin() + int64_t(a), old.begin() + int64_t(b));
    if (!PgEngineMoveLine(rec, s, &s->lines[first], b - a)) {
        s->lines.resize(first);
        return false;
    }
    // The block's end inside a line is marked again when the block's lines are ended.
    if (b == old.size())
        s->lines.back().flags &= uint16_t(~0x0001);
    s->line_first = int64_t(first);
    s->prev_flags = s->lines.back().flags;
    s->work = s->lines[first].bounds;
    s->work.bottom = s->line_top;
    s->chars_taken = end - s->line_start;
    PgEngineNextAreaRect(rec, s);
    s->line_start = end;
    return true;
}

// Rebuilds the lines of a block whose text changed within, from the line before the first
// changed one, and keeps the old lines from the first new line that ends where an unchanged
// old line began. False when the block has nothing to reuse.
bool RebuildInPart(rozav_rec* rec, line_build_state* s, const std::vector<point_start>& old,
                   line_change* change) {
    size_t changed = 0;
    while (changed < old.size() && (old[changed].flags & kPgRunKept))
        ++changed;
    if (changed == old.size())
        return false;
    size_t restart = LineStartOf(old, changed);
    if (restart > 0)
        restart = LineStartOf(old, restart - 1);
    // A line after one that forces a new rectangle could not be placed from the line before.
    while (restart > 0 && PgEngineStartsNewArea(rec, s, old[restart - 1].flags,
                                                s->block_begin + old[restart].offset))
        restart = LineStartOf(old, restart - 1);
    s->lines.assign(old.begin(), old.begin() + int64_t(restart));
    PgEngineBeginLines(rec, s);
    s->line_start = old[restart].offset;
    const int64_t first_offset = s->line_start;

    size_t probe = changed + 1;
    int64_t changed_lines = 0;
    size_t kept_from = old.size();
    // The old line that starts where the next line does, when it kept its text.
    size_t movable = old.size();
    const bool may_move = LinesMayMove(rec, *s);
    while (s->line_start < s->length) {
        const size_t before = s->lines.size();
        if (!(movable < old.size() && MoveOldLine(rec, s, old, movable)))
            PgEngineBuildOneLine(rec, s);
        // Lines rebuilt as they were do not count as changed.
        bool same = true;
        for (size_t i = before; i < s->lines.size(); ++i) {
            size_t at = restart + (i - before);
            same = same && at < old.size() && SameLine(old[at], s->lines[i]);
        }
        if (!same)
            ++changed_lines;
        restart += s->lines.size() - before;
        while (probe < old.size() && old[probe].offset < s->line_start)
            ++probe;
        movable = old.size();
        if (probe < old.size()) {
            const point_start& candidate = old[probe];
            const bool kept = candidate.offset == s->line_start &&
                              (candidate.flags & (kPgRunStartsLine | kPgRunKept)) ==
                                  (kPgRunStartsLine | kPgRunKept);
            if (kept && candidate.page_rect_index == s->rect_number &&
                candidate.bounds.top == s->line_top) {
                kept_from = probe;
                break;
            }
            // Lines that kept their text but stand elsewhere now, below a page break or a
            // paragraph that grew, move there instead of being measured again.
            if (kept && may_move)
                movable = probe;
        }
    }
    if (kept_from < old.size())
        s->lines.insert(s->lines.end(), old.begin() + int64_t(kept_from), old.end());
    else
        PgEngineTerminateLines(rec, s);
    if (change) {
        change->first_offset = s->block_begin + first_offset;
        change->last_offset = kept_from < old.size() ? s->block_begin + old[kept_from].offset
                                                     : s->block_begin + s->length;
        change->changed_lines = uint16_t(std::min<int64_t>(changed_lines, 0xFFFF));
        if (changed_lines <= 1)
            change->flags |= kPgChangeInOneLine;
    }
    return true;
}

// Blocks that lie below the end of a page area that does not grow get one placeholder
// line each.
bool BeyondArea(rozav_rec* rec, line_build_state* s, int64_t saved_bottom) {
    const int64_t count = int64_t(s->area.size()) - 1;
    return !s->repeats && !(rec->page_settings.page_flags & kPgPageFlagsDefault) &&
           s->rect_number >= count - 1 && saved_bottom < s->line_top;
}

// Lays out one block; answers its bottom before the block laid-out hook ran.
int64_t LayOutOneBlock(rozav_rec* rec, int64_t index, line_change* change) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& block = blocks[index];
    if (block.flags & kPgBlockLinesInvalid)
        block.flags = kPgBlockRebuild;
    if (change)
        *change = line_change{};
    block.load_state |= kBlockInLayout;
    if (rec->hooks.load_block_text)
        rec->hooks.load_block_text(rec, &block);

    line_build_state s;
    s.rec = rec;
    s.block_index = index;
    s.block_begin = block.begin;
    s.last_block = index == blocks.Count() - 1;
    PgEngineLocked<uint16_t> text(block.text);
    s.text = block.text ? text.Get() : nullptr;
    s.length = block.text ? text.Count() : 0;
    mem_reference positions = nullptr;
    mem_reference types = nullptr;
    s.positions = PgEngineBlockPositions(rec, &block, &positions, &types);
    s.classes = static_cast<const uint16_t*>(PgEngineRecords<uint16_t>(types));
    PgEnginePrepareStyleWalk(rec, block.begin, &s.walk, true);

    const std::vector<point_start> old = OldLines(block);
    const bool reusable =
        (block.flags & kPgBlockLinesKept) && !(block.flags & kPgBlockMoved) && !old.empty();
    int64_t kind = 5;
    int64_t saved_bottom = 0;
    {
        PgEngineLocked<rectangle> area(rec->page_area);
        saved_bottom = area[area.Count() - 1].bottom;
    }
    if (s.length == 0) {
        PgEngineBeginLines(rec, &s);
        PgEngineBuildOneLine(rec, &s);
        kind = 1;
    } else if (AllHidden(rec, s)) {
        PgEngineBeginLines(rec, &s);
        point_start record{};
        record.flags = 0x8E02;
        record.page_rect_index = s.rect_number;
        record.bounds = {s.line_top, s.left_limit, s.line_top, s.left_limit};
        s.lines.push_back(record);
        block.flags |= kPgBlockSkipped;
        kind = 1;
    } else if (!(reusable && RebuildInPart(rec, &s, old, change))) {
        kind = 5;
        s.lines.clear();
        PgEngineBeginLines(rec, &s);
        block.flags &= uint16_t(~(kPgBlockSkipped | kPgBlockStopsDrawing));
        if (BeyondArea(rec, &s, saved_bottom)) {
            const rectangle& last = s.area.back();
            point_start record{};
            record.flags = 0x8C00;
            record.page_rect_index = s.rect_number;
            record.bounds = {s.line_top + 1, last.left, s.line_top + 2, last.right};
            s.lines.push_back(record);
            block.flags |= kPgBlockStopsDrawing;
            kind = 3;
        } else {
            if (index > 0 && PgEngineStartsNewArea(rec, &s, s.prev_flags, block.begin)) {
                PgEngineAdvanceArea(rec, &s, s.prev_flags);
                if (change)
                    change->last_offset = block.begin;
            }
            PgEngineBuildLines(rec, &s);
            PgEngineTerminateLines(rec, &s);
        }
    } else {
        kind = 4;
    }
    if (kind == 5 && change) {
        change->first_offset = block.begin;
        change->last_offset = block.end;
        change->to_end = 0;
    }
    PgEngineStoreBlockLines(rec, &block, s.lines);
    PgEngineEndLines(rec, &s);
    PgEnginePrepareStyleWalk(rec, 0, nullptr, true);
    PgEngineReleaseMeasureSlot(rec, positions, types);
    text.Release();

    block.flags = uint16_t((block.flags & 0xB730) | kPgBlockLinesKept);
    const int64_t bottom = block.bounds.bottom;
    if (change)
        change->extent = block.bounds;
    if (rec->hooks.keep_together_hook)
        rec->hooks.keep_together_hook(rec, &block, change, change ? change->first_offset : 0,
                                      change ? change->last_offset : 0, kind);
    if (rec->attributes & (kPgAttrLineCounting | kPgAttrLazyLayout))
        PgEngineCountBlockLines(rec, &blocks[index]);
    blocks[index].load_state &= uint8_t(~kBlockInLayout);
    return bottom;
}

} // namespace

void PgEngineLayOutBlock(rozav_rec* rec, text_block* block, line_change* change, int64_t flag) {
    if (rec->hooks.build_line_hook)
        rec->hooks.build_line_hook(rec, block, change, flag);
}

void PgEngineBuildOneLine(rozav_rec* rec, line_build_state* s) {
    if (rec->hooks.line_init_hook)
        rec->hooks.line_init_hook(rec, s, 1);
    s->line_first = int64_t(s->lines.size());
    for (int64_t refusals = 0;; ++refusals) {
        if (rec->hooks.line_measure_hook)
            rec->hooks.line_measure_hook(rec, s);
        if (int64_t(s->lines.size()) <= s->line_first) {
            // A measuring hook that built nothing takes the rest of the block in one line.
            point_start record{};
            record.offset = uint16_t(s->line_start);
            record.flags = 0x8C00;
            record.page_rect_index = s->rect_number;
            record.bounds = {s->line_top, s->left_limit, s->line_top, s->left_limit};
            s->lines.push_back(record);
            s->work = record.bounds;
            s->chars_taken = s->length - s->line_start;
            break;
        }
        const bool accepted =
            !rec->hooks.accept_line_hook || rec->hooks.accept_line_hook(rec, s) != 0;
        if (accepted || refusals >= kMostRefusals)
            break;
        PgEngineRewindLine(s);
    }
    s->prev_flags = s->lines.back().flags;
    s->chars_taken = std::max<int64_t>(s->chars_taken, s->line_start < s->length ? 1 : 0);
    PgEngineNextAreaRect(rec, s);
    s->line_start += s->chars_taken;
    ++rec->lines_built;
}

void PgEngineBuildLines(rozav_rec* rec, line_build_state* s) {
    while (s->line_start < s->length)
        PgEngineBuildOneLine(rec, s);
}

void PgEngineTerminateLines(rozav_rec* rec, line_build_state* s) {
    if (s->lines.empty()) {
        PgEngineBuildOneLine(rec, s);
        return;
    }
    point_start& last = s->lines.back();
    if (!s->last_block && !(last.flags & kPgRunEndsInBreak))
        last.flags |= 0x0001;
    if (s->last_block && (last.flags & kPgRunEndsInBreak))
        PgEngineBuildOneLine(rec, s);
}

void PgEngineBuildLine(rozav_rec* rec, text_block* block, line_change* change, int64_t force) {
    const uint16_t flags = block->flags;
    if (!(flags & (kMeasureFlags | kPgBlockBoundsStale)))
        return;
    if ((!(flags & (kPgBlockRebuild | kPgBlockMoved)) && !force) || !(flags & kMeasureFlags)) {
        if (flags & kPgBlockBoundsStale)
            PgEngineComputeBlockBounds(rec, block);
        return;
    }
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    const int64_t given = block - blocks.Get();
    const int64_t count = blocks.Count();
    if (given < 0 || given >= count)
        return;
    const bool lazy = (rec->attributes & kPgAttrLazyLayout) != 0;
    const bool measure_all = !PgEngineIsShapeEmpty(rec->exclusion_area);

    int64_t start = given;
    if (!lazy)
        while (start > 0 && (blocks[start - 1].flags & (kPgBlockRebuild | kPgBlockMoved)))
            --start;
    line_change* report = change;
    if (start != given && change) {
        *change = line_change{blocks[start].begin, rec->text_size, 0, {}, 0, 0, -1};
        report = nullptr;
    }
    const bool progress =
        start < given || (blocks[start].end - blocks[start].begin > kProgressLength &&
                          !(blocks[start].flags & kPgBlockLinesKept));
    const int64_t old_bottom = blocks[given].bounds.bottom;
    int64_t new_bottom = old_bottom;
    bool in_step = false;
    for (int64_t i = start; i <= given; ++i) {
        if (progress)
            Progress(rec, i - start, given - start + 1);
        // A block that only moved and comes out as it was brings the pages back in step with
        // the layout before the edit.
        const bool only_moved =
            (blocks[i].flags & kMeasureFlags) == kPgBlockMoved && !measure_all && !lazy;
        const std::vector<point_start> before =
            only_moved && i + 1 < count ? LinesOf(blocks[i]) : std::vector<point_start>();
        blocks[i].flags &= uint16_t(~0x2000);
        int64_t bottom = blocks[i].bounds.bottom;
        if (lazy && i != given && (blocks[i].flags & kPgBlockNotLaidOut)) {
            PgEngineEstimateBlockLines(rec, i);
            bottom = blocks[i].bounds.bottom;
        } else if ((blocks[i].flags & (kPgBlockLinesInvalid | kPgBlockRebuild)) || measure_all ||
                   (force && i == given)) {
            bottom = LayOutOneBlock(rec, i, i == given ? report : nullptr);
        } else if ((blocks[i].flags & kPgBlockMoved) &&
                   !PgEngineRepositionLines(rec, &blocks[i], blocks[i].begin,
                                            i == given ? report : nullptr, &bottom)) {
            bottom = LayOutOneBlock(rec, i, i == given ? report : nullptr);
        }
        if (i == given)
            new_bottom = bottom;
        if (!before.empty() && !(blocks[i].flags & kMeasureFlags)) {
            const std::vector<point_start> after = LinesOf(blocks[i]);
            if (after.size() == before.size() &&
                std::memcmp(after.data(), before.data(), after.size() * sizeof(point_start)) ==
                    0) {
                StandFrom(rec, blocks.Get(), i + 1, count);
                in_step = true;
                break;
            }
        }
    }
    const int64_t moved = in_step ? 0 : new_bottom - old_bottom;
    if (moved != 0) {
        for (int64_t i = given + 1; i < count; ++i) {
            blocks[i].bounds.top += moved;
            blocks[i].bounds.bottom += moved;
            blocks[i].flags |= kPgBlockMoved;
        }
        if (change && given + 1 < count) {
            change->last_offset = rec->text_size;
            change->to_end = -1;
        }
    }
    if (given + 1 < count && (blocks[given].end_record.flags & 0x0001) && blocks[given + 1].lines) {
        // The next block goes on in this block's last row: its first line is measured again.
        {
            PgEngineLocked<point_start> next(blocks[given + 1].lines);
            next[0].flags &= uint16_t(~kPgRunKept);
        }
        blocks[given + 1].flags |= kPgBlockNeedsLayout;
    }
    PgEngineUpdateDocBounds(rec);
    if (progress)
        Progress(rec, given - start + 1, given - start + 1);
}
