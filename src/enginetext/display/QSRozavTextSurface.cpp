// The engine text on the surface it is shown in: attaching and detaching, the page area
// fitted or centred to the surface, and the surface's point conversions.
#include "enginetext/text/QSRozavTextDrawing.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/device/PgEngineDevice.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/display/PgEngineScroll.h"
#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "text/graphics/QSDrawPrepGuard.h"

namespace {

// The engine highlights selections in the platform's colour for selected text.
void SetRozavHighlightColor() {
    color_value fill{};
    color_value stroke{};
    double strokeWidth = 0;
    // The current colours are read first so that stroke and width can be handed back unchanged;
    // only the fill is replaced.
    PgEngineGetHighlightColors(&fill, &stroke, &strokeWidth);
    PgEngineSetHighlightColors(ToRozavColor(QSColor::SelectionColor()), stroke, strokeWidth);
}

} // namespace

QSRozavTextDrawing::QSRozavTextDrawing(QSRozavText& text, QSTextEventTarget* eventTarget)
    : mText(text), mInvalidation(eventTarget) {}

QSRozavTextDrawing::~QSRozavTextDrawing() = default;

// Takes a surface in full, or detaches the record from its device when the surface is not valid.
// The scaling is read before the port changes and set again at the end without drawing, on both
// paths.
void QSRozavTextDrawing::SetPaintSurface(const QSPaintSurface& surface, bool force) {
    SetRozavHighlightColor();
    // Validity and bounds are compared with the values noted at the last call, so a surface that
    // compares equal but has since been shown, hidden or resized is still taken.
    if (surface == mPaintSurface && surface.IsValid() == mSurfaceTakenValid &&
        surface.GetBounds() == mSurfaceTakenBounds && !force)
        return;
    mem_reference record = mText.GetRozavRef();
    scale_factor scale;
    PgEngineGetScaling(record, &scale);
    if (surface.IsValid()) {
        InstallSurfaceDevice(surface);
        const QSGenericRect<int> bounds = surface.GetBounds();
        // The view area and scroll parameters are set again only after a resize or when no valid
        // surface was held; a forced call with unchanged bounds skips them. The last parameter is
        // a third of the height: 600 gives 200.
        if (!mSurfaceTakenValid || !(bounds == mSurfaceTakenBounds)) {
            const rectangle visible = ToRozavRect(bounds);
            PgEngineSetAreaRects(record, nullptr, &visible);
            PgEngineSetScrollParams(record, 32, 32, 0, static_cast<int16_t>(bounds.height / 3));
        }
        const QSGenericPoint<int> position = surface.GetScrollPosition();
        if (!(mText.GetScroller().GetScrollPosition() == position))
            mText.GetScroller().SetScrollPosition(position);
        // Must be stored before FitPageArea runs, since that method reads the bounds from
        // mPaintSurface.
        mPaintSurface = surface;
        mSurfaceTakenValid = true;
        mSurfaceTakenBounds = bounds;
        FitPageArea();
    } else {
        // The default port goes in before the device is destroyed, so the record's port does not
        // keep a pointer to a deleted device.
        PgEngineSetPort(record, &PgEngineGetRecordGlobals(record)->default_port);
        mSurfaceDevice.reset();
        mPaintSurface = surface;
        mSurfaceTakenValid = false;
        // The same hidden view given again is not taken again; shown or resized, it is.
        mSurfaceTakenBounds = surface.GetBounds();
    }
    PgEngineSetScaling(record, &scale, QSRozavTextDrawing::kNoDraw);
}

