#include "core/events/QSIncrementalActionTaker.h"

#include "core/base/QSScopedAction.h"

bool QSIncrementalActionTaker::TakeAction(int& progress) {
    if (mStopped)
        return false;
    if (mDepth > 0)
        return true;
    // A step that throws must not leave the taker looking busy forever.
    const QSScopedAction busy([this] { ++mDepth; }, [this] { --mDepth; });
    return DoTakeAction(progress);
}

void QSIncrementalActionTaker::SetStopped(bool stopped) {
    mStopped = stopped;
    if (stopped)
        OnStopped();
}
