// Inserting and deleting characters in one block, with every offset list of the record kept in
// step with the edit.
#pragma once

#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>
#include <vector>

// Inserts count units at a document offset; mode 2 stores the null character too. Answers
// the offset from which the display must be refreshed.
int64_t PgEngineInsertInBlock(rozav_rec* rec, const uint16_t* characters, int64_t count,
                              int64_t offset, line_change* change, int64_t mode);
// Deletes from start up to *end or the end of start's block, whichever comes first, and
// writes back the end used. Callers repeat it until the whole range is gone.
int64_t PgEngineDeleteInBlock(rozav_rec* rec, int64_t start, int64_t* end, int64_t remaining,
                              select_pair* display);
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
