#include "enginetext/display/QSRozavTextInvalidation.h"

#include "text/textinterface/QSTextEvent.h"
#include "text/textinterface/QSTextEventTarget.h"

void QSRozavTextInvalidation::Invalidate(int reasons, bool immediate,
                                         const QSPaintSurface& surface) {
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
    mPendingReasons = 0;
    mEventTarget->HandleTextEvent(QSTextEvent(reasons));
}
