// Makes the platform drawing implementation that draws into an engine record's own drawing
// device. The Qt half installs its factory in QSAbstractSingleton<QSRozavFactory> at start-up.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <memory>

class QSGraphicsImp;

class QSRozavFactory {
public:
    virtual ~QSRozavFactory() = default;

    // The implementation is also a QSRozavGraphicsImp.
    [[nodiscard]] virtual std::unique_ptr<QSGraphicsImp> NewRozavGraphics(mem_reference record) = 0;
};
