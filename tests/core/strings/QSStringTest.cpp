#include "core/strings/QSString.h"

#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

TEST(QSString, ConstructorsCopyTheirBytes) {
    struct Case {
        const char* name;
        QSString value;
        std::string expected;
    };
    const unsigned char pascal[] = {3, 'a', 'b', 'c', 'z'};
    const Case cases[] = {
        {"default", QSString(), ""},
        {"C string", QSString("héllo"), "héllo"},
        {"null C string", QSString(static_cast<const char*>(nullptr)), ""},
        {"counted bytes keep a NUL", QSString("a\0b", 3), std::string("a\0b", 3)},
        {"null with a count", QSString(nullptr, 4), ""},
        {"repeated character", QSString('x', 3), "xxx"},
        {"no repetitions", QSString('x', 0), ""},
        {"decimal", QSString(-1), "-1"},
        {"hex 255", QSString(255, true), "FF"},
        {"hex -1 is the 32-bit pattern", QSString(-1, true), "FFFFFFFF"},
        {"unsigned", QSString(4000000000u), "4000000000"},
        {"unsigned hex", QSString(3735928559u, true), "DEADBEEF"},
        {"length-prefixed", QSString(pascal), "abc"},
        {"null length-prefixed", QSString(static_cast<const unsigned char*>(nullptr)), ""},
        {"std::string", QSString(std::string("std")), "std"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::string(c.value.Data(), c.value.GetLength()), c.expected);
        EXPECT_EQ(c.value.Data(), c.value.CStr());
        EXPECT_EQ(c.value.IsEmpty(), c.expected.empty());
    }
}

TEST(QSString, NegativeCountsAreLengthErrors) {
    EXPECT_THROW(QSString("abc", -1), std::length_error);
    EXPECT_THROW(QSString('x', -2), std::length_error);
}

TEST(QSString, CopiesAreIndependent) {
    QSString original("abc");
    QSString copy = original;
    *copy[0] = 'X';
    EXPECT_STREQ(original.CStr(), "abc");
    EXPECT_STREQ(copy.CStr(), "Xbc");
}

TEST(QSString, IndexingOutsideTheStringAsserts) {
    const QSString text("abc");
    EXPECT_EQ(*text[2], 'c');
    EXPECT_EQ(*text[3], '\0');
    EXPECT_THROW(text[4], QSAssert);
    EXPECT_THROW(text[-1], QSAssert);
}

TEST(QSString, ToInt) {
    struct Case {
        const char* text;
        int expected;
    };
    const Case cases[] = {
        {"42abc", 42},
        {"abc", -1},
        {"", -1},
        {"  -17", -17},
        {"+8", 8},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(QSString(c.text).ToInt(), c.expected);
    }
}

TEST(QSString, PascalStringsHoldAtMost255Bytes) {
    const QSString longText(std::string(300, 'q'));
    const QSPascalString pascal = longText.ToPascalString();
    EXPECT_EQ(pascal.GetLength(), 255);
    EXPECT_EQ(QSString(pascal.Get()), QSString(std::string(255, 'q')));

    unsigned char destination[256];
    QSString::CopyPascalString(destination, QSString("hi").ToPascalString().Get());
    EXPECT_EQ(destination[0], 2);
    EXPECT_EQ(QSString(destination), QSString("hi"));

    QSPascalString copy = pascal;
    EXPECT_EQ(QSString(copy.Get()).GetLength(), 255);
}

TEST(QSString, AppendAndReserve) {
    QSString text("ab");
    text.Reserve(100);
    text.Reserve(-5);
    text += QSString("cd");
    EXPECT_EQ(text, QSString("abcd"));
}

TEST(QSString, CaseInsensitiveComparisonFoldsCase) {
    EXPECT_TRUE(QSString("Straße").EqualsNoCase(QSString("STRASSE")));
    EXPECT_EQ(QSString("apple").CompareNoCase(QSString("Banana")), -1);
    EXPECT_EQ(QSString("b").CompareNoCase(QSString("A")), 1);
    EXPECT_FALSE(QSString("abc").EqualsNoCase(QSString("abd")));
}

