// Takes a text's lock for a scope with a timeout per attempt and a number of retries, and
// releases it at the end of the scope when it took it.
#pragma once

class QSLockable;

class QSLockGuard {
public:
    // A timeout of -1 makes one immediate attempt. Otherwise each attempt waits up to the
    // timeout in milliseconds, and n retries make at most n + 1 attempts; -1 retries go on
    // until the lock is taken.
    QSLockGuard(QSLockable& lockable, const int& timeout, const int& retries);
    ~QSLockGuard();
    QSLockGuard(const QSLockGuard&) = delete;
    QSLockGuard& operator=(const QSLockGuard&) = delete;

    bool IsLocked() const { return mLocked; }

private:
    QSLockable& mLockable;
    bool mLocked = false;
};
