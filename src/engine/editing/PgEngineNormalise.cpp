#include "engine/editing/PgEngineNormalise.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"

#include <algorithm>

namespace {

constexpr int64_t kTextGrowth = 32;

int64_t Length(const text_block& block) {
    return block.end - block.begin;
}

void LoadText(rozav_rec* rec, text_block* block) {
    if (rec->hooks.load_block_text)
        rec->hooks.load_block_text(rec, block);
}

// Block i's characters go in front of block i + 1's, which takes its begin.
void MergeIntoNext(rozav_rec* rec, int64_t i) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& block = blocks[i];
    text_block& next = blocks[i + 1];
    LoadText(rec, &block);
    LoadText(rec, &next);
    PgEngineDiscardBlockSlots(rec, &next);
    const int64_t count = Length(block);
    if (!next.text)
        next.text = PgEngineAllocMemoryWithId(rec->globals->mem_globals, sizeof(uint16_t), 0,
                                              kTextGrowth, rec->record_id);
    void* at = PgEngineInsertMemory(next.text, 0, count);
    if (block.text)
        PgEngineMoveBytes(PgEngineLockMemory(block.text), at, count * int64_t(sizeof(uint16_t)));
    if (block.text)
        PgEngineUnlockMemory(block.text);
    PgEngineUnlockMemory(next.text);
    next.begin = block.begin;
    PgEngineUnionNonEmpty(&next.bounds, &block.bounds, &next.bounds);
    next.flags = kPgBlockNeedsLayout;
}

void RemoveBlock(rozav_rec* rec, int64_t i) {
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        PgEngineDiscardBlockSlots(rec, &blocks[i]);
        PgEngineDisposeBlock(&blocks[i]);
    }
    PgEngineDeleteMemory(rec->text_blocks, i, 1);
}

// Moves the characters from split on into a new block after block i.
void SplitBlock(rozav_rec* rec, int64_t i, int64_t split) {
    mem_globals* memory = rec->globals->mem_globals;
    text_block old_block;
    PgEngineGetRecord(rec->text_blocks, i, &old_block);
    const int64_t moved = Length(old_block) - split;
    mem_reference tail =
        PgEngineAllocMemoryWithId(memory, sizeof(uint16_t), moved, kTextGrowth, rec->record_id);
    {
        PgEngineLocked<uint16_t> from(old_block.text);
        PgEngineLocked<uint16_t> to(tail);
        PgEngineMoveBytes(from.Get() + split, to.Get(), moved * int64_t(sizeof(uint16_t)));
    }
    text_block added;
    PgEngineInitBlock(rec, old_block.begin + split, tail, &added, false);
    added.bounds = old_block.bounds;
    auto* at = static_cast<text_block*>(PgEngineInsertMemory(rec->text_blocks, i + 1, 1));
    *at = added;
    PgEngineUnlockMemory(rec->text_blocks);

    PgEngineLocked<text_block> blocks(rec->text_blocks);
    text_block& block = blocks[i];
    PgEngineSetMemorySize(block.text, split);
    block.end = block.begin + split;
    block.flags = kPgBlockNeedsLayout;
    // The shorter block keeps its begin, so positions cached for the longer one would be
    // taken for it.
    PgEngineDiscardBlockSlots(rec, &block);
}

int64_t SplitPoint(rozav_rec* rec, int64_t i) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    LoadText(rec, &blocks[i]);
    text_block* block = &blocks[i];
    const pg_split_point_proc split = rec->hooks.block_split_point;
    return split ? split(rec, block) : 0;
}

// The first block from `from` on that is empty, marked to join the next or longer than the
// limit. The blocks before it stay as they are, so one look along the list spares them the walk
// below, which typing into a long text would otherwise make once every few hundred characters.
int64_t FirstBlockToNormalise(rozav_rec* rec, int64_t limit, int64_t from) {
    PgEngineLocked<text_block> blocks(rec->text_blocks);
    const int64_t count = blocks.Count();
    for (int64_t i = std::max<int64_t>(from, 0); i < count; ++i) {
        const text_block& block = blocks[i];
        const bool merge_next = (block.flags & kPgBlockMergeNext) && count > 1;
        if (Length(block) == 0 || merge_next || Length(block) > limit)
            return i;
    }
    return count;
}

} // namespace

bool PgEngineNormaliseBlocks(rozav_rec* rec) {
    // Blocks are cut at paragraph ends, which read the runs anywhere.
    PgEngineFlushDeferredRunShifts(rec);
    const int64_t limit = rec->globals->max_block_chars;
    // The blocks before the first an edit reached were left normal under the same limit, so the
    // look along the list starts there: adding text at the end looks at the last block only.
    const int64_t from = rec->normalise_limit == limit ? rec->normalise_from : 0;
    bool changed = false;
    // The first block left as it is that a later pass must look at again.
    int64_t left = -1;
    int64_t i = FirstBlockToNormalise(rec, limit, from);
    for (; i < PgEngineGetMemorySize(rec->text_blocks);) {
        const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
        text_block block;
        {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            if (changed)
                blocks[i].flags |= kPgBlockMoved;
            block = blocks[i];
        }
        const bool merge_next = (block.flags & kPgBlockMergeNext) && count > 1;
        if (Length(block) == 0 || merge_next) {
            if (Length(block) > 0 && i + 1 >= count) {
                // The last block has no next block to join.
                PgEngineLocked<text_block> blocks(rec->text_blocks);
                blocks[i].flags &= uint16_t(~kPgBlockMergeNext);
                if (Length(block) > limit && left < 0)
                    left = i;
                ++i;
                continue;
            }
            PgEngineMarkSelection(rec);
            if (Length(block) > 0)
                MergeIntoNext(rec, i);
            if (count == 1 && block.begin == 0) {
                if (left < 0)
                    left = i;
                ++i;
                continue;
            }
            RemoveBlock(rec, i);
            changed = true;
            continue;
        }
        if (Length(block) > limit) {
            const int64_t split = SplitPoint(rec, i);
            if (split > 0 && split < Length(block)) {
                SplitBlock(rec, i, split);
                changed = true;
                // The first part is checked again: a block more than twice the limit
                // needs more than one split.
                continue;
            }
            if (left < 0)
                left = i;
        }
        ++i;
    }
    rec->normalise_from = left < 0 ? i : left;
    rec->normalise_limit = limit;
    rec->insert_count = 0;
    if (changed)
        PgEngineCompactMemory(rec->text_blocks);
    return changed;
}
