// Clocks for tests: QSClock and QSWallClock answer whatever the test sets, until the fake goes
// away.
#pragma once

#include "core/events/QSClock.h"

#include <atomic>
#include <cstdint>

class FakeClock {
public:
    explicit FakeClock(uint64_t start = 1000000) {
        sNow = start;
        QSSetClockSource(&Now);
    }
    ~FakeClock() { QSSetClockSource(nullptr); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Set(uint64_t now) { sNow = now; }
    void Advance(uint64_t ticks) { sNow += ticks; }
    uint64_t Get() const { return sNow; }

private:
    static uint64_t Now() { return sNow; }
    static inline std::atomic<uint64_t> sNow{0};
};

class FakeWallClock {
public:
    explicit FakeWallClock(double start = 1000000) {
        sNow = start;
        QSSetWallClockSource(&Now);
    }
    ~FakeWallClock() { QSSetWallClockSource(nullptr); }
    FakeWallClock(const FakeWallClock&) = delete;
    FakeWallClock& operator=(const FakeWallClock&) = delete;

    void Advance(double seconds) { sNow = sNow + seconds; }

private:
    static double Now() { return sNow; }
    static inline std::atomic<double> sNow{0};
};
