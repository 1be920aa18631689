#include "enginetext/headers/QSCurrentDate.h"

#include "core/events/QSClock.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace QSStringUtils {

std::string GetCurrentDateString() {
    std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createDateInstance(icu::DateFormat::kShort, icu::Locale::getDefault()));
    if (!formatter)
        return std::string();
    icu::UnicodeString date;
    // The wall clock, so that a test or a reproducible output can fix the date.
    constexpr double kMillisecondsPerSecond = 1000;
    formatter->format(QSWallClock() * kMillisecondsPerSecond, date);
    std::string text;
    date.toUTF8String(text);
    return text;
}

} // namespace QSStringUtils
