#include "views/ruler/QSDelayedEvent.h"

#include "core/events/QSClock.h"
#include "views/ruler/QSDelayedEventQueue.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kTicksPerMillisecond = kQSClockTicksPerSecond / 1000.0;

// A negative or absurd delay is clamped rather than converted with undefined behaviour.
uint64_t DueAfter(double delayMilliseconds) {
    const uint64_t now = QSClock();
    const double ticks = delayMilliseconds * kTicksPerMillisecond;
    if (!(ticks > 0))
        return now;
    const double room = static_cast<double>(std::numeric_limits<uint64_t>::max() - now);
    if (ticks >= room)
        return std::numeric_limits<uint64_t>::max() - 1; // the largest value means "none"
    return now + static_cast<uint64_t>(ticks);
}
} // namespace

QSDelayedEvent::QSDelayedEvent(std::string name, double delayMilliseconds)
    : mDue(DueAfter(delayMilliseconds)), mName(std::move(name)) {}

std::unique_ptr<QSDelayedEventQueue> QSDelayedEvent::CreateQueue() const {
    return std::make_unique<QSDelayedEventQueue>();
}
