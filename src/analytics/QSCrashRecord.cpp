/*
 * Formats times and numbers into buffers that the caller owns and writes bytes to a descriptor, so
 * that the crash handler and the usage log build their lines from the same pieces.
 */
#include "analytics/QSCrashRecord.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

namespace {
// Writes exactly two characters and no terminator: 7 becomes "07".
void TwoDigits(int value, char* out) {
    out[0] = static_cast<char>('0' + value / 10 % 10);
    out[1] = static_cast<char>('0' + value % 10);
}
} // namespace

size_t QSCrashRecord::FormatUTCTime(time_t time, char* buffer) {
    // Days since 1970 to a civil date (proleptic Gregorian), without the C library's locks.
    int64_t seconds = static_cast<int64_t>(time);
    int64_t days = seconds / 86400;
    int64_t rest = seconds % 86400;
    // Division truncates towards zero, so times before 1970 need a step back: -1 gives day 0 and
    // rest -1, which become day -1 and 86399, or 23:59:59 on the day before.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Counts from 1 March of year 0 instead, so that a leap day falls at the end of its year. For
    // time 0 the day is 719468: era 4, day of era 135080, year of era 369, day of year 306, month
    // index 10, which is 1 January 1970.
    days += 719468;
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    // Clamped so that the year always fills four digits and the text keeps its 20 characters.
    if (year < 0)
        year = 0;
    if (year > 9999)
        year = 9999;
    const int y = static_cast<int>(year);
    buffer[0] = static_cast<char>('0' + y / 1000);
    buffer[1] = static_cast<char>('0' + y / 100 % 10);
    TwoDigits(y % 100, buffer + 2);
    buffer[4] = '-';
    TwoDigits(month, buffer + 5);
    buffer[7] = '-';
    TwoDigits(day, buffer + 8);
    buffer[10] = 'T';
    TwoDigits(static_cast<int>(rest / 3600), buffer + 11);
    buffer[13] = ':';
    TwoDigits(static_cast<int>(rest / 60 % 60), buffer + 14);
    buffer[16] = ':';
    TwoDigits(static_cast<int>(rest % 60), buffer + 17);
    buffer[19] = 'Z';
    buffer[20] = '\0';
    return 20;
}

size_t QSCrashRecord::FormatInt(int value, char* buffer) {
    char digits[12];
    size_t count = 0;
    // Through an unsigned value, so that the smallest int has its digits too.
    const bool negative = value < 0;
    unsigned int rest = negative ? 0u - static_cast<unsigned int>(value)
                                 : static_cast<unsigned int>(value);
    // Runs at least once, so zero gives "0". The digits come out last first: -42 stores '2', '4',
    // and the loop below turns them round behind the sign.
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    size_t length = 0;
    if (negative)
        buffer[length++] = '-';
    while (count > 0)
        buffer[length++] = digits[--count];
    buffer[length] = '\0';
    return length;
}

void QSCrashRecord::WriteAll(int fd, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // A write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}
