#include "core/events/QSClock.h"

#include <atomic>
#include <chrono>

namespace {
using Ticks = std::chrono::duration<uint64_t, std::ratio<1, kQSClockTicksPerSecond>>;

uint64_t MonotonicClock() {
    using namespace std::chrono;
    return duration_cast<Ticks>(steady_clock::now().time_since_epoch()).count();
}

double SystemClock() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

std::atomic<QSClockSource> gSource{&MonotonicClock};
std::atomic<QSWallClockSource> gWallSource{&SystemClock};
} // namespace

uint64_t QSClock() {
    return gSource.load()();
}

void QSSetClockSource(QSClockSource source) {
    gSource.store(source ? source : &MonotonicClock);
}

double QSWallClock() {
    return gWallSource.load()();
}

void QSSetWallClockSource(QSWallClockSource source) {
    gWallSource.store(source ? source : &SystemClock);
}
