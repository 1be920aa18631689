/*
 * Turns numbers, lengths and times into text and back, with no state of its own beyond the C
 * locale and clock it reads. Writers fill fixed stack buffers, either through the printf family,
 * whose decimal point follows the C locale, or through to_chars, which ignores it. Integer readers
 * come in two kinds: those on strtol keep an oversized number at the end of the range, while those
 * on from_chars share one prefix skipper and refuse it. Time text first becomes a Boost ptime, in
 * delimited or ISO form, and formatting and day counting work from that. Exceptions raised while
 * parsing time text are caught here and become an empty string, not-a-date-time or 0.
 */
#include "core/strings/QSStringUtilsNumbers.h"

#include "core/geometry/QSRoundToInt.h"
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSNumberScanInternals.h"

#include <boost/date_time/c_local_time_adjustor.hpp>
#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/lexical_cast.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace QSStringUtils {

std::string Format(const char* format, ...) {
    char buffer[1000];
    va_list arguments;
    va_start(arguments, format);
    // When output is cut, vsnprintf returns the length the full text would have had, which can
    // exceed the buffer. The string is therefore built up to the terminator and not from this
    // count; only a negative result, an encoding error, matters.
    const int written = std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    if (written < 0)
        return std::string();
    return std::string(buffer);
}

