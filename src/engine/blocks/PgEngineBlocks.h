// Text held in bounded blocks: finding the block of an offset, inserting and deleting in
// one block with every offset list of the record kept in step, and normalising the blocks
// so that none holds more than the globals' `max_block_chars`.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/hooks/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>
#include <vector>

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

// Inserts count units at a document offset; mode 2 stores the null character too. Answers
// the offset from which the display must be refreshed.
int64_t PgEngineInsertInBlock(rozav_rec* rec, const uint16_t* characters, int64_t count,
                              int64_t offset, line_change* change, int64_t mode);
// Deletes from start up to *end or the end of start's block, whichever comes first, and
// writes back the end used. Callers repeat it until the whole range is gone.
int64_t PgEngineDeleteInBlock(rozav_rec* rec, int64_t start, int64_t* end, int64_t remaining,
                              select_pair* display);
// An offset after an edit point moved by delta: a deletion pulls offsets inside the deleted
// range back to its start.
inline int64_t PgEngineShiftedOffset(int64_t value, int64_t point, int64_t delta) {
    const int64_t moved = value + delta;
    return delta < 0 && moved < point ? point : moved;
}
// Moves every offset of the record that lies after an edit point by delta; runs that
// start at the point move too when asked.
void PgEngineShiftOffsets(rozav_rec* rec, int64_t block_index, int64_t offset, int64_t delta,
                          bool move_style_at, bool move_par_at, int64_t hook_value);
// Deletions made from the last to the first: each moves the style and paragraph runs about
// its range at once, and the runs beyond it only when the batch ends, all in one pass. Every
// deletion of the batch reads runs only about its own range, which lies before every range
// deleted earlier. Any other shift moves what waits first.
struct pg_deferred_run_shifts {
    struct step {
        int64_t point;
        // The deletion's end: the offsets after it move by delta.
        int64_t beyond;
        int64_t delta;
    };
    // The latest deletion, the earliest in the text, last.
    std::vector<step> steps;
};
// Moves the run offsets that wait, and keeps the batch open.
void PgEngineFlushDeferredRunShifts(rozav_rec* rec);
// Merges and splits blocks; true when the block list changed.
bool PgEngineNormaliseBlocks(rozav_rec* rec);
// The first exclusion anchor at or after the offset and the number of anchors from it to
// the end, the list left locked; null (unlocked) when there is none.
exclusion_anchor* PgEngineFindExclusionAnchor(rozav_rec* rec, int64_t offset, int64_t* count);
// Marks the blocks of [start, end] for layout after an edit, and the selection records
// from the first marked block on for locating.
void PgEngineInvalidateRange(rozav_rec* rec, int64_t start, int64_t end);

// The default `load_block_text` and `block_split_point` hooks.
void PgEngineDefaultLoadBlockText(rozav_rec* rec, text_block* block);
int64_t PgEngineDefaultSplitPoint(rozav_rec* rec, text_block* block);
