#include "engine/record/PgEnginePort.h"

#include "engine/record/PgEngineGlobals.h"

void PgEngineNewPort(engine_globals* globals, void* context, pg_port* out) {
    *out = globals->default_port;
    if (context)
        out->context = context;
    out->port_changes = 0;
}

void PgEngineDisposePort(engine_globals*, pg_port* port) {
    // The context belongs to whoever handed it in; the record lets go of it.
    *port = pg_port{};
}

void PgEngineRefreshPort(rozav_rec* rec) {
    rec->port.scale.origin = rec->scale_origin;
    rec->port.scale.scale = rec->scale;
}

int64_t PgEngineSystemDirection() {
    return 1;
}
