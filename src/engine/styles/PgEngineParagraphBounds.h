// The paragraphs of an engine record: a paragraph character ends its paragraph unless its style
// says otherwise, and the record's paragraph boundary hook may find them its own way.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// The paragraph that holds the offset, through the record's paragraph boundary hook.
void PgEngineGetParagraphRange(rozav_rec* rec, int64_t offset, int64_t* start, int64_t* end);
void PgEngineGetParagraphRange(mem_reference record, int64_t offset, int64_t* start, int64_t* end);
// One end of that paragraph. With the default hook only that end is looked for, which halves
// the search when a caller needs one of them.
int64_t PgEngineParagraphStart(rozav_rec* rec, int64_t offset);
int64_t PgEngineParagraphEnd(rozav_rec* rec, int64_t offset);

// The default `par_boundary_hook`.
bool PgEngineDefaultParBoundary(rozav_rec* rec, select_pair* range);
