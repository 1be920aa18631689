// The character positions of text blocks: measured run by run through the style hooks into
// one float per character plus one (the left edge of each character in the block's text
// laid out without wrapping) and a 16-bit type per character, and kept for up to three
// blocks in the globals' measuring cache, patched in place when text is typed or deleted.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// The positions reference of a slot caching the block, its use count raised; with
// exclusive, a slot in use does not match. Without a match, null with find_only, else a slot
// taken for the block (the first free one, else the first unused one); null when every slot
// is in use.
mem_reference PgEngineFindMeasureSlot(rozav_rec* rec, const text_block* block, int64_t* slot,
                                      mem_reference* types, bool find_only, bool exclusive);
// The positions of the whole block, locked, with its types: from the cache, else measured
// (into a temporary pair when no slot is free). Release them with the call below.
float* PgEngineBlockPositions(rozav_rec* rec, const text_block* block, mem_reference* positions,
                              mem_reference* types);
void PgEngineReleaseMeasureSlot(rozav_rec* rec, mem_reference positions, mem_reference types);
// New positions (count + 1, not cached) of count characters from a block index.
[[nodiscard]] mem_reference PgEngineMeasureRange(rozav_rec* rec, const text_block* block,
                                                 int64_t index, int64_t count);

// After count characters were inserted at (or deleted from) a block index.
void PgEngineInsertPositions(rozav_rec* rec, const text_block* block, int64_t index, int64_t count);
void PgEngineDeletePositions(rozav_rec* rec, const text_block* block, int64_t index, int64_t count);
void PgEngineDiscardMeasureSlot(rozav_rec* rec, int64_t slot);
void PgEngineDiscardRecordSlots(rozav_rec* rec);
void PgEngineDiscardBlockSlots(rozav_rec* rec, const text_block* block);

// Marks the lines that hold an edit of delta characters at a document offset (negative for
// a deletion) for measuring again, and answers the offset from which lines must be rebuilt.
int64_t PgEngineInvalidateEditedLines(rozav_rec* rec, text_block* block, int64_t offset,
                                      int64_t delta);

// The largest descent plus leading of the styles of a line's records.
int64_t PgEngineLineMaxDescent(rozav_rec* rec, int64_t block_begin, const point_start* first);
// The most characters one call of the style's measuring hook takes, so that no run is wider
// than 32500 units.
int64_t PgEngineMeasureLimit(rozav_rec* rec, style_walk* walk);
// Measures count characters of a run at the walk into positions (continuing from
// positions[0]) and types, style run by style run, the walk advanced past them.
void PgEngineMeasureRuns(rozav_rec* rec, style_walk* walk, const uint16_t* text, int64_t count,
                         float* positions, uint16_t* types);
