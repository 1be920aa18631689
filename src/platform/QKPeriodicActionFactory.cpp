/*
 * Turns rates and delays into whole-millisecond intervals and makes the invokers whose main-loop
 * timers give an action its turns. The factory methods differ only in how they get the interval
 * and in whether the invoker is one-shot. From then on control runs from the timer's callback
 * through the invoker's TakeTurn to the action, whose answer decides whether a one-shot timer is
 * started again.
 */
#include "platform/QKPeriodicActionFactory.h"

#include "core/events/QSPeriodicAction.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
std::optional<int> IntervalOfRate(double turnsPerSecond) {
    // Written as a negated comparison so that NaN, for which every comparison is false, also
    // yields no interval.
    if (!(turnsPerSecond > 0))
        return std::nullopt;
    // 3 turns per second give 333.33, rounded to 333; 5000 give 0.2, which rounds to 0 and is
    // raised to 1. A tiny rate such as 1e-9 gives 1e12, so the clamp has to come before the cast:
    // converting a double beyond the range of int is undefined.
    const double milliseconds = std::round(1000.0 / turnsPerSecond);
    return static_cast<int>(std::clamp(milliseconds, 1.0, static_cast<double>(INT_MAX)));
}

int AtLeastOneMillisecond(int32_t milliseconds) {
    return std::max(milliseconds, int32_t{1});
}
} // namespace

QKPeriodicActionInvoker::QKPeriodicActionInvoker(QSPeriodicAction& action,
                                                 std::optional<int> milliseconds, bool oneShot)
    : mAction(action), mOneShot(oneShot) {
    // The callback captures this, so the invoker has to stay at one address while its timer lives;
    // the factory makes it on the heap for that. TakeTurn is reached only through this callback,
    // so mTimer is always filled when Restart is called on it.
    if (milliseconds)
        mTimer.emplace(*milliseconds, oneShot, [this] { TakeTurn(); });
}

void QKPeriodicActionInvoker::TakeTurn() {
    // An action that performed may have destroyed this invoker: only a skipped turn, which
    // ran none of the action's work, may still touch it.
    if (!mAction.TakeTurn() && mOneShot)
        mTimer->Restart();
}

std::unique_ptr<QSPeriodicActionInvoker>
QKPeriodicActionFactory::CreatePeriodicAction(QSPeriodicAction& action, double turnsPerSecond) {
    return std::make_unique<QKPeriodicActionInvoker>(action, IntervalOfRate(turnsPerSecond), false);
}

std::unique_ptr<QSPeriodicActionInvoker>
QKPeriodicActionFactory::CreateOneShotAction(QSPeriodicAction& action, int32_t milliseconds) {
    return std::make_unique<QKPeriodicActionInvoker>(action, AtLeastOneMillisecond(milliseconds),
                                                     true);
}

std::unique_ptr<QSPeriodicActionInvoker>
QKPeriodicActionFactory::CreateRepeatingAction(QSPeriodicAction& action, double turnsPerSecond) {
    return CreatePeriodicAction(action, turnsPerSecond);
}

std::unique_ptr<QSPeriodicActionInvoker>
QKPeriodicActionFactory::CreateRepeatingActionMs(QSPeriodicAction& action, int32_t milliseconds) {
    return std::make_unique<QKPeriodicActionInvoker>(action, AtLeastOneMillisecond(milliseconds),
                                                     false);
}
