// The engine record of one of the program's objects as an engine text inserts it: the object
// written into the record's data, with its size and the part below its baseline.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstdint>

class QSEmbeddedRef;

// A record that copies its data with it (an object inserted without redrawing, or a dual
// dialogue, whose columns are written back into its record as they change) is one per copy.
mem_reference QSNewEmbedRecord(const QSEmbeddedRef& object, bool copiesData);

// The named style of the record's text that embedded data is laid over, added when missing:
// it takes none of the text's font and shows its data at full size.
int64_t QSEmbeddedDataStyle(mem_reference record);
