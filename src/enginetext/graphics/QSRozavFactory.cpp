/*
 * Gives both device makers a default of null, for platforms that need no separate device.
 */
#include "enginetext/graphics/QSRozavFactory.h"

#include "engine/device/PgEngineDevice.h"

std::unique_ptr<PgEngineDevice> QSRozavFactory::NewRozavDevice(void*) {
    return nullptr;
}

std::unique_ptr<PgEngineDevice> QSRozavFactory::NewRozavDevice(mem_reference, QSGraphics&) {
    return nullptr;
}
