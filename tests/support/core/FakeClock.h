// Clocks for tests: QSClock and QSWallClock answer whatever the test sets, until the fake goes
// away.
#pragma once

#include "core/events/QSClock.h"
#include "support/core/ScopedFake.h"

#include <atomic>
#include <cstdint>

// Stands a settable time source in for the program's clocks through ScopedFake. Set and Advance
// write the atomic value that the nested Source returns from Now, so the next reading shows the
// change. Time otherwise stands still.
class FakeClock {
public:
    explicit FakeClock(uint64_t start = 1000000) : mSource(start) {}

    void Set(uint64_t now) { mSource->mNow = now; }
    // Counts from the present value: after the default start, Advance(500) makes Get and Now
    // answer 1000500.
    void Advance(uint64_t ticks) { mSource->mNow += ticks; }
    uint64_t Get() const { return mSource->mNow; }

private:
    struct Source : QSClockSource {
        explicit Source(uint64_t now) : mNow(now) {}
        uint64_t Now() const override { return mNow; }
        std::atomic<uint64_t> mNow;
    };
    ScopedFake<QSClockSource, Source> mSource;
};

class FakeWallClock {
public:
    explicit FakeWallClock(double start = 1000000) : mSource(start) {}

    void Advance(double seconds) { mSource->mNow = mSource->mNow + seconds; }

private:
    struct Source : QSWallClockSource {
        explicit Source(double now) : mNow(now) {}
        double Now() const override { return mNow; }
        std::atomic<double> mNow;
    };
    ScopedFake<QSWallClockSource, Source> mSource;
};
