/*
 * Turns the timeout into one steady-clock deadline, which changes of the system time cannot move.
 */
#include "enginetext/text/QSLockable.h"

#include <chrono>

bool QSLockable::TryLockFor(int milliseconds) {
    return mMutex.try_lock_until(std::chrono::steady_clock::now() +
                                 std::chrono::milliseconds(milliseconds));
}
