#include "enginetext/graphics/QSGraphicsSwapper.h"

#include "engine/record/PgEngineRecordAccess.h"

QSGraphicsSwapper::QSGraphicsSwapper(mem_reference record, QSGraphics& graphics)
    : mRecord(record), mGraphics(graphics) {
    PgEngineGetPort(record, &mSavedPort);
}
