/*
 * Checks the UTF-16 helpers for case, UTF-8 conversion and replacement against literal results.
 * The case and replacement calls change their string in place, while the two conversions return a
 * new one. The tests share no state and need no order.
 */
#include "enginetext/bridge/QSUTF16Text.h"

#include <gtest/gtest.h>

using Mode = QSStringUtils::CaseMode;

namespace {

// ConvertCase16 writes through two pointers, the second one past the last unit. Taking the text by
// value gives it a copy to write to, so the const table entries stay as they are.
std::u16string Converted(Mode mode, std::u16string text) {
    ConvertCase16(mode, text.data(), text.data() + text.size());
    return text;
}

} // namespace

TEST(QSUTF16Text, ConvertsCaseByMode) {
    struct Case {
        const char* name;
        Mode mode;
        std::u16string text;
        std::u16string expected;
    };
    const Case cases[] = {
        {"an apostrophe keeps the word going", Mode::kTitle, u"don't stop", u"Don't Stop"},
        {"title case lowers the rest", Mode::kTitle, u"hELLO wORLD", u"Hello World"},
        {"sentences after a full stop", Mode::kSentence, u"one. two", u"One. Two"},
        {"no sentence end, one capital", Mode::kSentence, u"one two", u"One two"},
        {"after ! and ?", Mode::kSentence, u"a! b? c", u"A! B? C"},
        // Per-unit mapping: ß has no one-unit capital and stays.
        {"upper", Mode::kUpper, u"straße 1", u"STRAßE 1"},
        {"lower", Mode::kLower, u"ÉCOLE", u"école"},
        {"swap leaves digits", Mode::kToggle, u"aB1c", u"Ab1C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Converted(c.mode, c.text), c.expected);
    }
}

TEST(QSUTF16Text, UpperAndLowerCaseTakeARange) {
    std::u16string text = u"abcdef";
    // Without an end the range runs to the end of the text. A given end is exclusive: 3, 3 below
    // is empty and 1, 3 covers units 1 and 2.
    UpperCase16(text, 2);
    EXPECT_EQ(text, u"abCDEF");
    UpperCase16(text = u"abcdef", 3, 3);
    EXPECT_EQ(text, u"abcdef");
    LowerCase16(text = u"ABCDEF", 1, 3);
    EXPECT_EQ(text, u"AbcDEF");
    // Bounds outside the text are clamped: -5 and 99 act as 0 and 3.
    UpperCase16(text = u"abc", -5, 99);
    EXPECT_EQ(text, u"ABC");
}

TEST(QSUTF16Text, ConvertsBetweenUtf8AndUtf16) {
    EXPECT_EQ(ToU16String("a\xC3\xA9\xF0\x9F\x98\x80"), u"a\u00E9\U0001F600");
    EXPECT_EQ(ToUtf8String(u"a\u00E9\U0001F600"), "a\xC3\xA9\xF0\x9F\x98\x80");
    // Malformed input keeps its place as replacement characters instead of vanishing.
    EXPECT_EQ(ToU16String("a\xFF"
                          "b\xE2\x82"),
              u"a\uFFFDb\uFFFD");
    // The expected literal is split because a b right after \xBD would be read as one more hex
    // digit of that escape.
    EXPECT_EQ(ToUtf8String(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a\xEF\xBF\xBD"
                                                                            "b");
    // The explicit length keeps the null inside the string; the conversion stops at it.
    EXPECT_EQ(ToUtf8String(std::u16string(u"ab\0cd", 5)), "ab");
    EXPECT_EQ(ToU16String(""), u"");
}

TEST(QSUTF16Text, ReplacesEveryOccurrence) {
    std::u16string text = u"a\nb\nc\n";
    ReplaceAll16(text, u"\n", u"\r");
    EXPECT_EQ(text, u"a\rb\rc\r");

    // A replacement that holds the search text ends after one pass.
    ReplaceAll16(text = u"aa", u"a", u"aa");
    EXPECT_EQ(text, u"aaaa");
    ReplaceAll16(text = u"abc", u"", u"x");
    EXPECT_EQ(text, u"abc");
    ReplaceAll16(text = u"abc", u"z", u"y");
    EXPECT_EQ(text, u"abc");
}
