// What the copy and paste routines share: reading a record's characters block by block and
// the progress report of long copies.
#pragma once

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/copy/PgEngineCopy.h"
#include "engine/memory/PgEngineLocked.h"

#include <algorithm>
#include <cstdint>

// Calls visit(units, count, offset) for each piece of [start, end) that one block holds, in
// text order; the blocks stay locked meanwhile.
template <typename Visit>
void PgEngineVisitTextPieces(rozav_rec* rec, int64_t start, int64_t end, Visit&& visit) {
    start = std::clamp<int64_t>(start, 0, rec->text_size);
    end = std::clamp<int64_t>(end, start, rec->text_size);
    if (start == end)
        return;
    int64_t first = 0;
    PgEngineFindBlock(rec, start, &first, false, true);
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    PgEngineUnlockMemory(rec->text_blocks);
    for (int64_t i = first; i < blocks.Count(); ++i) {
        text_block& block = blocks[i];
        if (block.begin >= end)
            break;
        if (i != first && rec->hooks.load_block_text)
            rec->hooks.load_block_text(rec, &block);
        if (!block.text)
            continue;
        PgEngineLocked<uint16_t> units(block.text);
        const int64_t from = std::max(start, block.begin);
        const int64_t to = std::min({end, block.end, block.begin + units.Count()});
        if (to > from)
            visit(units.Get() + (from - block.begin), to - from, from);
    }
}

// Tells the record's wait hook how far a long copy or paste has come.
inline void PgEngineReportCopyProgress(rozav_rec* rec, int64_t verb, int64_t done, int64_t total) {
    if (total > kPgCopyProgressThreshold && rec->hooks.wait_hook)
        rec->hooks.wait_hook(rec, verb, done, total, 0, 0);
}