TEST(QSString, RangeEditsClampToTheString) {
    struct Case {
        const char* name;
        int from;
        int to;
        const char* substring;
        const char* erased;
    };
    const Case cases[] = {
        {"to the end", 2, -1, "cdef", "ab"},          {"middle", 1, 3, "bc", "adef"},
        {"empty range", 3, 3, "", "abcdef"},          {"end before start", 4, 2, "", "abcdef"},
        {"negative start", -5, 2, "ab", "cdef"},      {"past the end", 4, 99, "ef", "abcd"},
        {"start past the end", 99, -1, "", "abcdef"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSString text("abcdef");
        EXPECT_EQ(text.Substring(c.from, c.to), QSString(c.substring));
        QSString erased = text;
        erased.Erase(c.from, c.to);
        EXPECT_EQ(erased, QSString(c.erased));
    }
}

TEST(QSString, InsertAndReplace) {
    QSString text("abef");
    text.Insert(QSString("cd"), 2);
    EXPECT_EQ(text, QSString("abcdef"));
    text.Insert(QSString("!"), 100);
    EXPECT_EQ(text, QSString("abcdef!"));
    text.Replace(QSString("XY"), 1, 5);
    EXPECT_EQ(text, QSString("aXYf!"));
    text.Replace(QSString(""), 3, -1);
    EXPECT_EQ(text, QSString("aXY"));
}

TEST(QSString, FindAndReverseFind) {
    const QSString text("abcdef");
    EXPECT_EQ(text.Find(QSString(""), 3), 3);
    EXPECT_EQ(QSString("abc").Find(QSString("x"), 10), -1);
    EXPECT_EQ(QSString("abc").Find(QSString(""), 10), -1);
    EXPECT_EQ(text.Find(QSString("cd"), 0), 2);
    EXPECT_EQ(text.Find(QSString("cd"), 3), -1);
    EXPECT_EQ(text.Find(QSString("ab"), -4), 0);
    EXPECT_EQ(QSString("abc").ReverseFind(QSString("")), 3);
    EXPECT_EQ(QSString("abab").ReverseFind(QSString("ab")), 2);
    EXPECT_EQ(QSString("abab").ReverseFind(QSString("x")), -1);
}

TEST(QSString, AsciiCaseChanges) {
    struct Case {
        const char* name;
        const char* text;
        void (QSString::*change)(int, int);
        int from;
        int to;
        const char* expected;
    };
    const Case cases[] = {
        {"title", "hELLO wORLD. it's", &QSString::ToTitleCase, 0, -1, "Hello World. It's"},
        {"title after digits", "3rd x-ray", &QSString::ToTitleCase, 0, -1, "3rd X-Ray"},
        {"title starts the range a word", "abcdef", &QSString::ToTitleCase, 3, -1, "abcDef"},
        {"upper leaves non-ASCII", "é and ß", &QSString::ToUpperCase, 0, -1, "é AND ß"},
        {"upper range", "abcdef", &QSString::ToUpperCase, 2, 4, "abCDef"},
        {"lower", "ÉCOLE", &QSString::ToLowerCase, 0, -1, "École"},
        {"range past the end", "abc", &QSString::ToUpperCase, 1, 50, "aBC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSString text(c.text);
        (text.*c.change)(c.from, c.to);
        EXPECT_EQ(text, QSString(c.expected));
    }
}

TEST(QSString, TrimWhitespace) {
    QSString text("\t\r  x ");
    text.TrimLeadingWhitespace();
    EXPECT_EQ(text, QSString("x "));
    text.TrimTrailingWhitespace();
    EXPECT_EQ(text, QSString("x"));

    QSString spaces("   ");
    spaces.TrimTrailingWhitespace();
    EXPECT_TRUE(spaces.IsEmpty());
    QSString newline("\nx\n");
    newline.TrimLeadingWhitespace();
    EXPECT_EQ(newline, QSString("\nx\n"));
}

TEST(QSString, QuotesGoThroughTheUnicodeUtilities) {
    QSString text("\"Hi\" it's");
    text.SmartenQuotes();
    EXPECT_EQ(text, QSString("\u201CHi\u201D it\u2019s"));
    text.StraightenQuotes();
    EXPECT_EQ(text, QSString("\"Hi\" it's"));
}

TEST(QSString, FormatKeepsThePreviousTextWhenNothingIsProduced) {
    QSString text("previous");
    text.Format("%s", "");
    EXPECT_EQ(text, QSString("previous"));
    text.Format("%d-%s", 7, "x");
    EXPECT_EQ(text, QSString("7-x"));
    text.Format("%s", std::string(1500, 'a').c_str());
    EXPECT_EQ(text.GetLength(), 999);
    text.Format(nullptr);
    EXPECT_EQ(text.GetLength(), 999);
}

TEST(QSString, GetWordRange) {
    struct Case {
        const char* text;
        int position;
        bool dotsInWord;
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {"one two.three", 5, false, {4, 7}},
        {"one two.three", 5, true, {4, 13}},
        {"one two.three", 0, false, {0, 3}},
        {"one two.three", 13, false, {8, 13}},
        {"one two.three", 99, false, {8, 13}},
        {"one two.three", -3, false, {0, 3}},
        {"   ", 1, false, {3, 3}},
        {"", 0, false, {0, 0}},
        {"(hi) there", 2, false, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.position));
        EXPECT_EQ(QSString(c.text).GetWordRange(c.position, c.dotsInWord), c.expected);
    }
}

TEST(QSStdString, DerivedStringsDeleteThroughIt) {
    struct Tagged : qs::string {
        explicit Tagged(bool& destroyed) : qs::string("tagged"), mDestroyed(destroyed) {}
        ~Tagged() override { mDestroyed = true; }
        bool& mDestroyed;
    };
    bool destroyed = false;
    std::unique_ptr<qs::string> base = std::make_unique<Tagged>(destroyed);
    EXPECT_EQ(*base, "tagged");
    base.reset();
    EXPECT_TRUE(destroyed);
    EXPECT_TRUE(qs::string(nullptr).empty());
    EXPECT_TRUE(qs::string().empty());
}
