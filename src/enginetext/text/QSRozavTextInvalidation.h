// The reasons one engine text gives its pane to draw it again: collected while the text changes
// and handed to the pane's event target together, one batch per paint surface.
// Defined with the display (enginetext/display/QSRozavTextInvalidation.cpp).
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "engine/memory/PgEngineMemory.h"
#include "text/graphics/QSPaintSurface.h"

#include <memory>

class QSTextEventTarget;

class QSRozavTextInvalidation {
public:
    static constexpr int kTextChangedReason = 1;
    static constexpr int kSelectionReason = 2;
    static constexpr int kAppearanceReason = 4;
    // Never sends the reasons pending for another surface.
    static constexpr int kScrollReason = 8;
    // Added to kTextChangedReason when the change touched the selection.
    static constexpr int kSelectionTouchedReason = 64;

    // Without a target, nothing is collected: texts that nobody shows invalidate nothing.
    explicit QSRozavTextInvalidation(QSTextEventTarget* target) : mEventTarget(target) {}
    // The pane that shows the text now takes the reasons; what was pending stays pending.
    void SetEventTarget(QSTextEventTarget* target) { mEventTarget = target; }
    QSTextEventTarget* GetEventTarget() const { return mEventTarget; }
    QSRozavTextInvalidation(const QSRozavTextInvalidation&) = delete;
    QSRozavTextInvalidation& operator=(const QSRozavTextInvalidation&) = delete;

    // Collects the reasons for the surface the text is shown on; sends them when the surface
    // changed or at once when asked.
    void Invalidate(int reasons, bool immediate, const QSPaintSurface& surface);
    // Sends what was collected, as when the text's held-back drawing resumes.
    void SendPending();
    // What the view that shows the text draws again since it last asked: the reasons gathered,
    // whatever the target, and the strip of the lines the engine changed, in the view's
    // coordinates (empty when none). Asking clears both.
    struct Repaint {
        int reasons = 0;
        QSGenericRect<int> lines;
    };
    Repaint TakeRepaint(mem_reference record);
    // Until set, requests are dropped; setting clears what is pending.
    void SetInitialised(bool initialised);
    // From stopping to restarting, as while the text is written, requests are dropped; both
    // clear what is pending.
    void Stop();
    void Restart();

private:
    void SendPendingReasons();

    QSTextEventTarget* mEventTarget;
    bool mInitialised = false;
    bool mEnabled = true;
    int mPendingReasons = 0;
    int mRepaintReasons = 0;
    // The surface the pending reasons belong to; compared, never drawn into.
    std::unique_ptr<QSPaintSurface> mPendingSurface;
};
