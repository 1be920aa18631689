#include "core/events/QSClock.h"

#include <atomic>
#include <ctime>

namespace {
static_assert(CLOCKS_PER_SEC == kQSClockTicksPerSecond, "the core counts in microsecond ticks");

uint64_t ProcessorClock() {
    const std::clock_t now = std::clock();
    // clock() reports a processor time it cannot tell as -1.
    return now == static_cast<std::clock_t>(-1) ? 0 : static_cast<uint64_t>(now);
}

std::atomic<QSClockSource> gSource{&ProcessorClock};
} // namespace

uint64_t QSClock() {
    return gSource.load()();
}

void QSSetClockSource(QSClockSource source) {
    gSource.store(source ? source : &ProcessorClock);
}
