// The engine's Qt side started and stopped: the device the engine measures with where a record
// has none of its own to draw with, and the periodic purge of the line cache.
#pragma once

struct engine_globals;

// After PgEngineInitGlobals, before the first record is made.
void QKEngineStartup(engine_globals* globals);
void QKEngineShutdown(engine_globals* globals);
