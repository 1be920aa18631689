// The processor clock that times idle work, delayed events and input events.
#pragma once

#include <cstdint>

// Ticks of processor time used by the process.
constexpr uint64_t kQSClockTicksPerSecond = 1000000;

uint64_t QSClock();

// Replaces the clock's source, for tests that drive time by hand; null restores the
// processor clock. The source may be read from any thread.
using QSClockSource = uint64_t (*)();
void QSSetClockSource(QSClockSource source);
