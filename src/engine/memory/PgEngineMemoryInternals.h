// The reserve and the ceiling, shared by allocation, growth and reloading.
#pragma once

#include "engine/memory/PgEngineMemory.h"

// Makes the 16 KB reserve again when it was given up.
void PgEngineRemakeReserve(mem_globals* globals);
// The last resort before a retry: gives up the reserve and asks for the bytes to be
// freed, sparing one reference. Raises -108 when the reserve is already gone, and the
// free routine's failure.
void PgEngineGiveUpReserve(mem_globals* globals, int64_t wanted, mem_reference spare);
// Frees the excess (and the purge amount) when the bytes in use pass the ceiling.
void PgEngineKeepUnderCeiling(mem_globals* globals, mem_reference spare);
