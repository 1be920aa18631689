// The engine text on the surface it is shown in: attaching and detaching, the page area
// fitted or centred to the surface, and the surface's point conversions.
#include "enginetext/text/QSRozavText.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineScroll.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "text/graphics/QSDrawPrepGuard.h"

namespace {

// The engine highlights selections in the platform's colour for selected text.
void SetRozavHighlightColor() {
    color_value fill{};
    color_value stroke{};
    double strokeWidth = 0;
    PgEngineGetHighlightColors(&fill, &stroke, &strokeWidth);
    PgEngineSetHighlightColors(ToRozavColor(QSColor::SelectionColor()), stroke, strokeWidth);
}

} // namespace

void QSRozavText::SetPaintSurface(const QSPaintSurface& surface, bool force) {
    SetRozavHighlightColor();
    if (surface == mPaintSurface && surface.IsValid() == mSurfaceTakenValid && !force)
        return;
    mem_reference record = GetRozavRef();
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    if (surface.IsValid()) {
        InstallSurfaceDevice(surface);
        const QSGenericRect<int> bounds = surface.GetBounds();
        if (!mSurfaceTakenValid || !(bounds == mPaintSurface.GetBounds())) {
            const rectangle visible = ToRozavRect(bounds);
            PgEngineSetAreaRects(record, nullptr, &visible);
            PgEngineSetScrollParams(record, 32, 32, 0, static_cast<int16_t>(bounds.height / 3));
        }
        const QSGenericPoint<int> position = surface.GetScrollPosition();
        if (!(GetScroller().GetScrollPosition() == position))
            GetScroller().SetScrollPosition(position);
        mPaintSurface = surface;
        mSurfaceTakenValid = true;
        FitPageArea();
    } else {
        PgEngineSetPort(record, &PgEngineGetRecordGlobals(record)->default_port);
        mSurfaceDevice.reset();
        mPaintSurface = surface;
        mSurfaceTakenValid = false;
    }
    PgEngineSetScaling(record, &scale, kNoDraw);
}

void QSRozavText::InstallSurfaceDevice(const QSPaintSurface& surface) {
    mem_reference record = GetRozavRef();
    std::unique_ptr<PgEngineDevice> device;
    if (QSRozavFactory* factory = QSAbstractSingleton<QSRozavFactory>::Instance())
        device = factory->NewRozavDevice(surface.GetContext());
    // Without a device of its own the record measures and draws through the default one.
    pg_port port = PgEngineGetRecordGlobals(record)->default_port;
    if (device)
        port.context = device.get();
    PgEngineSetPort(record, &port);
    mSurfaceDevice = std::move(device);
}

void QSRozavText::DetachPaintSurface() {
    SetPaintSurface(QSPaintSurface(), false);
}

void QSRozavText::InvalidatePaintSurface() {
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    mPaintSurface.InvalidateRect(mPaintSurface.GetBounds());
}

void QSRozavText::FitPageArea() {
    const QSGenericRect<int> surface = mPaintSurface.GetBounds();
    if (mTextData.mWrapToSurface)
        SetPageAreaBounds(surface);
    if (!mTextData.mCentrePage)
        return;
    QSGenericRect<int> page = GetPageAreaBounds();
    const int scaling = GetEffectiveScaling();
    const int scaledWidth =
        scaling > 0 ? static_cast<int>(int64_t{surface.width} * 1000 / scaling) : surface.width;
    const int left = page.width < scaledWidth ? (scaledWidth - page.width) / 2 : 0;
    if (page.x == left)
        return;
    page.x = left;
    SetPageAreaBounds(page);
}
