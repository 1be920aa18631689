#include "core/events/QSClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace {
static_assert(CLOCKS_PER_SEC == kQSClockTicksPerSecond, "the core counts in microsecond ticks");

uint64_t ProcessorClock() {
    const std::clock_t now = std::clock();
    // clock() reports a processor time it cannot tell as -1.
    return now == static_cast<std::clock_t>(-1) ? 0 : static_cast<uint64_t>(now);
}

double SystemClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::atomic<QSClockSource> gSource{&ProcessorClock};
std::atomic<QSWallClockSource> gWallSource{&SystemClock};
} // namespace

uint64_t QSClock() {
    return gSource.load()();
}

void QSSetClockSource(QSClockSource source) {
    gSource.store(source ? source : &ProcessorClock);
}

double QSWallClock() {
    return gWallSource.load()();
}

void QSSetWallClockSource(QSWallClockSource source) {
    gWallSource.store(source ? source : &SystemClock);
}
