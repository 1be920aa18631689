// The drawing port of a record as the engine core keeps it: made, copied, refreshed and
// released here; the drawing layer gives it a platform context to draw into.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

struct engine_globals;

// A port record for a platform drawing context, the globals' default context when null.
void PgEngineNewPort(engine_globals* globals, void* context, pg_port* out);
void PgEngineDisposePort(engine_globals* globals, pg_port* port);
// Copies the record's scale origin and scale into its port.
void PgEngineRefreshPort(rozav_rec* rec);
// A window point in document terms: the port's scale undone, the drawing scroll and the
// extra offset added, the port's origin taken off.
void PgEngineWindowToDocument(const rozav_rec* rec, const co_ordinate* point,
                              const co_ordinate* extra, co_ordinate* out);
// The platform's default text direction: 1, left to right.
int64_t PgEngineSystemDirection();
