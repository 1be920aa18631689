/*
 * Turns text offsets into places among laid-out line records and back into caret geometry. Offsets
 * are document-wide, while records store offsets from their block's first character, so the
 * functions convert between the two with the block's begin. PgEngineLocateSelectPoint finds the
 * record and stores its index and the caret distance in the point; PgEngineRunOf later relies on
 * that stored index, so a point must be located before it is used. PgEngineRunDistances supplies
 * the character edges, taken from the measure cache and adjusted for justification and tabs.
 */
#include "engine/layout/PgEngineLocate.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/device/PgEngineStyleProcs.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"

#include <algorithm>
#include <cmath>

namespace {

// Counts the records before the terminator, or the whole array when it holds none.
int64_t RecordCount(const PgEngineLocked<point_start>& lines) {
    int64_t count = 0;
    while (count < lines.Count() && lines[count].flags != kPgRunTerminator)
        ++count;
    return count;
}

// The index of the line record that holds the offset in the block that holds it, whose index
// goes to `index`: the last record that starts at or before the offset. The block is laid out
// first when it needs to be.
int64_t RunHolding(rozav_rec* rec, int64_t offset, int64_t* index) {
    // The block pointer points into the text_blocks table, which stays locked until the matching
    // unlock below; the block's fields are not read after that.
    text_block* block = PgEngineFindBlock(rec, offset, index, true, true);
    const int64_t relative = offset - block->begin;
    int64_t run = 0;
    {
        PgEngineLocked<point_start> lines(block->lines);
        const int64_t count = RecordCount(lines);
        // The scan goes on to the end so that the last match wins: with records at 0, 5 and 9,
        // offset 5 gives index 1 and offset 8 also gives 1.
        for (int64_t i = 0; i < count; ++i)
            if (lines[i].offset <= relative)
                run = i;
    }
    PgEngineUnlockMemory(rec->text_blocks);
    return run;
}

} // namespace

// Both indexes are held within range, so a stale index gives the nearest record. A block without
// records yields run index 0 and an end at the block's end.
pg_run_place PgEngineRunAt(rozav_rec* rec, int64_t block_index, int64_t run_index) {
    pg_run_place place;
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    block_index = std::clamp<int64_t>(block_index, 0, blocks.Count() - 1);
    const text_block& block = blocks[block_index];
    place.block_index = block_index;
    place.block_begin = block.begin;
    PgEngineLocked<point_start> lines(block.lines);
    const int64_t count = RecordCount(lines);
    if (count == 0) {
        place.run_end = block.end;
        return place;
    }
    run_index = std::clamp<int64_t>(run_index, 0, count - 1);
    place.run_index = run_index;
    place.run = lines[run_index];
    // A record ends where the next one begins. After the last record comes the terminator, whose
    // offset is set aside for the block's own end.
    place.run_end = std::min(block.end, block.begin + lines[run_index + 1].offset);
    if (lines[run_index + 1].flags == kPgRunTerminator)
        place.run_end = block.end;
    return place;
}

// The block is looked up only for its index, without asking for layout; the record index is taken
// from the point as it stands.
pg_run_place PgEngineRunOf(rozav_rec* rec, const t_select* point) {
    int64_t index = 0;
    PgEngineFindBlock(rec, std::clamp<int64_t>(point->offset, 0, rec->text_size), &index, false,
                      false);
    PgEngineUnlockMemory(rec->text_blocks);
    return PgEngineRunAt(rec, index, point->line_run);
}

// Gives one entry more than the record has characters, the last being its right edge. Block
// positions are running totals, so the first one is subtracted: from 0, 10, 20, 32, a record
// starting at character 1 gets 0, 10, 22. Characters without a measured position keep distance 0.
std::vector<double> PgEngineRunDistances(rozav_rec* rec, const pg_run_place& place) {
    text_block block;
    PgEngineGetRecord(rec->text_blocks, place.block_index, &block);
    const int64_t first = place.run.offset;
    const int64_t length = std::max<int64_t>(0, place.run_end - place.block_begin - first);
    std::vector<double> distances(size_t(length + 1), 0.0);
    if (length == 0 || !block.text)
        return distances;
    mem_reference positions = nullptr;
    mem_reference types = nullptr;
    const float* P = PgEngineBlockPositions(rec, &block, &positions, &types);
    const int64_t available = PgEngineGetMemorySize(positions) - 1;
    for (int64_t i = 0; i <= length && first + i <= available; ++i)
        distances[size_t(i)] = double(P[first + i] - P[first]);
    // The distances are copied by now; the positions pointer must not be used once the slot is
    // released.
    PgEngineReleaseMeasureSlot(rec, positions, types);
    // Justification shares the record's extra width among its spaces.
    const int64_t extra = PgEngineRunExtraWidth(&place.run);
    // A space moves what comes after it, not itself. With 6 extra units and three spaces, text
    // after the first space shifts by 2, after the second by 4 and after the third by 6. A record
    // without spaces is left as measured.
    if (extra != 0) {
        PgEngineLocked<uint16_t> text(block.text);
        int64_t spaces = 0;
        for (int64_t i = 0; i < length; ++i)
            spaces += text[first + i] == ' ';
        if (spaces > 0) {
            int64_t before = 0;
            for (int64_t i = 0; i <= length; ++i) {
                distances[size_t(i)] += double(extra) * double(before) / double(spaces);
                if (i < length && text[first + i] == ' ')
                    ++before;
            }
        }
    }
    // After a tab comes its stop, at the record's right edge.
    if (place.run.flags & kPgRunEndsAtTab)
        distances.back() =
            std::max(distances.back(), double(place.run.bounds.right - place.run.bounds.left));
    return distances;
}