// The port holds only a plain pointer to the device, and mSurfaceDevice owns it. The new port is
// therefore set first; the move at the end then destroys the previous device, which the record's
// port no longer names.
void QSRozavTextDrawing::InstallSurfaceDevice(const QSPaintSurface& surface) {
    mem_reference record = mText.GetRozavRef();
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

void QSRozavTextDrawing::DetachPaintSurface() {
    mText.SetPaintSurface(QSPaintSurface(), false);
}

void QSRozavTextDrawing::InvalidatePaintSurface() {
    const QSDrawPrepGuard scope(mText.mDrawPrepMgr, !mText.IsDrawingSuspended());
    mPaintSurface.InvalidateRect(mPaintSurface.GetBounds());
}

// Wrapping comes first because centring reads the page bounds that it may just have changed.
void QSRozavTextDrawing::FitPageArea() {
    const QSGenericRect<int> surface = mPaintSurface.GetBounds();
    if (mText.mTextData.mWrapToSurface)
        SetPageAreaBounds(surface);
    if (!mText.mTextData.mCentrePage)
        return;
    QSGenericRect<int> page = mText.Pages().GetPageAreaBounds();
    const int scaling = mText.GetEffectiveScaling();
    // Scaling counts in thousandths: a surface 800 wide at 2000 shows 400 units, and a page 300
    // wide then gets a left edge of 50. A page as wide or wider starts at 0. The product is taken
    // in 64 bits so that a large width cannot overflow; a scaling of zero or less leaves the width
    // as it is.
    const int scaledWidth =
        scaling > 0 ? static_cast<int>(int64_t{surface.width} * 1000 / scaling) : surface.width;
    const int left = page.width < scaledWidth ? (scaledWidth - page.width) / 2 : 0;
    if (page.x == left)
        return;
    page.x = left;
    SetPageAreaBounds(page);
}

// Equal bounds do nothing, equal sizes move the areas, and a new size replaces the page area.
void QSRozavTextDrawing::SetPageAreaBounds(const QSGenericRect<int>& bounds) {
    mem_reference record = mText.GetRozavRef();
    rectangle current;
    // The temporary lock lasts only to the end of this statement; current is a copy used after it
    // is released.
    PgEngineGetShapeBounds(PgEngineRecordLock(record)->page_area, &current);
    const rectangle wanted = ToRozavRect(bounds);
    if (current == wanted)
        return;
    if (wanted.right - wanted.left == current.right - current.left &&
        wanted.bottom - wanted.top == current.bottom - current.top) {
        // A move keeps the layout: both areas go along, and the caret is set again so that it
        // follows them.
        PgEngineOffsetAreas(record, wanted.top - current.top, wanted.left - current.left, true,
                            true, false);
        const QSGenericRange<int> selection = mText.GetSelection();
        // The saved selection is collapsed to its start while drawing is suspended and set in full
        // only after drawing resumes.
        mText.SuspendDrawing();
        mText.SetSelectionRange(QSRangeSpec(selection.start), false);
        mText.ResumeDrawing(false);
        mText.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
        return;
    }
    // The shape is made for this one call and disposed of here.
    mem_reference shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &wanted);
    PgEngineSetAreas(record, nullptr, shape, nullptr);
    PgEngineDisposeShape(shape);
}

bool QSRozavTextDrawing::GetFitPageAreaToSurface() const {
    return mText.mTextData.mWrapToSurface;
}

// Only stores the choice; the page area changes when FitPageArea next runs. The centring setting
// works in the same way.
void QSRozavTextDrawing::SetFitPageAreaToSurface(bool fit) {
    mText.mTextData.mWrapToSurface = fit;
}

bool QSRozavTextDrawing::GetCentrePageArea() const {
    return mText.mTextData.mCentrePage;
}

void QSRozavTextDrawing::SetCentrePageArea(bool centre) {
    mText.mTextData.mCentrePage = centre;
}

void QSRozavTextDrawing::SetEventTarget(QSTextEventTarget* target) {
    mInvalidation.SetEventTarget(target);
}

void QSRozavTextDrawing::SetInitialised(bool initialised) {
    mInvalidation.SetInitialised(initialised);
}

QSTextEventTarget* QSRozavTextDrawing::GetEventTarget() const {
    return mInvalidation.GetEventTarget();
}

QSRozavTextInvalidation::Repaint QSRozavTextDrawing::TakeRepaint() {
    return mInvalidation.TakeRepaint(mText.GetRozavRef());
}
