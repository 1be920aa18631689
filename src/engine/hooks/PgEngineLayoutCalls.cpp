#include "engine/hooks/PgEngineLayoutCalls.h"

#include "engine/record/PgEngineGlobals.h"

void PgEngineLayOutBlock(rozav_rec* rec, text_block* block, line_change* change, int64_t flag) {
    if (rec->hooks.build_line_hook)
        rec->hooks.build_line_hook(rec, block, change, flag);
}

void PgEngineDiscardMeasureSlot(rozav_rec* rec, int64_t slot) {
    measure_slot& entry = rec->globals->measure_cache[slot];
    entry.block_begin = -1;
    entry.record_id = 0;
    entry.use_count = 0;
}

void PgEngineDiscardRecordSlots(rozav_rec* rec) {
    for (int64_t slot = 0; slot < kPgMeasureSlots; ++slot)
        if (rec->globals->measure_cache[slot].record_id == rec->record_id)
            PgEngineDiscardMeasureSlot(rec, slot);
}

void PgEngineDiscardBlockSlots(rozav_rec* rec, const text_block* block) {
    for (int64_t slot = 0; slot < kPgMeasureSlots; ++slot) {
        const measure_slot& entry = rec->globals->measure_cache[slot];
        if (entry.record_id == rec->record_id && entry.block_begin == block->begin)
            PgEngineDiscardMeasureSlot(rec, slot);
    }
}

void PgEngineInsertPositions(rozav_rec* rec, const text_block* block, int64_t, int64_t) {
    PgEngineDiscardBlockSlots(rec, block);
}

void PgEngineDeletePositions(rozav_rec* rec, const text_block* block, int64_t, int64_t) {
    PgEngineDiscardBlockSlots(rec, block);
}

// Only lines that the line builder kept for partial re-layout could be rebuilt from the
// middle of a block; without them the block is rebuilt from its begin, and its lines are
// no longer kept.
int64_t PgEngineInvalidateEditedLines(rozav_rec*, text_block* block, int64_t, int64_t) {
    block->flags = uint16_t((block->flags & 0xBFFA) | kPgBlockNeedsLayout);
    return block->begin;
}
