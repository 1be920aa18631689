// A recursive timed mutex that guards a text's content against readers on other code paths.
// The text never takes it itself; QSLockGuard does.
#pragma once

#include <mutex>

class QSLockable {
public:
    QSLockable() = default;
    QSLockable(const QSLockable&) = delete;
    QSLockable& operator=(const QSLockable&) = delete;

    bool TryLock() { return mMutex.try_lock(); }
    // One attempt that waits until now plus the timeout on the steady clock.
    bool TryLockFor(int milliseconds);
    void Unlock() { mMutex.unlock(); }

private:
    std::recursive_timed_mutex mMutex;
};
