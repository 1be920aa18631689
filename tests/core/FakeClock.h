// A clock for tests: QSClock answers whatever the test sets, until the fake goes away.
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
