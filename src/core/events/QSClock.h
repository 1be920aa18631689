// The clocks of the core: the monotonic clock that times idle work, delayed events and input
// events, and the wall clock of the seconds since the last input.
#pragma once

#include <cstdint>

// Ticks of the monotonic clock, which counts the time the program spends waiting for the user
// as well as the time it runs, and never jumps when the system's time is set.
constexpr uint64_t kQSClockTicksPerSecond = 1000000;

uint64_t QSClock();

// Replaces the clock's source, for tests that drive time by hand; null restores the
// monotonic clock. The source may be read from any thread.
using QSClockSource = uint64_t (*)();
void QSSetClockSource(QSClockSource source);

// Seconds of wall-clock time since the epoch.
double QSWallClock();

// Replaces the wall clock's source, for tests that drive it by hand; null restores the
// system clock. The source may be read from any thread.
using QSWallClockSource = double (*)();
void QSSetWallClockSource(QSWallClockSource source);
