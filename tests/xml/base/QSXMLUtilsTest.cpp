/*
 * Runs tables of texts and values through the conversions between XML attribute texts and C++
 * types. Reading is lenient: a malformed text yields a fallback value, not an exception, and for
 * booleans and colours a separate check tells whether the text was well formed. Writing yields one
 * fixed form, which the colour and style tests also read back.
 */
#include "xml/base/QSXMLUtils.h"

#include "support/xmltree/XMLTestTrees.h"
#include "text/formats/QSFontSpec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>

using namespace QSXMLUtils;

TEST(QSXMLUtilsTest, BooleansAreOnlyTheExactYesAndNo) {
    const struct {
        const char* text;
        // Returned for a text that is neither of the two exact words. The row with "No" and a
        // default of true shows that a recognised word wins over the default.
        bool defaultValue;
        bool expected;
    } cases[] = {
        {"Yes", false, true},   {"No", true, false},   {"no", true, true},
        {"yes", false, false},  {"YES", false, false}, {" Yes", false, false},
        {"Yes ", false, false}, {"1", false, false},   {"true", false, false},
        {"", false, false},     {"", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(IsBoolText(c.text), std::string(c.text) == "Yes" || std::string(c.text) == "No");
        EXPECT_EQ(BoolFromText(c.text, c.defaultValue), c.expected);
    }
    EXPECT_EQ(BoolToText(true), "Yes");
    EXPECT_EQ(BoolToText(false), "No");
}

TEST(QSXMLUtilsTest, ColoursAreAHashAndTwelveHexDigitsOrTheNoneLiteral) {
    const struct {
        const char* text;
        bool isColor;
        // Each channel takes four digits, so "#12AB34cd56EF" splits into 0x12AB, 0x34CD and
        // 0x56EF. Black is also the answer for a malformed text, so isColor is what separates
        // "red" from "#000000000000". Hexadecimal digits may be in either case, but the none
        // literal only in upper case.
        QSColor expected;
    } cases[] = {
        {"#FFFF00000000", true, QSColor(65535, 0, 0)},
        {"#ffff00000000", true, QSColor(65535, 0, 0)},
        {"#12AB34cd56EF", true, QSColor(0x12AB, 0x34CD, 0x56EF)},
        {"#000000000000", true, QSColor::kBlack},
        {"#RRRRGGGGBBBB", true, QSColor::kNone},
        {"#FFFF0000000", false, QSColor::kBlack},
        {"#FFFF00000000 ", false, QSColor::kBlack},
        {"red", false, QSColor::kBlack},
        {"", false, QSColor::kBlack},
        // Thirteen hexadecimal characters, but no colour: the "#" must lead and occur once.
        {"0000#00000000", false, QSColor::kBlack},
        {"#FFFF#0000000", false, QSColor::kBlack},
        {"#GGGG00000000", false, QSColor::kBlack},
        {"#rrrrggggbbbb", false, QSColor::kBlack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(IsColorText(c.text), c.isColor);
        const QSColor color = ColorFromText(c.text);
        EXPECT_EQ(color, c.expected);
        // The text has no digits for alpha, so the result is opaque even for the none literal and
        // the fallback.
        EXPECT_EQ(color.GetAlpha(), 1.0);
    }
}

TEST(QSXMLUtilsTest, ColoursWriteInUpperCaseAndReadBack) {
    const struct {
        QSColor color;
        const char* text;
    } cases[] = {
        {QSColor(0x12ab, 0x34cd, 0x56ef), "#12AB34CD56EF"},
        {QSColor::kWhite, "#FFFFFFFFFFFF"},
        {QSColor::kNone, "#RRRRGGGGBBBB"},
        {QSColor::kInvalid, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorToText(c.color), c.text);
        // The invalid colour writes as an empty text, which reads back as black, so it cannot make
        // the round trip.
        if (c.color != QSColor::kInvalid) {
            EXPECT_EQ(ColorFromText(ColorToText(c.color)), c.color);
        }
    }
}

TEST(QSXMLUtilsTest, StyleNamesReadCaseSensitivelyAndIgnoreWhatTheyDoNotName) {
    const struct {
        const char* text;
        // Bold is 0x1, Italic 0x2 and Underline 0x4, so "Underline+Bold" gives 0x5 whatever the
        // order of the names. Spaces count as part of a name: "Bold + Italic" splits into "Bold "
        // and " Italic", and neither matches.
        uint32_t expected;
    } cases[] = {
        {"Bold+Italic", 0x3},
        {"Bold++Italic", 0x3},
        {"+Bold+Italic+", 0x3},
        {"Underline+Bold", 0x5},
        {"Bold + Italic", 0x0},
        {"bold", 0x0},
        {"Bold+Heavy+Italic", 0x3},
        {"", 0x0},
        {"+", 0x0},
        {"AllCaps+SmallCaps+AllLower+HiddenText", 0x8000 | 0x20000 | 0x10000 | 0x400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(StyleFromText(c.text), c.expected);
    }
}

TEST(QSXMLUtilsTest, StylesWriteTheirNamesInOneFixedOrder) {
    const struct {
        uint64_t style;
        const char* text;
    } cases[] = {
        {0x0, ""},
        {0x5, "Bold+Underline"},
        {0x8003, "Bold+Italic+AllCaps"},
        // Bits without a name are never written.
        {0x8 | 0x10 | 0x20 | 0x40 | 0x4000 | 0x40000 | QSFontSpec::kInterfaceFont, ""},
        {QSFontSpec::kAllStyles,
         "Bold+Italic+Underline+AllCaps+Strikeout+DottedUnderline+DoubleUnderline+WordUnderline+"
         "SuperScript+SubScript+AllLower+SmallCaps+HiddenText"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The order is not that of the bit values: AllCaps, 0x8000, comes before HiddenText,
        // 0x400.
        EXPECT_EQ(StyleToText(c.style), c.text);
    }
    // Every named bit comes back alone, and a set of them as the same set.
    const uint64_t named = 0x1 | 0x2 | 0x4 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x1000 |
                           0x2000 | 0x8000 | 0x10000 | 0x20000;
    // 0x20000 is the highest named bit. Bits without a name are skipped because they write as an
    // empty text, which reads back as 0.
    for (uint64_t bit = 1; bit <= 0x20000; bit <<= 1) {
        if (bit & named) {
            EXPECT_EQ(StyleFromText(StyleToText(bit)), bit) << std::hex << bit;
        }
    }
    EXPECT_EQ(StyleFromText(StyleToText(QSFontSpec::kAllStyles)), named);
}

TEST(QSXMLUtilsTest, AppendStyleNameJoinsWithAPlus) {
    std::string text;
    // An empty text gets no separator, so the first name does not start with a plus.
    AppendStyleName("Bold", text);
    EXPECT_EQ(text, "Bold");
    AppendStyleName("Italic", text);
    EXPECT_EQ(text, "Bold+Italic");
}

TEST(QSXMLUtilsTest, PairsAreTwoUnsignedNumbersBetweenCommas) {
    const struct {
        const char* text;
        // Spaces are dropped even between digits, so " 1 2,7 " gives 12 and 7, and empty fields
        // between commas are ignored. Every other shape gives {0, 0}, which a caller cannot tell
        // from a genuine "0,0". A number too large for an int is held at INT_MAX.
        std::pair<int, int> expected;
    } cases[] = {
        {"12,7", {12, 7}},    {"12 , 7", {12, 7}},
        {" 1 2,7 ", {12, 7}}, {",12,,7,", {12, 7}},
        {"0,0", {0, 0}},      {"12", {0, 0}},
        {"1,2,3", {0, 0}},    {"-3,4", {0, 0}},
        {"+3,4", {0, 0}},     {"3a,4", {0, 0}},
        {"3.5,4", {0, 0}},    {"3\\4,5", {0, 0}},
        {"#3,4", {0, 0}},     {"", {0, 0}},
        {",", {0, 0}},        {"99999999999,1", {INT_MAX, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(PairFromText(c.text), c.expected);
    }
    EXPECT_EQ(PairToText({12, 7}), "12,7");
    // Writing keeps a sign that reading refuses, so a pair with a negative number does not survive
    // a round trip.
    EXPECT_EQ(PairToText({-3, 0}), "-3,0");
}

TEST(QSXMLUtilsTest, DecimalsRoundAsFormattedOutputDoes) {
    const struct {
        int digits;
        // 0.125, 0.375 and -2.25 are exact in binary and so are true ties, which go to the even
        // digit: 0.12, 0.38 and -2.2.
        double value;
        const char* text;
    } cases[] = {
        {2, 1.5, "1.50"},
        {0, 72.4, "72"},
        {2, 0.125, "0.12"},
        {2, 0.375, "0.38"},
        {1, -2.25, "-2.2"},
        {3, 0.0, "0.000"},
        {2, 1e20, "100000000000000000000.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleToText(c.digits, c.value), c.text);
    }
    // Formatted output is the reference, whatever the value and the digits.
    const double values[] = {0.005, 2.675, 1.0 / 3.0, -0.0, 1e300, -123456.789, 7.75, 0.5};
    // Decimals such as 2.675 have no exact binary form; the stored value lies just below, so two
    // digits give 2.67 and not 2.68.
    for (double value : values)
        for (int digits : {0, 1, 2, 4, 6}) {
            // The longest text here is 1e300 with six decimals: 301 digits, a point and 6 more,
            // 308 characters.
            char expected[512];
            std::snprintf(expected, sizeof expected, "%.*f", digits, value);
            EXPECT_EQ(DoubleToText(digits, value), expected) << value << " " << digits;
        }
    char longest[1024];
    // A sign, 309 digits, a point and 200 decimals make 511 characters, so a conversion with a
    // small fixed buffer would fail here.
    std::snprintf(longest, sizeof longest, "%.*f", 200, -1.7e308);
    EXPECT_EQ(DoubleToText(200, -1.7e308), longest);
}

TEST(QSXMLUtilsTest, TheDocumentVersionIsTheRootsVersionAttribute) {
    const struct {
        const char* document;
        int expected;
    } cases[] = {
        {R"(<Quillstone Version="4"><Content/></Quillstone>)", 4},
        {R"(<Quillstone Version=" 7"><Content/></Quillstone>)", 7},
        {R"(<Quillstone><Content/></Quillstone>)", -1},
        {R"(<Quillstone Version="five"><Content/></Quillstone>)", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        std::unique_ptr<QSXML> xml = ParsedTree(c.document);
        // Starting below the root shows that the lookup finds the root by itself and then puts the
        // cursor back.
        ASSERT_TRUE(xml->MoveToChild("Content"));
        EXPECT_EQ(GetDocumentVersion(*xml), c.expected);
        EXPECT_EQ(xml->GetName(), "Content");
    }
    // A new tree on which CreateDocument has not been called answers the current version, not the
    // -1 of a root without a number.
    EXPECT_EQ(GetDocumentVersion(*NewTree()), kCurrentDocumentVersion);
    // The version is stored in every document written: it changes only with the format.
    EXPECT_EQ(kCurrentDocumentVersion, 5);
}