void PgEngineLocateSelectPoint(rozav_rec* rec, t_select* point) {
    const int64_t offset = std::clamp<int64_t>(point->offset, 0, rec->text_size);
    int64_t index = 0;
    const int64_t run = RunHolding(rec, offset, &index);
    const bool at_end = (point->flags & kPgSelectAtLineEnd) != 0;
    // Keeps only bits 0x04 to 0x20. The line-end flag, read just before, is thereby cleared and
    // set again only if the offset still lies on a boundary between two records.
    point->flags &= 0x003C;
    pg_run_place place = PgEngineRunAt(rec, index, run);
    const int64_t relative = offset - place.block_begin;
    // One offset can be both the end of a record and the start of the next. The flag picks the
    // earlier one, but only within the same block.
    if (at_end && run > 0 && relative == place.run.offset) {
        place = PgEngineRunAt(rec, index, run - 1);
        point->flags |= kPgSelectAtLineEnd;
    }
    point->line_run = uint16_t(place.run_index);
    const int64_t width = place.run.bounds.right - place.run.bounds.left;
    int64_t distance = 0;
    // In empty text, or at the end of text that finishes with a tab, the caret stands at the
    // record's right edge. At the start of a block the distance stays 0 and nothing is measured.
    if (rec->text_size == 0 || ((place.run.flags & kPgRunEndsAtTab) && offset == rec->text_size)) {
        distance = width;
    } else if (offset > place.block_begin) {
        const std::vector<double> distances = PgEngineRunDistances(rec, place);
        const size_t at = size_t(std::clamp<int64_t>(offset - place.block_begin - place.run.offset,
                                                     0, int64_t(distances.size()) - 1));
        distance = int64_t(std::lround(distances[at]));
    }
    point->caret_h = distance;
    point->saved_caret_h = distance;
}

void PgEngineLocateIfMarked(rozav_rec* rec, t_select* point) {
    if (point->flags & kPgSelectRecompute)
        PgEngineLocateSelectPoint(rec, point);
}

// Takes no line-end flag, so an offset on a boundary gives the record that starts there.
pg_run_place PgEngineRunHolding(rozav_rec* rec, int64_t offset) {
    int64_t index = 0;
    const int64_t run = RunHolding(rec, std::clamp<int64_t>(offset, 0, rec->text_size), &index);
    return PgEngineRunAt(rec, index, run);
}

t_select PgEngineLocateOffset(rozav_rec* rec, int64_t offset) {
    t_select point{};
    point.offset = std::clamp<int64_t>(offset, 0, rec->text_size);
    point.flags = kPgSelectRecompute;
    PgEngineLocateSelectPoint(rec, &point);
    return point;
}

bool PgEngineCaretRect(mem_reference record, int64_t offset, rectangle* out) {
    PgEngineRecordLock rec(record);
    t_select point{};
    if (offset == -1) {
        PgEngineLocked<t_select> selection(rec->select_list);
        // Locates the stored selection record itself, so the result is kept for later calls and
        // not only for this rectangle.
        PgEngineLocateIfMarked(rec.Get(), &selection[0]);
        point = selection[0];
    } else {
        point = PgEngineLocateOffset(rec.Get(), offset);
    }
    const pg_run_place place = PgEngineRunOf(rec.Get(), &point);
    out->left = place.run.bounds.left + point.caret_h;
    out->right = out->left + 1;
    out->top = place.run.bounds.top;
    out->bottom = place.run.bounds.bottom;
    // Record bounds are in document coordinates. A record at 100 with a caret distance of 25 and a
    // horizontal scroll of 40 puts the caret at 85.
    PgEngineOffsetRect(out, -rec->draw_scroll.h, -rec->draw_scroll.v);
    return rec->select_count == 0;
}

void PgEngineGetLineBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end) {
    offset = PgEngineClampOffset(rec, offset);
    int64_t index = 0;
    text_block* block = PgEngineFindBlock(rec, offset, &index, true, false);
    const int64_t begin = block->begin;
    const int64_t relative = offset - begin;
    // The line records are locked while the block pointer is still valid; only then may the block
    // table be unlocked.
    PgEngineLocked<point_start> lines(block->lines);
    PgEngineUnlockMemory(rec->text_blocks);
    int64_t run = 0;
    for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
        if (lines[i].offset <= relative)
            run = i;
    // A line can consist of several records, so the search backs up to the one marked as starting
    // the line.
    int64_t first = run;
    while (first > 0 && !(lines[first].flags & kPgRunStartsLine))
        --first;
    // Goes forward to the next record that starts a line. With lines starting at 0 and 9 and
    // another record at 4, relative offset 6 gives 0 and 9. On the block's last line the
    // terminator's offset supplies the end.
    int64_t next = run + 1;
    while (next < lines.Count() && lines[next].flags != kPgRunTerminator &&
           !(lines[next].flags & kPgRunStartsLine))
        ++next;
    *start = begin + lines[first].offset;
    *end = next < lines.Count() ? begin + lines[next].offset : begin + relative;
}

void PgEngineGetLineBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end) {
    PgEngineRecordLock rec(record);
    PgEngineGetLineBounds(rec.Get(), offset, start, end);
}
