#include "core/events/QSIncrementalActionTaker.h"

bool QSIncrementalActionTaker::TakeAction(int& progress) {
    if (mStopped)
        return false;
    if (mDepth > 0)
        return true;
    ++mDepth;
    bool more = false;
    try {
        more = DoTakeAction(progress);
    } catch (...) {
        // A step that throws must not leave the taker looking busy forever.
        --mDepth;
        throw;
    }
    --mDepth;
    return more;
}

void QSIncrementalActionTaker::SetStopped(bool stopped) {
    mStopped = stopped;
    if (stopped)
        OnStopped();
}
