/*
 * Checks the conversions between the core's text, colour, alignment and style values and their Qt
 * counterparts. Where both directions exist, a value is taken across and back, and the tests pin
 * down what is lost on the way: malformed text, alpha and unknown alignments. Styles go one way,
 * first as single character formats and then as format ranges laid over a text.
 */
#include "text/qt/QKStringBridge.h"
#include "text/qt/QKStyleBridge.h"

#include "text/formats/QSAttributedString.h"
#include "text/formats/QSFontDesc.h"

#include <gtest/gtest.h>

TEST(Bridging, TextRoundTripsAndMalformedBytesBecomeReplacements) {
    EXPECT_EQ(QKToStdString(QKToQString("Straße 😀")), "Straße 😀");
    EXPECT_EQ(QKToQString(""), QString());
    // The explicit length carries the zero byte into the string, and the conversion must not stop
    // at it.
    EXPECT_EQ(QKToQString(std::string("a\0b", 3)).size(), 3);
    // C3 announces a second byte that does not follow, so it alone becomes U+FFFD and the b
    // survives. The literal is split because b is a hex digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(QKToQString("a\xC3"
                          "b"),
              QString::fromUtf8("a\xEF\xBF\xBD"
                                "b"));
    // Half a surrogate pair has no UTF-8 form and comes out as a question mark.
    EXPECT_EQ(QKToStdString(QString(QChar(0xD800))), "?");
}

TEST(Bridging, ColoursCrossOnTheirOwnScaleAndOpaque) {
    QSColor color(65535, 0, 32768);
    // The alpha is set so that its loss shows: the Qt colour is opaque, and the way back yields a
    // colour without it.
    color.SetAlpha(0.5);
    const QColor qt = QKToQColor(color);
    EXPECT_FLOAT_EQ(qt.redF(), 1.0f);
    EXPECT_FLOAT_EQ(qt.greenF(), 0.0f);
    // 32768 / 65535 is about 0.50001, slightly more than half.
    EXPECT_NEAR(qt.blueF(), 0.50001, 1e-5);
    EXPECT_FLOAT_EQ(qt.alphaF(), 1.0f);
    EXPECT_EQ(QKFromQColor(qt), QSColor(65535, 0, 32768));
    // A colour held as HSV must be converted before its red, green and blue are read.
    EXPECT_EQ(QKFromQColor(QColor::fromHsvF(0, 0, 1)), QSColor(65535, 65535, 65535));
    EXPECT_EQ(QKFromQColor(QColor()), QSColor::kInvalid);
}

TEST(Bridging, AlignmentsCrossByTheirTable) {
    struct Case {
        int core;
        Qt::Alignment qt;
        int back;
    } cases[] = {
        {0, Qt::AlignLeft, 0},    {1, Qt::AlignHCenter, 1}, {2, Qt::AlignRight, 2},
        {3, Qt::AlignJustify, 3}, {7, Qt::AlignLeft, 0},    {-1, Qt::AlignLeft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.core);
        EXPECT_EQ(QKToQtAlignment(c.core), c.qt);
        // The way back starts from the Qt value, so 7 and -1, which both became left, return as 0
        // and not as themselves.
        EXPECT_EQ(QKFromQtAlignment(c.qt), c.back);
    }
}

// The underline rows show which bit wins: dotted gives a dotted line, but together with the word
// bit the result is a single line. A style bit is enough for a line even where kUnderline itself
// is missing.
TEST(Bridging, StylesBecomeCharFormatsWhereTheyAreValid) {
    using Underline = QTextCharFormat::UnderlineStyle;
    struct Case {
        uint64_t style;
        Underline underline;
        bool strikeOut;
        bool bold;
    } cases[] = {
        {QSFontSpec::kUnderline, QTextCharFormat::SingleUnderline, false, false},
        {QSFontSpec::kUnderline | QSFontSpec::kWordUnderline, QTextCharFormat::SingleUnderline,
         false, false},
        {QSFontSpec::kUnderline | QSFontSpec::kDottedUnderline, QTextCharFormat::DotLine, false,
         false},
        {QSFontSpec::kDottedUnderline | QSFontSpec::kWordUnderline,
         QTextCharFormat::SingleUnderline, false, false},
        {QSFontSpec::kStrikeout | QSFontSpec::kBold, QTextCharFormat::NoUnderline, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        QSFontDesc format;
        format.SetAllValid(true);
        format.SetStyle(c.style);
        // The conversion sets just those attributes that are marked valid, so the style must be
        // valid by the time it is converted.
        format.SetAllValid(true);
        const QTextCharFormat look = QKToCharFormat(format);
        EXPECT_EQ(look.underlineStyle(), c.underline);
        EXPECT_EQ(look.fontStrikeOut(), c.strikeOut);
        EXPECT_EQ(look.fontWeight() == QFont::Bold, c.bold);
    }
    // Nothing valid, nothing set.
    EXPECT_FALSE(QKToCharFormat(QSFontDesc()).hasProperty(QTextFormat::TextUnderlineStyle));
    EXPECT_FALSE(QKToCharFormat(QSFontDesc()).hasProperty(QTextFormat::FontStrikeOut));
}

TEST(Bridging, AttributedRunsBecomeLayoutFormatsClampedToTheText) {
    QSFontDesc bold;
    bold.SetStyle(QSFontSpec::kBold);
    QSFontDesc struck;
    struck.SetStyle(QSFontSpec::kStrikeout);
    // "Zoë 😀" is six UTF-16 units.
    const QSAttributedString text("Zo\xC3\xAB \xF0\x9F\x98\x80",
                                  {{{0, 2, false}, bold},
                                   {{2, 2, false}, struck},
                                   {{2, 9, false}, struck},
                                   {{-4, 1, false}, bold}});
    // Ranges are start and end, cut to the six units: 2 to 9 becomes start 2, length 4, and -4 to
    // 1 becomes start 0, length 1. The empty range 2 to 2 is dropped, which leaves three of the
    // four, in their given order.
    const QList<QTextLayout::FormatRange> looks = QKToFormatRanges(text);
    ASSERT_EQ(looks.size(), 3);
    EXPECT_EQ(looks[0].start, 0);
    EXPECT_EQ(looks[0].length, 2);
    EXPECT_EQ(looks[0].format.fontWeight(), QFont::Bold);
    EXPECT_EQ(looks[1].start, 2);
    EXPECT_EQ(looks[1].length, 4);
    EXPECT_TRUE(looks[1].format.fontStrikeOut());
    EXPECT_EQ(looks[2].start, 0);
    EXPECT_EQ(looks[2].length, 1);
}
