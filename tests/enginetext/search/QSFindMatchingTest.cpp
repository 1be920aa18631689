/*
 * Checks the matching rules on plain strings, without a document or fixture: how units are folded
 * before they are compared, where a whole word ends, and how a replacement takes on the case of
 * the text it replaces. Input is UTF-8, while offsets and lengths count UTF-16 units.
 */
#include "enginetext/search/QSFindMatching.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QSFindMatchingTest, FoldsCurlyQuotesAndCaseUnitByUnit) {
    // Curly quotes become straight ones whatever the flag says. The flag decides about case alone:
    // true keeps it, false folds letters to capitals, also outside ASCII.
    EXPECT_EQ(QSFindMatching::Fold(0x2019, true), 0x0027);
    EXPECT_EQ(QSFindMatching::Fold(0x2018, false), 0x0027);
    EXPECT_EQ(QSFindMatching::Fold(0x201C, true), 0x0022);
    EXPECT_EQ(QSFindMatching::Fold(0x201D, false), 0x0022);
    EXPECT_EQ(QSFindMatching::Fold(u'a', true), u'a');
    EXPECT_EQ(QSFindMatching::Fold(u'a', false), u'A');
    EXPECT_EQ(QSFindMatching::Fold(u'\u00EB', false), u'\u00CB');
    // Upper-cased unit by unit, the pattern keeps the length of the text it matches.
    EXPECT_EQ(QSFindMatching::FoldPattern("stra\xC3\x9F"
                                          "e",
                                          false)
                  .size(),
              6u);
    EXPECT_EQ(QSFindMatching::FoldPattern("\xE2\x80\x9Cit\xE2\x80\x99s\xE2\x80\x9D", true),
              QSStringUtils::ToUTF16("\"it's\""));
}

// Apostrophes, straight or curly, and digits count as part of a word, so "cat" in "cat's" or
// "cat9" is not whole.
TEST(QSFindMatchingTest, WholeWordsEndAtSpacesPunctuationAndCurlyDoubleQuotes) {
    struct Case {
        const char* name;
        const char* text;
        int start;
        bool whole;
    };
    // "cat" at the given offset of each text.
    const Case cases[] = {
        {"alone", "cat", 0, true},
        {"inside a longer word", "cats", 0, false},
        {"at the end of a word", "bobcat", 3, false},
        {"before a full stop", "a cat.", 2, true},
        {"between parentheses", "(cat)", 1, true},
        {"before an apostrophe", "cat's", 0, false},
        {"before a curly apostrophe", "cat\xE2\x80\x99s", 0, false},
        {"after a curly double quote",
         "\xE2\x80\x9C"
         "cat\xE2\x80\x9D",
         1, true},
        {"before a digit", "cat9", 0, false},
        {"after a tab", "\tcat", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offsets hold for the converted text: a curly quote is three bytes in UTF-8 but one
        // unit here, which puts "cat" at 1.
        const QSStringUtils::UTF16String text = QSStringUtils::ToUTF16(c.text);
        // The checked at() throws outside the text, so a look before the start or past the end
        // fails the test. The "alone" case touches both edges.
        const auto charAt = [&text](int offset) { return text.at(static_cast<size_t>(offset)); };
        const QSGenericRange<int> range(c.start, c.start + 3);
        EXPECT_EQ(QSFindMatching::IsWholeWord(charAt, static_cast<int>(text.size()), true, range),
                  c.whole);
        // With the whole-word flag off, each of these ranges passes, even the one inside "bobcat".
        EXPECT_TRUE(
            QSFindMatching::IsWholeWord(charAt, static_cast<int>(text.size()), false, range));
    }
}

TEST(QSFindMatchingTest, ReplacementTakesTheCaseOfTheFoundText) {
    struct Case {
        const char* found;
        const char* replacement;
        bool capitaliseFirst;
        const char* result;
    };
    // A found text all in capitals makes the whole replacement capitals, and a single "B" is
    // enough for that. A capital first letter carries over if the flag allows it. Lower case
    // changes nothing, so "Robert" and "BOB" stay as given. An empty replacement has no first
    // letter and stays empty.
    const Case cases[] = {
        {"BOB", "robert", true, "ROBERT"},
        {"Bob", "robert", true, "Robert"},
        {"Bob", "robert", false, "robert"},
        {"bob", "Robert", true, "Robert"},
        {"bob", "BOB", true, "BOB"},
        {"B", "xy", true, "XY"},
        // Digits count as capitals.
        {"42", "ab", true, "AB"},
        {"Zo\xC3\xAB", "zoey", true, "Zoey"},
        {"ZO\xC3\x8B", "zoey", true, "ZOEY"},
        {"Bob", "", true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.found) + " -> " + c.replacement);
        EXPECT_EQ(QSFindMatching::MatchReplacementCase(c.found, c.replacement, c.capitaliseFirst),
                  c.result);
    }
}

} // namespace
