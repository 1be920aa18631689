/*
 * Points an engine record's port at a device made over a graphics, and restores the port when the
 * scope ends. Without a factory or a device the record's port is left alone.
 */
#include "enginetext/graphics/QSGraphicsSwapper.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavFactory.h"

QSGraphicsSwapper::QSGraphicsSwapper(mem_reference record, QSGraphics& graphics)
    : mRecord(record), mGraphics(graphics) {
    // The record's own port, which the engine answers only while the record draws.
    mSavedPort = PgEngineRecordLock(record)->port;
    if (QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance())
        mDevice = factory->NewRozavDevice(record, graphics);
    if (!mDevice)
        return;
    // Only the context differs; everything else in the port stays the record's own.
    pg_port port = mSavedPort;
    port.context = mDevice.get();
    PgEngineSetPort(record, &port);
}

QSGraphicsSwapper::~QSGraphicsSwapper() {
    // The port is restored before mDevice is destroyed, so the record never points at a freed
    // device.
    if (mDevice)
        PgEngineSetPort(mRecord, &mSavedPort);
}
