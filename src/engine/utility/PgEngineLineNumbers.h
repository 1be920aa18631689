// Line numbers over the laid-out text, for accessibility and the scroller. Every query
// answers 0 unless the record counts lines (attribute 0x20).
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// The 1-based line of the offset; an offset at a line's start belongs to the line before
// when at_end is set.
int64_t PgEngineLineOfOffset(mem_reference record, int64_t offset, bool at_end);
// The offsets of a line's first character and of its end.
void PgEngineLineRange(mem_reference record, int64_t line, int64_t* start, int64_t* end);
int64_t PgEngineLineCount(mem_reference record);
