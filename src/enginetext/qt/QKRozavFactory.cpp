/*
 * Makes graphics for a record and engine devices over a QPainter, handing ownership to the caller.
 * A null device means that there is no painter to draw on, or that the record already draws on
 * that very one.
 */
#include "enginetext/qt/QKRozavFactory.h"

#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/qt/QKRozavGraphics.h"
#include "text/graphics/QSGraphics.h"

std::unique_ptr<QSGraphicsImp> QKRozavFactory::NewRozavGraphics(mem_reference record) {
    return std::make_unique<QKRozavGraphics>(record);
}

std::unique_ptr<PgEngineDevice> QKRozavFactory::NewRozavDevice(void* context) {
    if (!context)
        return nullptr;
    return std::make_unique<QKEngineDevice>(static_cast<QPainter*>(context));
}

std::unique_ptr<PgEngineDevice> QKRozavFactory::NewRozavDevice(mem_reference record,
                                                               QSGraphics& graphics) {
    const auto* imp = dynamic_cast<const QKGraphicsImp*>(graphics.GetImp());
    if (!imp || !imp->GetContext())
        return nullptr;
    const PgEngineRecordLock rec(record);
    // Null when the record has no device or one of another kind; a new device is then made.
    const auto* current = dynamic_cast<const QKEngineDevice*>(PgEngineDeviceOf(&rec->port));
    if (current && current->GetPainter() == imp->GetContext())
        return nullptr;
    return std::make_unique<QKEngineDevice>(imp->GetContext());
}
