/*
 * Checks the number, measurement and date functions of QSStringUtils by feeding them literal texts
 * and comparing the results. Formatting comes first, then parsing with its default values, then
 * lengths in points, and last delimited and ISO times. The tests share no state and can run in any
 * order. Many rows hold input just inside and just outside a limit, because what a parser gives
 * for unusable text is as much a part of its contract as the numbers it reads.
 */
#include "core/strings/QSStringUtilsNumbers.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using boost::posix_time::ptime;
using boost::posix_time::time_from_string;

TEST(QSStringUtilsNumbers, FormattingIntegersAndFloats) {
    EXPECT_EQ(QSStringUtils::FromInt(-5), "-5");
    // The value needs more than 32 bits, so a formatter that passed it through an int would print
    // another number.
    EXPECT_EQ(QSStringUtils::FromLong(-9000000000L), "-9000000000");
    EXPECT_EQ(QSStringUtils::FormatFloat(1.5f), "1.500000");
    // 1.25 is exact in binary and lies halfway between 1.2 and 1.3; printf rounds such a tie to
    // the even digit, hence 1.2.
    EXPECT_EQ(QSStringUtils::FormatFloat(1.25f, "%.1f"), "1.2");
    EXPECT_EQ(QSStringUtils::FormatPointsAsInches(72), "1.00");
    // 72 points make an inch, so -9 points are -0.125, again an exact tie, which goes to the even
    // digit: -0.12.
    EXPECT_EQ(QSStringUtils::FormatPointsAsInches(-9), "-0.12");
}

TEST(QSStringUtilsNumbers, FormatKeepsTheFirst999Bytes) {
    // The formatted text would be 1501 bytes. Only the first 999 come back, so the closing "!" is
    // lost without an error.
    const std::string longText(1500, 'x');
    EXPECT_EQ(QSStringUtils::Format("%s!", longText.c_str()), std::string(999, 'x'));
    EXPECT_EQ(QSStringUtils::Format("%d-%s", 4, "b"), "4-b");
}

