// Lets the engine draw an engine record into a graphics for the length of a scope: the record
// draws on a device over the graphics' platform drawing context, and gets its own port back at
// the end.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRecord.h"

#include <memory>

class PgEngineDevice;
class QSGraphics;

class QSGraphicsSwapper {
public:
    QSGraphicsSwapper(mem_reference record, QSGraphics& graphics);
    virtual ~QSGraphicsSwapper();
    QSGraphicsSwapper(const QSGraphicsSwapper&) = delete;
    QSGraphicsSwapper& operator=(const QSGraphicsSwapper&) = delete;

protected:
    mem_reference mRecord;
    QSGraphics& mGraphics;
    pg_port mSavedPort;
    // Null when the record drew on the graphics' context already.
    std::unique_ptr<PgEngineDevice> mDevice;
};
