// The drawing of one engine text, as the text's Drawing(): drawing it whole or within a
// rectangle, its page area and the surface it is shown on, hidden text, and the pane that is
// told to draw it again.
// Defined with the display (enginetext/display/QSRozavTextDrawing.cpp and
// QSRozavTextSurface.cpp).
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "enginetext/text/QSRozavTextInvalidation.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPaintSurface.h"

#include <cstdint>
#include <memory>

class PgEngineDevice;
class QSRozavText;
class QSTextEventTarget;

class QSRozavTextDrawing {
public:
    // The event target, when given, is the pane told to draw the text again.
    QSRozavTextDrawing(QSRozavText& text, QSTextEventTarget* eventTarget);
    ~QSRozavTextDrawing();
    QSRozavTextDrawing(const QSRozavTextDrawing&) = delete;
    QSRozavTextDrawing& operator=(const QSRozavTextDrawing&) = delete;

    // Engine draw modes: draw now, and draw nothing.
    static constexpr int64_t kDrawNow = 1;
    static constexpr int64_t kNoDraw = 0;

    // --- Drawing the text.
    void DrawInRect(QSGraphics& graphics, const QSGenericRect<int>& rect);
    // The rectangle's size in unscaled units.
    void DrawScaledInRect(QSGraphics& graphics, const QSGenericRect<int>& rect);
    // The mode, or no drawing while drawing is suspended.
    int64_t EffectiveDrawMode(int64_t mode) const;
    // Makes the pane's graphics ready, unless there is no pane or drawing is suspended.
    void PrepareDrawing();
    bool IsPrinting();
    bool ShouldDisplayHiddenText();

    // --- The pane and the surface.
    // Until set, invalidation requests are dropped; setting clears what is pending.
    void SetInitialised(bool initialised);
    // The pane that draws the text again when it changes; null for none. Not owned.
    void SetEventTarget(QSTextEventTarget* target);
    QSTextEventTarget* GetEventTarget() const;
    QSRozavTextInvalidation::Repaint TakeRepaint();
    void DetachPaintSurface();
    // The surface the text was last given, as the text's own drawing and geometry see it.
    const QSPaintSurface& GetShownSurface() const { return mPaintSurface; }
    bool IsSuspended() const { return mSuspendCount > 0; }
    // Whether the engine draws through a device of the surface's.
    bool HasSurfaceDevice() const { return mSurfaceDevice != nullptr; }

    // --- The page area.
    // The engine page area becomes the rectangle.
    void SetPageAreaBounds(const QSGenericRect<int>& bounds);
    // The page area follows the surface's bounds, or is centred in its width, as the text's
    // data asks.
    void FitPageArea();
    bool GetFitPageAreaToSurface() const;
    void SetFitPageAreaToSurface(bool fit);
    bool GetCentrePageArea() const;
    void SetCentrePageArea(bool centre);

private:
    // The text answers its drawing interfaces, which derived texts refine, through these; they
    // are the text's alone, so that every caller reaches the refined ones through the text.
    friend class QSRozavText;

    void Draw();
    void SuspendDrawing();
    void ResumeDrawing(bool redraw);
    void SetPaintSurface(const QSPaintSurface& surface, bool force);
    void InvalidatePaintSurface();
    void DrawInGraphics(QSGraphics& graphics);
    void SetShouldDisplayHiddenText(bool show);
    void SetActive(bool active);
    bool IsTextActive();
    void Idle();
    // Within the clip, when there is one.
    void DrawClipped(QSGraphics& graphics, const QSGenericRect<int>* clip);
    // The engine draws on the surface's context through this device while it is shown.
    void InstallSurfaceDevice(const QSPaintSurface& surface);

    QSRozavText& mText;
    QSPaintSurface mPaintSurface;
    // Whether the surface could be drawn on when it was taken: the surface answers as its view
    // does now, so the one kept compares equal to the same view's once its window shows.
    bool mSurfaceTakenValid = false;
    // The surface's bounds when it was taken, which the engine shows the text in; for the same
    // reason, a view that was resized compares equal to the one kept.
    QSGenericRect<int> mSurfaceTakenBounds;
    std::unique_ptr<PgEngineDevice> mSurfaceDevice;
    int mSuspendCount = 0;
    // Writing stops the batched invalidation, though it changes nothing else of the text.
    mutable QSRozavTextInvalidation mInvalidation;
};
