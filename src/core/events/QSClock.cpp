#include "core/events/QSClock.h"

#include <chrono>

uint64_t QSClock() {
    if (const QSClockSource* source = QSAbstractSingleton<QSClockSource>::Instance())
        return source->Now();
    using Ticks = std::chrono::duration<uint64_t, std::ratio<1, kQSClockTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double QSWallClock() {
    if (const QSWallClockSource* source = QSAbstractSingleton<QSWallClockSource>::Instance())
        return source->Now();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
