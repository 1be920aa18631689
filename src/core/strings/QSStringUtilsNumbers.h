// The QSStringUtils functions that turn numbers, lengths and times into text and back. Parsing
// never throws: unreadable text gives each function's stated default.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <string>

namespace QSStringUtils {

// printf-style formatting; at most 999 bytes of output, the rest is cut.
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FromInt(int value);
std::string FromLong(long value);
// With an empty format the value is written with "%f".
std::string FormatFloat(float value, const std::string& format = std::string());
// The count in decimal with the C locale's thousands separator between groups of three digits.
std::string FormatWithThousands(int count);
// The same with a given separator, inserted whole.
std::string FormatWithThousands(int count, const std::string& separator);
// A length in points as inches with two decimals (72 gives "1.00").
std::string FormatPointsAsInches(int points);

// The value of one hexadecimal digit, either case; -1 for any other character.
int HexDigitValue(char c);
// Leading white space and a sign allowed, trailing text ignored; -1 when no number is there.
int ToInt(const std::string& text);
// Base 10; 0 when no number is there.
long ToLong(const std::string& text);
// The number when the whole text is a decimal number below 65536, otherwise the default.
unsigned short ToUShort(const std::string& text, unsigned short defaultValue);
// 0 when no number is there.
float ToFloat(const std::string& text);
// The number rounded to `decimals` places: halves up for positive values, toward zero for
// negative ones.
double ToRoundedFloat(const std::string& text, int decimals);
// The leading whole number of a text the way "%d" reads it (white space and a sign first,
// trailing text ignored); -1 when no number is there or it lies beyond the int range. Unlike
// ToInt, a number too large is unreadable rather than cut to the range's end.
int StringToInt(const std::string& text);
// The same reading for callers that must tell a -1 read from none: false when nothing is read.
bool ReadLeadingInt(const std::string& text, int& value);
// The leading number of a text the way "%f" reads it, as a float, rounded to `decimals` places:
// trunc(v * 10^decimals + 0.5) / 10^decimals. 0 when no number is there, or when the number is
// not finite or its shifted value lies beyond the int range.
double StringToRoundedDouble(const std::string& text, int decimals);
// Reads a typed length ("1 in", "2.5 cm", "36 pt"); stores it in points and answers true, or
// answers false and leaves `points` alone when the text is no length, the length is negative or
// its points do not fit an int.
bool ParseMeasurementPoints(const std::string& text, unsigned& points);

// The present local time in a strftime format ("%Y%m%d%H%M%S" gives "20261231025258"); empty
// when the text would be longer than 63 characters.
std::string FormatLocalNow(const char* format);
// "07/04/21, 9:05 PM"; empty for a time that cannot be shown.
std::string FormatDateTime(const boost::posix_time::ptime& time, bool convertFromUTC);
// The same for a time in the delimited form "YYYY-MM-DD HH:MM:SS".
std::string FormatDateTime(const std::string& time, bool convertFromUTC);
// A time in the basic ISO form "YYYYMMDDTHHMMSS"; not-a-date-time when the text does not read.
boost::posix_time::ptime ParseTime(const std::string& text);
std::string ToIsoString(const boost::posix_time::ptime& time);
bool IsIsoTime(const std::string& text);
// Whole days between a time text (delimited or basic ISO) and now; 0 when the text is no time.
int GetDaysSince(const std::string& time);

} // namespace QSStringUtils
