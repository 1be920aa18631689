// Makes the platform drawing implementation that draws into an engine record's own drawing
// device, and the engine drawing devices of the platform's drawing contexts. The Qt half
// installs its factory in QSAbstractSingleton<QSRozavFactory> at start-up.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <memory>

class PgEngineDevice;
class QSGraphics;
class QSGraphicsImp;

class QSRozavFactory {
public:
    virtual ~QSRozavFactory() = default;

    // The implementation is also a QSRozavGraphicsImp.
    [[nodiscard]] virtual std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference record) = 0;
    // A device over a surface's platform drawing context; null for a surface without one, and
    // on a platform that draws through the records' own devices only.
    [[nodiscard]] virtual std::unique_ptr<PgEngineDevice> NewRozavDevice(void* context);
    // A device over the graphics' platform drawing context, when the record does not draw on
    // it already; null otherwise.
    [[nodiscard]] virtual std::unique_ptr<PgEngineDevice> NewRozavDevice(mem_reference record,
                                                                         QSGraphics& graphics);
};
