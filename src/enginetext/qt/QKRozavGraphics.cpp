#include "enginetext/qt/QKRozavGraphics.h"

#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "text/graphics/QSGraphics.h"

#include <QPaintDevice>

namespace {

constexpr int64_t kDisplayMode = 5;

// The painter of the record's own port, whether or not the record is active now: the graphics
// are made before a drawing pass opens.
QPainter* PainterOf(mem_reference record) {
    const PgEngineRecordLock rec(record);
    auto* device = dynamic_cast<QKEngineDevice*>(PgEngineDeviceOf(&rec->port));
    return device ? device->GetPainter() : nullptr;
}

QRectF BoundsOf(QPainter* painter) {
    if (!painter || !painter->device())
        return {};
    return QRectF(0, 0, painter->device()->width(), painter->device()->height());
}

// Sets the flag that drawing goes through the engine's graphics for a scope, and puts back
// what it was, so that nested drawing keeps it until the outermost ends.
class EngineDrawingScope {
public:
    EngineDrawingScope() : mWas(QSGraphics::IsEngineDrawing()) {
        QSGraphics::SetEngineDrawing(true);
    }
    ~EngineDrawingScope() { QSGraphics::SetEngineDrawing(mWas); }
    EngineDrawingScope(const EngineDrawingScope&) = delete;
    EngineDrawingScope& operator=(const EngineDrawingScope&) = delete;

private:
    bool mWas;
};

} // namespace

QKRozavGraphics::QKRozavGraphics(mem_reference record)
    : QKRozavGraphics(record, PainterOf(record)) {}

QKRozavGraphics::QKRozavGraphics(mem_reference record, QPainter* painter)
    : QKGraphicsImp(painter, BoundsOf(painter)) {
    ResetState();
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    SetScale(RozavScaleToPerMille(scale.scale));
}

void QKRozavGraphics::DrawRozavRef(mem_reference record, const QSGenericRect<int>& rect) {
    const EngineDrawingScope drawing;
    SaveContextState();
    {
        const rectangle area = ToRozavRect(rect);
        mem_reference shape =
            PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &area);
        PgEngineDisplayAll(record, nullptr, shape, nullptr, nullptr, kDisplayMode);
        PgEngineDisposeShape(shape);
    }
    RestoreContextState();
}
