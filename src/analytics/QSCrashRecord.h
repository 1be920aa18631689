// Pieces of the usage log's lines that a signal handler may write: nothing here allocates, locks
// or calls anything but write(2).
#pragma once

#include <cstddef>
#include <ctime>

namespace QSCrashRecord {
// The UTC time as "YYYY-MM-DDTHH:MM:SSZ" into a buffer of at least 21 bytes; answers the length.
size_t FormatUTCTime(time_t time, char* buffer);
// The number in decimal into a buffer of at least 12 bytes; answers the length.
size_t FormatInt(int value, char* buffer);
// Writes the bytes whole, going on after interruptions; stops at an error.
void WriteAll(int fd, const char* bytes, size_t count);
} // namespace QSCrashRecord
