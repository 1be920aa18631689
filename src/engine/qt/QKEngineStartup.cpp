#include "engine/qt/QKEngineStartup.h"

#include "engine/qt/QKEngineDevice.h"
#include "engine/qt/QKEngineLineCache.h"
#include "engine/record/PgEngineGlobals.h"

namespace {

QKEngineDevice& MeasuringDevice() {
    // A plain static: the measuring device the engine's start-up hands the engine.
    static QKEngineDevice sDevice;
    return sDevice;
}

QKEngineLineCachePurge& Purge() {
    // A plain static: the purge timer, started and stopped with the engine.
    static QKEngineLineCachePurge sPurge;
    return sPurge;
}

} // namespace

void QKEngineStartup(engine_globals* globals) {
    globals->default_port.context = &MeasuringDevice();
    Purge().Start();
}

void QKEngineShutdown(engine_globals* globals) {
    Purge().Stop();
    if (globals->default_port.context == &MeasuringDevice())
        globals->default_port.context = nullptr;
}
