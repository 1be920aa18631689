// Text held in bounded blocks, none holding more than the globals' `max_block_chars` once they
// are normalised: finding the block of an offset, making and disposing of blocks, and marking
// them for layout after an edit.
// Defined with the layout (engine/layout/PgEngineBlocks.cpp).
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Insertion counts at which the blocks are normalised after an insertion.
constexpr int64_t kPgNormaliseAfterInserted = 257;

// The first block whose end lies beyond the offset, or the last block. The text blocks
// stay locked for the caller.
text_block* PgEngineFindBlock(rozav_rec* rec, int64_t offset, int64_t* index, bool build_lines,
                              bool load_text);
// Clears a block starting at begin; it takes the text reference when given, else a new
// empty one unless no_text is set.
void PgEngineInitBlock(rozav_rec* rec, int64_t begin, mem_reference text, text_block* block,
                       bool no_text);
// Disposes a block's references.
void PgEngineDisposeBlock(text_block* block);
// The number of times the unit occurs in the block's text.
int64_t PgEngineCountChar(const text_block* block, uint16_t unit);

// An offset after an edit point moved by delta: a deletion pulls offsets inside the deleted
// range back to its start.
inline int64_t PgEngineShiftedOffset(int64_t value, int64_t point, int64_t delta) {
    const int64_t moved = value + delta;
    return delta < 0 && moved < point ? point : moved;
}
// The first exclusion anchor at or after the offset and the number of anchors from it to
// the end, the list left locked; null (unlocked) when there is none.
exclusion_anchor* PgEngineFindExclusionAnchor(rozav_rec* rec, int64_t offset, int64_t* count);
// Marks the blocks of [start, end] for layout after an edit, and the selection records
// from the first marked block on for locating.
void PgEngineInvalidateRange(rozav_rec* rec, int64_t start, int64_t end);

// The default `load_block_text` and `block_split_point` hooks.
void PgEngineDefaultLoadBlockText(rozav_rec* rec, text_block* block);
int64_t PgEngineDefaultSplitPoint(rozav_rec* rec, text_block* block);
