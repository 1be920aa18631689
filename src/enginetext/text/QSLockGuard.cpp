/*
 * Takes the lock on construction and releases it on destruction only if it was obtained.
 */
#include "enginetext/text/QSLockGuard.h"

#include "enginetext/text/QSLockable.h"

QSLockGuard::QSLockGuard(QSLockable& lockable, const int& timeout, const int& retries)
    : mLockable(lockable) {
    if (timeout == -1) {
        mLocked = mLockable.TryLock();
        return;
    }
    mLocked = mLockable.TryLockFor(timeout);
    // Two retries make at most three tries; -1 repeats until the lock is obtained.
    for (int retry = 0; !mLocked && (retries == -1 || retry < retries); ++retry)
        mLocked = mLockable.TryLockFor(timeout);
}

QSLockGuard::~QSLockGuard() {
    if (mLocked)
        mLockable.Unlock();
}
