#include "core/events/QSClock.h"

#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {
uint64_t MonotonicMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

void ExpectTheMonotonicClock() {
    const uint64_t before = MonotonicMicroseconds();
    const uint64_t now = QSClock();
    const uint64_t after = MonotonicMicroseconds();
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}
} // namespace

// The idle measure counts the time the program waits for the user, which the processor time of
// the process never does: the default clock is the monotonic one, in microseconds.
TEST(QSClockTest, TheDefaultClockIsTheMonotonicClockInMicroseconds) {
    ExpectTheMonotonicClock();
    {
        FakeClock fake(5);
        EXPECT_EQ(QSClock(), 5u);
    }
    ExpectTheMonotonicClock();
}
