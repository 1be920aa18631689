// Remembers an engine record's drawing port while a graphics is swapped in for one drawing; the
// platform's swapper derives from it, installs the graphics' device and puts the port back.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"

class QSGraphics;

class QSGraphicsSwapper {
public:
    QSGraphicsSwapper(mem_reference record, QSGraphics& graphics);
    virtual ~QSGraphicsSwapper() = default;
    QSGraphicsSwapper(const QSGraphicsSwapper&) = delete;
    QSGraphicsSwapper& operator=(const QSGraphicsSwapper&) = delete;

protected:
    mem_reference mRecord;
    QSGraphics& mGraphics;
    pg_port mSavedPort;
};
