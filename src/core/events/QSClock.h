// The clocks of the core: the monotonic clock that times idle work, delayed events and input
// events, and the wall clock of the seconds since the last input.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <cstdint>

// Ticks of the monotonic clock, which counts the time the program spends waiting for the user
// as well as the time it runs, and never jumps when the system's time is set.
constexpr uint64_t kQSClockTicksPerSecond = 1000000;

// The installed QSClockSource, else the monotonic clock.
uint64_t QSClock();

// Seconds of wall-clock time since the epoch: the installed QSWallClockSource, else the
// system clock.
double QSWallClock();

// A source of ticks in place of the monotonic clock, for tests that drive time by hand.
class QSClockSource {
public:
    virtual ~QSClockSource() = default;
    virtual uint64_t Now() const = 0;
};

// A source of wall-clock seconds in place of the system clock: the fixed date of a headless
// run, or a test's clock driven by hand.
class QSWallClockSource {
public:
    virtual ~QSWallClockSource() = default;
    virtual double Now() const = 0;
};

// Both clocks are read from any thread: a source is installed before other threads start.
template <> inline constexpr bool kQSServiceReachableFromAnyThread<QSClockSource> = true;
template <> inline constexpr bool kQSServiceReachableFromAnyThread<QSWallClockSource> = true;
