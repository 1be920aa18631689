/*
 * The window conversion reads the scale held in the port, so a scale changed in the record has no
 * effect there until PgEngineRefreshPort copies it over.
 */
#include "engine/record/PgEnginePort.h"

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineGlobals.h"

void PgEngineNewPort(engine_globals* globals, void* context, pg_port* out) {
    *out = globals->default_port;
    if (context)
        out->context = context;
    // The struct copy brought the default port's change bits along, so they are cleared after it.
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

void PgEngineWindowToDocument(const rozav_rec* rec, const co_ordinate* point,
                              const co_ordinate* extra, co_ordinate* out) {
    // Working on a copy lets `out` be the same object as `point` or `extra`.
    co_ordinate at = *point;
    const scale_factor inverse{rec->port.scale.origin, -rec->port.scale.scale};
    PgEngineScalePoint(&inverse, nullptr, &at);
    // Scroll and origin apply after unscaling: an unscaled 50 with scroll 200 and origin 10 gives
    // 240.
    at.v += rec->draw_scroll.v - rec->port.origin.v;
    at.h += rec->draw_scroll.h - rec->port.origin.h;
    if (extra) {
        at.v += extra->v;
        at.h += extra->h;
    }
    *out = at;
}