// The same text as "%d" and "%ld", without the cost of parsing a format.
std::string FromInt(int value) {
    char buffer[16];
    // to_chars writes no terminator, so the returned end pointer closes the string. The longest
    // int, "-2147483648", takes 11 of the 16 bytes.
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string FromLong(long value) {
    char buffer[24];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

std::string FormatFloat(float value, const std::string& format) {
    // The conditional yields a temporary string in both cases, and binding it to the reference
    // keeps it alive until the function returns. The format must hold one conversion that takes a
    // double, because the compiler can't check it here.
    const std::string& used = format.empty() ? std::string("%f") : format;
    char buffer[1000];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int written =
        std::snprintf(buffer, sizeof buffer, used.c_str(), static_cast<double>(value));
#pragma GCC diagnostic pop
    return written < 0 ? std::string() : std::string(buffer);
}

std::string FormatWithThousands(int count) {
    // In the plain "C" locale the separator is empty, and the digits then come back ungrouped.
    return FormatWithThousands(count, std::localeconv()->thousands_sep);
}

std::string FormatWithThousands(int count, const std::string& separator) {
    std::string text = FromInt(count);
    if (separator.empty())
        return text;
    // From right to left, so that each position still counts in the text as formatted.
    const std::size_t length = text.size();
    // The length is the one before any insertion. For 1234567 it is 7: the first pass inserts at 4
    // and gives "1234,567", the second at 1 and gives "1,234,567". The strict comparison keeps a
    // separator from landing in front of "123".
    for (std::size_t fromRight = 3; fromRight < length; fromRight += 3)
        text.insert(length - fromRight, separator);
    return text;
}

std::string FormatPointsAsInches(int points) {
    // The divisor is a double so that the fraction survives: 90 points give "1.25", where an
    // integer division would give 1.
    return Format("%.2f", points / 72.0);
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int ToInt(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    errno = 0;
    // strtol stops at the first byte that is no digit, so "12abc" gives 12. A value outside long
    // comes back as LONG_MAX or LONG_MIN, which the two range checks below then bring to the int
    // limits. A -1 result can also be a number that was read.
    const long value = std::strtol(start, &end, 10);
    if (end == start)
        return -1;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

long ToLong(const std::string& text) {
    const char* start = text.c_str();
    char* end = nullptr;
    const long value = std::strtol(start, &end, 10);
    return end == start ? 0 : value;
}

unsigned short ToUShort(const std::string& text, unsigned short defaultValue) {
    // The lexical conversion takes a leading sign, which a count never has.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])))
        return defaultValue;
    uint32_t value = 0;
    // The conversion must use up the whole text, so "12 " gives the default. Reading into 32 bits
    // lets 70000 be read and then refused by the comparison, before the cast could wrap it to
    // 4464.
    if (!boost::conversion::try_lexical_convert(text, value) || value >= 65536)
        return defaultValue;
    return static_cast<unsigned short>(value);
}

float ToFloat(const std::string& text) {
    float value = 0;
    const char* stop = nullptr;
    return QSScanNumber(text.data(), text.data() + text.size(), value, stop) ? value : 0;
}

double ToRoundedFloat(const std::string& text, int decimals) {
    const float value = ToFloat(text);
    const double scale = std::pow(10.0, decimals);
    // Adding a half and cutting toward zero rounds: 1.25 to one place becomes 13.0 and gives 1.3,
    // while -1.25 becomes -12.0 and gives -1.2. The range test below is written as a negation so
    // that NaN, which fails both comparisons, also takes the early return.
    const double shifted = value * scale + 0.5;
    // Beyond the int range the cut to an integer is undefined; such values need no rounding.
    if (!(shifted > static_cast<double>(INT_MIN) - 1 && shifted < static_cast<double>(INT_MAX) + 1))
        return value;
    return static_cast<float>(static_cast<int>(shifted)) / scale;
}

namespace {

// Past leading white space and a "+" that "%d" and "%f" take; null when the sign is followed
// by another sign, which they refuse but the character conversions would read.
const char* SkipToNumber(const char* p, const char* end) {
    // from_chars takes a "-" but neither white space nor "+", so both are passed here. "  +5"
    // leaves "5" and "+-5" gives null; blank text leaves an empty range, which from_chars then
    // reports as an error.
    while (p != end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    if (p != end && *p == '+') {
        ++p;
        if (p != end && (*p == '+' || *p == '-'))
            return nullptr;
    }
    return p;
}

} // namespace

int StringToInt(const std::string& text) {
    int value = -1;
    return ReadLeadingInt(text, value) ? value : -1;
}

bool ReadLeadingInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const char* start = SkipToNumber(text.data(), end);
    long long read = 0;
    // Reading into a long long separates two failures: 3000000000 is read but lies outside int,
    // while a number too long even for long long already comes back as an error. The output is
    // stored only after both checks, so a failed call leaves the caller's value alone.
    if (start == nullptr || std::from_chars(start, end, read).ec != std::errc() || read < INT_MIN ||
        read > INT_MAX)
        return false;
    value = static_cast<int>(read);
    return true;
}

double StringToRoundedDouble(const std::string& text, int decimals) {
    const char* end = text.data() + text.size();
    const char* start = SkipToNumber(text.data(), end);
    float value = 0;
    // from_chars also accepts "inf" and "nan" as numbers, hence the test for a finite value.
    if (start == nullptr || std::from_chars(start, end, value).ec != std::errc() ||
        !std::isfinite(value))
        return 0;
    const double scale = std::pow(10.0, decimals);
    // The half is added to the float's exact value and not to the typed decimal: "2.675" is held
    // as about 2.67499995, so two places give 267.99999, cut to 267, and 2.67.
    const double shifted = static_cast<double>(value) * scale + 0.5;
    if (!(shifted > static_cast<double>(INT_MIN) - 1 && shifted < static_cast<double>(INT_MAX) + 1))
        return 0;
    return static_cast<int>(shifted) / scale;
}

bool ParseMeasurementPoints(const std::string& text, unsigned& points) {
    const QSMeasurement measurement(text, QSMeasurement::GetDefaultUnit());
    if (!measurement.IsValid())
        return false;
    // A length beyond the int range would be cut to its end; such a text is no length either.
    const double exact = measurement.GetPoints();
    // The negated comparison refuses NaN as well, before the value is rounded to an int.
    if (!(exact < static_cast<double>(INT_MAX)))
        return false;
    const int rounded = QSRoundToInt(exact);
    if (rounded < 0)
        return false;
    points = static_cast<unsigned>(rounded);
    return true;
}

std::string FormatLocalNow(const char* format) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[64];
    // strftime returns 0 when the text and its terminator don't fit, and the buffer's contents are
    // then unspecified, so it must not be read in that case.
    return std::strftime(text, sizeof text, format, &local) != 0 ? text : std::string();
}

std::string FormatDateTime(const boost::posix_time::ptime& time, bool convertFromUTC) {
    if (time.is_special())
        return std::string();
    try {
        using Adjustor = boost::date_time::c_local_adjustor<boost::posix_time::ptime>;
        // The conversion uses the computer's own time zone. Without the flag the time is shown as
        // given, so the caller must know which of the two it holds.
        const boost::posix_time::ptime shown = convertFromUTC ? Adjustor::utc_to_local(time) : time;
        const std::tm parts = boost::posix_time::to_tm(shown);
        // Exactly enough for a two-letter day half: "07/04/21, 09:05 PM" is 18 characters plus the
        // terminator. A locale with a longer text there makes strftime return 0, and the result is
        // empty.
        char buffer[19];
        if (std::strftime(buffer, sizeof buffer, "%m/%d/%y, %I:%M %p", &parts) == 0)
            return std::string();
        std::string text(buffer);
        // Position 10 is the first digit of the hour, after the eight characters of the date, the
        // comma and the space. "07/04/21, 09:05 PM" loses its zero, while "10:30" keeps both
        // digits.
        if (text.size() > 10 && text[10] == '0')
            text.erase(10, 1);
        return text;
    } catch (const std::exception&) {
        return std::string();
    }
}

namespace {

// Boost's parser of delimited times converts each field with a multiplication that overflows a
// signed int on a byte below '0' or above '~', so such bytes may stand only as the delimiters that
// split the fields: ",-./" in the date, and ",-." in the time of day after the first space.
bool MayBeDelimitedTime(const std::string& text) {
    const auto onlyFields = [](std::string_view part, std::string_view delimiters) {
        return std::all_of(part.begin(), part.end(), [delimiters](char c) {
            return (c >= '0' && c <= '~') || delimiters.find(c) != std::string_view::npos;
        });
    };
    const std::string_view whole(text);
    const size_t space = whole.find(' ');
    return onlyFields(whole.substr(0, space), ",-./") &&
           (space == std::string_view::npos || onlyFields(whole.substr(space + 1), ",-."));
}

// Callers must catch std::exception: both the refusal here and Boost's own parse errors arrive
// that way.
boost::posix_time::ptime ParseDelimitedTime(const std::string& text) {
    if (!MayBeDelimitedTime(text))
        throw std::invalid_argument("no delimited time");
    return boost::posix_time::time_from_string(text);
}

} // namespace

std::string FormatDateTime(const std::string& time, bool convertFromUTC) {
    try {
        return FormatDateTime(ParseDelimitedTime(time), convertFromUTC);
    } catch (const std::exception&) {
        return std::string();
    }
}

boost::posix_time::ptime ParseTime(const std::string& text) {
    // "not-a-date-time" is what ToIsoString writes for such a time, so that value survives a trip
    // through text.
    if (text.empty() || text == "not-a-date-time")
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    try {
        return boost::posix_time::from_iso_string(text);
    } catch (const std::exception&) {
        return boost::posix_time::ptime(boost::posix_time::not_a_date_time);
    }
}

std::string ToIsoString(const boost::posix_time::ptime& time) {
    return boost::posix_time::to_iso_string(time);
}

bool IsIsoTime(const std::string& text) {
    return !ParseTime(text).is_special();
}

int GetDaysSince(const std::string& time) {
    boost::posix_time::ptime then(boost::posix_time::not_a_date_time);
    try {
        // The delimited form is tried first and a failure falls through to the ISO form, which
        // reports its own failure as a special value and doesn't throw.
        then = ParseDelimitedTime(time);
    } catch (const std::exception&) {
        then = ParseTime(time);
    }
    if (then.is_special())
        return 0;
    const boost::posix_time::time_duration since =
        boost::posix_time::second_clock::local_time() - then;
    // The stored time is compared with local time without conversion, so it must be local too.
    // Division cuts toward zero: 47 hours give 1 day, and a time 30 hours ahead gives -1.
    return static_cast<int>(since.hours() / 24);
}

} // namespace QSStringUtils