TEST(QSStringUtilsNumbers, ThousandsSeparators) {
    // The "C" locale has no separator.
    EXPECT_EQ(QSStringUtils::FormatWithThousands(1234567), "1234567");
    struct Case {
        int count;
        const char* separator;
        const char* expected;
    };
    // The rows sit around the group edges: 999 takes no separator, 1000 takes the first one, and
    // 123456 has a full leading group that must not get a separator in front of it.
    const Case cases[] = {
        {1234567, ",", "1,234,567"},
        {123456, ",", "123,456"},
        {1000, ",", "1,000"},
        {999, ",", "999"},
        {0, ",", "0"},
        {1234567, "\u202F", "1\u202F234\u202F567"}, // a separator of several bytes
        {2147483647, ".", "2.147.483.647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(QSStringUtils::FormatWithThousands(c.count, c.separator), c.expected);
    }
}

TEST(QSStringUtilsNumbers, ParsingGivesTheDefaultsForBadText) {
    // Leading spaces and a sign are accepted, and reading stops at the first character that does
    // not fit, so "  -42abc" gives -42. With no digits at all, ToInt gives -1 but ToLong and
    // ToFloat give 0.
    EXPECT_EQ(QSStringUtils::ToInt("  -42abc"), -42);
    EXPECT_EQ(QSStringUtils::ToInt("+7"), 7);
    EXPECT_EQ(QSStringUtils::ToInt("abc"), -1);
    EXPECT_EQ(QSStringUtils::ToInt(""), -1);
    // Too many digits saturate at INT_MAX here, whereas StringToInt below gives -1 for them.
    EXPECT_EQ(QSStringUtils::ToInt("99999999999999999999"), INT_MAX);
    EXPECT_EQ(QSStringUtils::ToLong(" 12 apples"), 12);
    EXPECT_EQ(QSStringUtils::ToLong("x"), 0);
    EXPECT_FLOAT_EQ(QSStringUtils::ToFloat(" 2.5e1x"), 25);
    EXPECT_FLOAT_EQ(QSStringUtils::ToFloat("-.5"), -0.5f);
    EXPECT_EQ(QSStringUtils::ToFloat("."), 0);
    // The exponent is beyond the range of a float; the result is 0 and not infinity.
    EXPECT_EQ(QSStringUtils::ToFloat("1e9999"), 0);
}

// Unlike ToInt, this parser refuses signs, spaces and trailing characters, and then returns the
// caller's default, here 99. 65536 and 4294967296 would both wrap to 0 if they were cut to 16 bits
// without a range check.
TEST(QSStringUtilsNumbers, ToUShortNeedsTheWholeText) {
    struct Case {
        const char* text;
        unsigned short expected;
    };
    const Case cases[] = {
        {"65535", 65535}, {"0", 0},    {"007", 7},         {"65536", 99}, {" 12", 99},
        {"12a", 99},      {"12 ", 99}, {"", 99},           {"-1", 99},    {"+5", 99},
        {"-0", 99},       {"1.0", 99}, {"4294967296", 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSStringUtils::ToUShort(c.text, 99), c.expected);
    }
}

TEST(QSStringUtilsNumbers, RoundedFloats) {
    EXPECT_NEAR(QSStringUtils::ToRoundedFloat("1.25", 1), 1.3, 1e-6);
    // The expected values fit adding a half to the shifted number and then dropping the fraction:
    // -12.6 + 0.5 = -12.1, which becomes -12 and so -1.2. Rounding to the nearest would give -1.3.
    EXPECT_NEAR(QSStringUtils::ToRoundedFloat("-1.26", 1), -1.2, 1e-6);
    EXPECT_NEAR(QSStringUtils::ToRoundedFloat("2.5", 0), 3, 1e-6);
    EXPECT_EQ(QSStringUtils::ToRoundedFloat("junk", 2), 0);
    // Too large for the integer step: returned as read rather than overflowing.
    EXPECT_NEAR(QSStringUtils::ToRoundedFloat("3e30", 2), 3e30, 1e24);
}

// What "%d" and "%f" read; numbers beyond int, and values that are not finite, are unreadable.
TEST(QSStringUtilsNumbers, StringToIntAndStringToRoundedDouble) {
    // INT_MAX and INT_MIN are still read, while the numbers one step beyond each give -1, the same
    // result as for text without a number.
    const struct {
        const char* text;
        int whole;
    } ints[] = {
        {"42", 42},          {"  -7 px", -7},          {"+12", 12},
        {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", -1},
        {"-2147483649", -1}, {"99999999999999999999999", -1}, {"", -1},
        {"abc", -1},         {"+-5", -1},              {"--5", -1},
    };
    for (const auto& c : ints)
        EXPECT_EQ(QSStringUtils::StringToInt(c.text), c.whole) << '"' << c.text << '"';

    // "150.0006" with three decimals becomes 150000.6, plus a half 150001.1, cut to 150001 and so
    // 150.001. "2147484" becomes 2147484000, which is above 2147483647, and gives 0.
    const struct {
        const char* text;
        int decimals;
        double rounded;
    } doubles[] = {
        {"150.0004", 3, 150.0},   {"150.0006", 3, 150.001}, {" 2.5", 0, 3},
        {"-1.26", 1, -1.2},       {"+.5x", 0, 1},           {"nan", 3, 0},
        {"-inf", 3, 0},           {"1e40", 0, 0},           {"3e30", 2, 0},
        {"2147484", 3, 0} /* shifted past INT_MAX */,
        {"", 3, 0},               {"junk", 2, 0},
    };
    for (const auto& c : doubles) {
        const double value = QSStringUtils::StringToRoundedDouble(c.text, c.decimals);
        EXPECT_TRUE(std::isfinite(value)) << c.text;
        // The relative part allows for float precision in large values; the small constant keeps
        // the tolerance above zero when 0 is expected.
        EXPECT_NEAR(value, c.rounded, std::fabs(c.rounded) * 1e-6 + 1e-9) << c.text;
    }
}

TEST(QSStringUtilsNumbers, MeasurementTextToPoints) {
    unsigned points = 77;
    EXPECT_TRUE(QSStringUtils::ParseMeasurementPoints("1 in", points));
    EXPECT_EQ(points, 72u);
    // A number without a unit is read as inches: 0.5 * 72 = 36.
    EXPECT_TRUE(QSStringUtils::ParseMeasurementPoints("0.5", points));
    EXPECT_EQ(points, 36u);
    EXPECT_TRUE(QSStringUtils::ParseMeasurementPoints("1 cm", points));
    EXPECT_EQ(points, 28u);
    // 77 is a marker that no conversion here yields. A failed parse must leave the caller's value
    // as it was, for unreadable and for negative lengths.
    points = 77;
    EXPECT_FALSE(QSStringUtils::ParseMeasurementPoints("wide", points));
    EXPECT_FALSE(QSStringUtils::ParseMeasurementPoints("-1 in", points));
    EXPECT_EQ(points, 77u);
}

TEST(QSStringUtilsNumbers, MeasurementsWhosePointsOverflowAnIntAreNoLengths) {
    unsigned points = 77;
    // 29826161 * 72 = 2147483592 still fits an int; one inch more gives 2147483664, which is above
    // 2147483647.
    EXPECT_TRUE(QSStringUtils::ParseMeasurementPoints("29826161", points));
    EXPECT_EQ(points, 2147483592u);
    points = 77;
    for (const char* text : {"29826162", "99999999999999", "2147483648pt"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(QSStringUtils::ParseMeasurementPoints(text, points));
        EXPECT_EQ(points, 77u);
    }
}

TEST(QSStringUtilsNumbers, DateTimeText) {
    const ptime evening = time_from_string("2021-07-04 21:05:00");
    EXPECT_EQ(QSStringUtils::FormatDateTime(evening, false), "07/04/21, 9:05 PM");
    EXPECT_EQ(QSStringUtils::FormatDateTime(time_from_string("2021-12-31 11:59:00"), false),
              "12/31/21, 11:59 AM");
    EXPECT_EQ(QSStringUtils::FormatDateTime("2021-07-04 09:05:00", false), "07/04/21, 9:05 AM");
    // Times that are no real moment, such as not_a_date_time and infinity, give an empty text, as
    // unreadable text does.
    EXPECT_EQ(QSStringUtils::FormatDateTime(ptime(boost::posix_time::not_a_date_time), false), "");
    EXPECT_EQ(QSStringUtils::FormatDateTime(ptime(boost::posix_time::pos_infin), true), "");
    EXPECT_EQ(QSStringUtils::FormatDateTime("yesterday", false), "");
    // Local time cannot be worked out for times before 1970.
    EXPECT_EQ(QSStringUtils::FormatDateTime("1969-07-20 20:17:00", true), "");
    // The local text depends on the time zone of the machine, so only its presence can be checked.
    EXPECT_FALSE(QSStringUtils::FormatDateTime(evening, true).empty());
    // Now, as file names take it; a text too long for its buffer is none.
    const std::string stamp = QSStringUtils::FormatLocalNow("%Y%m%d%H%M%S");
    // Four digits for the year and two for each of the other five fields make 14.
    EXPECT_EQ(stamp.size(), 14u);
    EXPECT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;
    EXPECT_EQ(QSStringUtils::FormatLocalNow(std::string(70, 'x').c_str()), "");
}

// Boost's parser of delimited times multiplies in a signed type that overflows when a field holds
// a byte below '0' that does not delimit it; a fuzzer found it with the year "\xFF""00000" and
// with a space inside the minutes.
TEST(QSStringUtilsNumbers, DelimitedTimesWithStrayBytesAreNoTimes) {
    // The literals are split because a hex escape takes in every hex digit after it: "\xFF00000"
    // would be one escape and not a byte followed by zeros.
    const char* const damaged[] = {"\xFF"
                                   "00000",
                                   "0\x01"
                                   "0000000000-01-01 00:00:00",
                                   "2021-07-0!00000 09:05:00", "2193-4-5 2. 30074",
                                   "2021-07-04 09:05:195 30074"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        EXPECT_EQ(QSStringUtils::FormatDateTime(text, false), "");
        EXPECT_EQ(QSStringUtils::GetDaysSince(text), 0);
    }
    // Month names are letters, which the parser reads safely, and the date takes "/" and ".".
    EXPECT_EQ(QSStringUtils::FormatDateTime("2021-Jul-04 09:05:00", false), "07/04/21, 9:05 AM");
    // The half second is accepted but does not show, since the format ends at the minutes.
    EXPECT_EQ(QSStringUtils::FormatDateTime("2021/07.04 09:05:00.5", false), "07/04/21, 9:05 AM");
}

TEST(QSStringUtilsNumbers, IsoTimes) {
    EXPECT_EQ(QSStringUtils::ParseTime("20210704T210500"), time_from_string("2021-07-04 21:05:00"));
    EXPECT_EQ(QSStringUtils::ParseTime("20210704T210500.25"),
              time_from_string("2021-07-04 21:05:00.250"));
    // The last row has the form of an ISO time but names month 13. "not-a-date-time" is what
    // ToIsoString writes for a missing time, yet IsIsoTime refuses it.
    const char* const unreadable[] = {"yesterday", "", "not-a-date-time", "2021-07-04 21:05:00",
                                      "20211304T210500"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(QSStringUtils::ParseTime(text).is_not_a_date_time());
        EXPECT_FALSE(QSStringUtils::IsIsoTime(text));
    }
    EXPECT_TRUE(QSStringUtils::IsIsoTime("20210704T210500"));
    EXPECT_EQ(QSStringUtils::ToIsoString(time_from_string("2021-07-04 21:05:00")),
              "20210704T210500");
    EXPECT_EQ(QSStringUtils::ToIsoString(ptime(boost::posix_time::not_a_date_time)),
              "not-a-date-time");
    EXPECT_EQ(QSStringUtils::ToIsoString(ptime(boost::posix_time::pos_infin)), "+infinity");
}

TEST(QSStringUtilsNumbers, DaysSince) {
    const ptime now = boost::posix_time::second_clock::local_time();
    // 241 hours are ten whole days and one hour; the spare hour keeps the expected count of 10 off
    // the edge to nine.
    const ptime tenDaysAgo = now - boost::posix_time::hours(24 * 10 + 1);
    std::string delimited = boost::posix_time::to_iso_extended_string(tenDaysAgo);
    // The extended ISO form has a 'T' at index 10, right after the ten characters of the date. A
    // space there makes the delimited form, and the basic ISO form of the same moment must give
    // the same count.
    delimited[10] = ' ';
    EXPECT_EQ(QSStringUtils::GetDaysSince(delimited), 10);
    EXPECT_EQ(QSStringUtils::GetDaysSince(boost::posix_time::to_iso_string(tenDaysAgo)), 10);
    EXPECT_EQ(QSStringUtils::GetDaysSince("whenever"), 0);
}
