// What preparing and performing undo records share: making and emptying records, range lists
// and the selection as ranges.
#pragma once

#include "engine/memory/PgEngineLocked.h"
#include "engine/undo/PgEngineUndo.h"

#include <cstdint>
#include <vector>

// A new, empty undo record of the engine globals.
[[nodiscard]] mem_reference PgEngineNewUndo(engine_globals* globals);
// Frees everything the record holds and clears it, keeping its globals and refcon.
void PgEngineEmptyUndo(undo_rec* undo);

std::vector<select_pair> PgEngineUndoSelection(mem_reference record);
// A copy of the ranges of the record in a new scrap; null for no ranges or nothing in them.
[[nodiscard]] mem_reference PgEngineCopyForUndo(mem_reference record,
                                                const std::vector<select_pair>& ranges);
// The ranges the scrap's text occupies once pasted at the offset.
std::vector<select_pair> PgEngineScrapRangesAt(mem_reference scrap, int64_t offset);
int64_t PgEngineScrapLength(mem_reference scrap);
// A copy of the reference, or null for null.
[[nodiscard]] mem_reference PgEngineDuplicateIfAny(mem_reference ref);
