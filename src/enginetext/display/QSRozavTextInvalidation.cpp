/*
 * Collects the reasons for which a text has changed and keeps them in two separate sets: one sent
 * to the event target as a text event, one held until the next repaint takes it. Sending needs an
 * initialised, enabled object with a target, while the repaint set grows regardless.
 */
#include "enginetext/text/QSRozavTextInvalidation.h"

#include "engine/display/PgEngineDisplay.h"
#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/QSTextEventTarget.h"

void QSRozavTextInvalidation::Invalidate(int reasons, bool immediate,
                                         const QSPaintSurface& surface) {
    mRepaintReasons |= reasons;
    if (!mInitialised || !mEventTarget || !mEnabled)
        return;
    // Reasons gathered for another surface go to the pane before this one's are collected.
    if (mPendingSurface && !(*mPendingSurface == surface) && reasons != kScrollReason &&
        mPendingReasons != 0)
        SendPendingReasons();
    mPendingSurface = std::make_unique<QSPaintSurface>(surface);
    mPendingReasons |= reasons;
    if (immediate)
        SendPendingReasons();
}

void QSRozavTextInvalidation::SendPending() {
    if (mInitialised && mEventTarget && mEnabled && mPendingReasons != 0)
        SendPendingReasons();
}

// Taking empties the repaint reasons even when there is no record or changed area; lines then
// keeps its default. Edges become sizes: left 10 and right 50 give width 40.
QSRozavTextInvalidation::Repaint QSRozavTextInvalidation::TakeRepaint(mem_reference record) {
    Repaint repaint{mRepaintReasons, {}};
    mRepaintReasons = 0;
    rectangle area;
    if (record && PgEngineTakeChangedArea(record, &area))
        repaint.lines = {int(area.left), int(area.top), int(area.right - area.left),
                         int(area.bottom - area.top)};
    return repaint;
}

void QSRozavTextInvalidation::SetInitialised(bool initialised) {
    mInitialised = initialised;
    mPendingReasons = 0;
    mPendingSurface.reset();
}

void QSRozavTextInvalidation::Stop() {
    mEnabled = false;
    mPendingReasons = 0;
    mPendingSurface.reset();
}

void QSRozavTextInvalidation::Restart() {
    mEnabled = true;
    mPendingReasons = 0;
    mPendingSurface.reset();
}

void QSRozavTextInvalidation::SendPendingReasons() {
    const int reasons = mPendingReasons;
    // Cleared before the call, so reasons that the handler raises in turn are gathered afresh and
    // not wiped afterwards.
    mPendingReasons = 0;
    mEventTarget->HandleTextEvent(QSTextEvent(reasons));
}
