#include "core/strings/QSRomanNumeral.h"

#include <gtest/gtest.h>

#include <string>

TEST(QSRomanNumeralTest, ParseReadsNumeralsInEitherCaseAndRefusesTheRest) {
    struct Case {
        std::string text;
        int value;
    } cases[] = {
        {"mcmxciv", 1994},
        {"XIX", 19},
        {"MMMM", 4000},
        {"iv", 4},
        {"MMMCMXCIX", 3999},
        {"cm", 900},
        {"DCCCLXXXVIII", 888},
        {"IIII", -1},
        {"IC", -1},
        {"VX", -1},
        {"XIIV", -1},
        {"", -1},
        {" IV", -1},
        {"IV ", -1},
        {"IV.", -1},
        {"MXM", -1},
        {"12", -1},
        // Two million thousands and more no longer fit an int.
        {std::string(2147483, 'M'), 2147483000},
        {std::string(2147483, 'M') + "DCXLVII", 2147483647},
        {std::string(2147483, 'M') + "DCXLVIII", -1},
        {std::string(2147484, 'M'), -1},
        {std::string(40, 'M'), 40000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size() > 20 ? c.text.substr(0, 20) + "..." : c.text);
        EXPECT_EQ(QSRomanNumeral::Parse(c.text), c.value);
        EXPECT_EQ(QSRomanNumeralToInt(c.text), c.value);
    }
}

TEST(QSRomanNumeralTest, ToStringAndFormatPageNumber) {
    EXPECT_EQ(QSRomanNumeral::ToString(3999), "MMMCMXCIX");
    EXPECT_EQ(QSRomanNumeral::ToString(5000), "MMMMM");
    EXPECT_EQ(QSRomanNumeral::ToString(0), "");
    struct Case {
        int page;
        const char* text;
    } cases[] = {
        {1, "i"},
        {4, "iv"},
        {12, "xii"},
        {1994, "mcmxciv"},
        // No numeral below 1: the decimal digits, never millions of "m".
        {0, "0"},
        {-1, "-1"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(QSRomanNumeral::FormatPageNumber(c.page), c.text);
    }
}

TEST(QSRomanNumeralTest, EveryPageNumberReadsBackAsItself) {
    for (int page = 1; page <= 4999; ++page)
        ASSERT_EQ(QSRomanNumeral::Parse(QSRomanNumeral::FormatPageNumber(page)), page) << page;
}
