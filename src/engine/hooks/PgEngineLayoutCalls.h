// What the data core asks of the line builder and the measuring cache. A record that has
// never been laid out has no lines to rebuild and no positions cached; these calls keep
// that state true, and the line builder takes over through the record's hooks.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Lays out the block's lines through the record's line builder, when one is installed.
void PgEngineLayOutBlock(rozav_rec* rec, text_block* block, line_change* change, int64_t flag);

// Measuring-cache slots of the globals.
void PgEngineDiscardMeasureSlot(rozav_rec* rec, int64_t slot);
void PgEngineDiscardRecordSlots(rozav_rec* rec);
void PgEngineDiscardBlockSlots(rozav_rec* rec, const text_block* block);
// After count characters were inserted at (or deleted from) a block index. A cached block
// cannot be patched without measuring, so its slots are let go.
void PgEngineInsertPositions(rozav_rec* rec, const text_block* block, int64_t index, int64_t count);
void PgEngineDeletePositions(rozav_rec* rec, const text_block* block, int64_t index, int64_t count);
// Marks the block's lines for rebuilding after an edit of delta characters at a document
// offset; answers the offset from which lines must be rebuilt.
int64_t PgEngineInvalidateEditedLines(rozav_rec* rec, text_block* block, int64_t offset,
                                      int64_t delta);
