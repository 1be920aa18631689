/*
 * Answers line questions by combining each text block's first line number with the line starts
 * found inside that block. Line numbers are 1-based for callers but 0-based in the blocks, and
 * start offsets are relative to their block. The record and the block list are locked while they
 * are read.
 */
#include "engine/utility/PgEngineLineNumbers.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/memory/PgEngineLocked.h"

#include <vector>

namespace {

bool CountsLines(const rozav_rec* rec) {
    return (rec->attributes & kPgAttrLineCounting) != 0;
}

// The offsets (relative to the block) at which the block's lines start.
std::vector<int64_t> LineStarts(const text_block& block) {
    // The first entry always starts a line, flagged or not; later ones need the flag, and the
    // terminator ends the list.
    std::vector<int64_t> starts;
    PgEngineLocked<point_start> lines(block.lines);
    for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
        if (i == 0 || (lines[i].flags & kPgRunStartsLine))
            starts.push_back(lines[i].offset);
    return starts;
}

} // namespace

int64_t PgEngineLineOfOffset(mem_reference record, int64_t offset, bool at_end) {
    PgEngineRecordLock rec(record);
    if (!CountsLines(rec.Get()))
        return 0;
    int64_t index = 0;
    const text_block block = *PgEngineFindBlock(rec.Get(), offset, &index, true, false);
    // The block was copied, so the lock that the search leaves on the block list can be released
    // at once.
    PgEngineUnlockMemory(rec->text_blocks);
    const int64_t relative = offset - block.begin;
    const std::vector<int64_t> starts = LineStarts(block);
    int64_t line = 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const bool at_start = starts[i] == relative;
        // With starts 0 and 10, offset 10 is on the second line, or on the first when at_end is
        // set. The exception does not apply at the block's first line or at the end of the text.
        if (starts[i] < relative || (at_start && !(at_end && i > 0 && offset != rec->text_size)))
            line = int64_t(i);
    }
    return block.first_line + line + 1;
}

void PgEngineLineRange(mem_reference record, int64_t line, int64_t* start, int64_t* end) {
    PgEngineRecordLock rec(record);
    *start = *end = 0;
    if (!CountsLines(rec.Get()) || line < 1)
        return;
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    for (int64_t b = 0; b < blocks.Count(); ++b) {
        const text_block& block = blocks[b];
        // The last block is never skipped, so a line number past the end is held at the last line
        // there is.
        if (line - 1 >= block.first_line + block.line_count && b + 1 < blocks.Count())
            continue;
        const std::vector<int64_t> starts = LineStarts(block);
        const int64_t within =
            std::min<int64_t>(line - 1 - block.first_line, int64_t(starts.size()) - 1);
        if (within < 0)
            return;
        *start = block.begin + starts[size_t(within)];
        if (size_t(within) + 1 < starts.size()) {
            // The end leaves out the unit just before the next line: starts 0 and 10 give 0 to 9.
            // A line of a single unit keeps it, so that its range is not empty.
            const int64_t next = block.begin + starts[size_t(within) + 1];
            *end = next - *start > 1 ? next - 1 : next;
        } else {
            *end = block.end;
        }
        return;
    }
}

int64_t PgEngineLineCount(mem_reference record) {
    PgEngineRecordLock rec(record);
    if (!CountsLines(rec.Get()))
        return 0;
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& last = blocks[blocks.Count() - 1];
    // A block marked for rebuilding may hold an outdated line count, so it is laid out before
    // being counted.
    if (last.flags & kPgBlockRebuild)
        PgEngineLayOutBlock(rec.Get(), &last, nullptr, 0);
    return last.first_line + last.line_count;
}
