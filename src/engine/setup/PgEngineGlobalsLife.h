// Start-up and shutdown of the globals that every record shares: the platform defaults, the
// default hooks and the measuring cache's slots, made before the first record and disposed of
// after the last.
#pragma once

struct engine_globals;
struct mem_globals;

void PgEngineInitGlobals(engine_globals* globals, mem_globals* memory);
void PgEngineDisposeGlobals(engine_globals* globals);
