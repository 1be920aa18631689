// Where an offset stands among the laid-out lines: the line record of a selection record and
// its distance from that record's left edge, the caret's place and rectangle, the distances of
// the characters of a record, and the bounds of the line that holds an offset.
#pragma once

#include "engine/blocks/PgEnginePointStart.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineSelect.h"

#include <cstdint>
#include <vector>

// The line record that holds the point's offset and the caret's distance from its left edge;
// an offset that starts a record and belongs to the end of the one before (flag 0x0002) is
// placed there. The block is laid out first when it needs to be.
void PgEngineLocateSelectPoint(rozav_rec* rec, t_select* point);
// Locates the point when it is marked for locating.
void PgEngineLocateIfMarked(rozav_rec* rec, t_select* point);
// A point at the offset, kept within the text, located.
t_select PgEngineLocateOffset(rozav_rec* rec, int64_t offset);

// A located line record with where it lies in the text.
struct pg_run_place {
    point_start run;
    int64_t block_index = 0;
    int64_t block_begin = 0;
    int64_t run_index = 0;
    int64_t run_end = 0; // document offset after the record's characters
};
// The line record a located point stands in.
pg_run_place PgEngineRunOf(rozav_rec* rec, const t_select* point);
// The line record at an index of a block.
pg_run_place PgEngineRunAt(rozav_rec* rec, int64_t block_index, int64_t run_index);
// The line record that a point located at the offset stands in, without measuring the
// caret's distance: for the lines of a place, not the place within its line.
pg_run_place PgEngineRunHolding(rozav_rec* rec, int64_t offset);

// The left edges of the characters of a line record, from its first to one past its last,
// justification included, relative to the record's left edge.
std::vector<double> PgEngineRunDistances(rozav_rec* rec, const pg_run_place& place);

// The caret's rectangle, one unit wide, in window coordinates: of the caret when the offset
// is -1, else of a caret at the offset. True when the selection is a caret.
bool PgEngineCaretRect(mem_reference record, int64_t offset, rectangle* out);

// The offsets where the laid-out line that holds the offset (-1: the caret's) starts and ends.
void PgEngineGetLineBounds(mem_reference record, int64_t offset, int64_t* start, int64_t* end);
void PgEngineGetLineBounds(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end);
