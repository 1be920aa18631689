/*
 * Searches and replaces in real engine texts at three levels: a plain search for an offset, a
 * find-next that steps through the matches, and a replace-all that counts them. The caller's range
 * is written as a side effect, and find-next also moves the caller's position. Each level treats
 * an empty pattern in its own way: the plain search answers the start offset, find-next answers
 * false, and replace-all answers 0.
 */
#include "enginetext/search/QSTextSearch.h"

#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <gtest/gtest.h>

#include <string>

using namespace qs::test;

namespace {

class QSTextSearchTest : public EngineTextTest {
protected:
    std::shared_ptr<QSRozavText> Text(const std::string& content) {
        std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText(content, QSRangeSpec(0), false, false);
        return text;
    }
    static std::string Content(QSRozavText& text) { return text.GetText(QSDocumentRangeSpec(), 0); }
};

TEST_F(QSTextSearchTest, FindsUnderTheFindRules) {
    struct Case {
        const char* name;
        // These are std::string and not pointers, because the long case is joined at run time and
        // a pointer into that temporary would dangle.
        std::string text;
        std::string pattern;
        bool matchCase;
        int start;
        int found;
    };
    const std::string longWord(300, 'x');
    // In "egg egg egg" a search from 1 passes over the match at 0 and answers 4. The letter in the
    // low-byte case is U+014F, whose low byte equals that of "O", so a comparison cut to one byte
    // would wrongly match. The long pattern has 301 units, more than one byte can count.
    const Case cases[] = {
        {"lower case finds capitals", "Eggs and BACON.", "bacon", false, 0, 9},
        {"case kept", "Eggs and BACON.", "bacon", true, 0, -1},
        {"from the start offset on", "egg egg egg", "egg", true, 1, 4},
        {"straight apostrophe finds a curly one", "It\xE2\x80\x99s here", "it's", false, 0, 0},
        {"curly quote in the pattern", "say \"hi\"", "\xE2\x80\x9Chi\xE2\x80\x9D", true, 0, 4},
        {"an absent word", "Eggs and bacon.", "toast", false, 0, -1},
        {"a pattern longer than the text", "egg", "eggs", false, 0, -1},
        {"an empty pattern answers the start", "egg", "", false, 2, 2},
        // Offsets count UTF-16 units, whatever the bytes of the pattern.
        {"a letter outside ASCII", "ZOE and Zo\xC3\xAB", "zo\xC3\xAB", false, 0, 8},
        {"no other letter of the same low byte", "Z\xC5\x8F", "ZO", true, 0, -1},
        {"a pattern over 255 units", "ab" + longWord + "cd", longWord + "c", true, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = Text(c.text);
        QSGenericRange<int> range;
        EXPECT_EQ(QSTextSearch::HorspoolFind(c.pattern, text.get(), c.matchCase, range,
                                             text->GetTextLength(), c.start),
                  c.found);
        // The range is set from the start offset to the end of the text in the cases that find
        // nothing too, so it tells nothing about success.
        EXPECT_EQ(range, QSGenericRange<int>(c.start, text->GetTextLength()));
    }
}

TEST_F(QSTextSearchTest, FindNextSkipsPartsOfWordsAndMovesThePosition) {
    const std::shared_ptr<QSRozavText> text = Text("cats cat's cat, (cat)");
    QSGenericRange<int> range;
    int position = 0;
    ASSERT_TRUE(QSTextSearch::FindNextInText("CAT", range, position, text.get(), false, true));
    // The position is left at the end of the match, ready for the next call. "cats" and "cat's"
    // are passed over, and the third word runs from 11 to 14.
    EXPECT_EQ(position, 14);
    ASSERT_TRUE(QSTextSearch::FindNextInText("CAT", range, position, text.get(), false, true));
    EXPECT_EQ(position, 20);
    // Only the closing parenthesis is left after 20, so nothing more is found and there is no wrap
    // to the start.
    EXPECT_FALSE(QSTextSearch::FindNextInText("CAT", range, position, text.get(), false, true));
    position = 0;
    EXPECT_TRUE(QSTextSearch::FindNextInText("cat", range, position, text.get(), true, false));
    // With whole words off, the first three letters of "cats" are a match.
    EXPECT_EQ(position, 3);
    EXPECT_FALSE(QSTextSearch::FindNextInText("", range, position, text.get(), true, false));
    position = 0;
    EXPECT_FALSE(QSTextSearch::FindNextInText("cat", range, position, nullptr, true, false));
}

TEST_F(QSTextSearchTest, ReplacesEveryMatchInItsCase) {
    struct Case {
        const char* name;
        const char* text;
        const char* pattern;
        const char* replacement;
        bool wholeWords;
        const char* result;
        int count;
    };
    // Each match takes its case from the text found there, not from the pattern: "bob" gives
    // ROBERT, Robert and ROBERT in one pass. In the last case each removal shortens the text, so
    // the next "a" moves to the offset just emptied, and all three must still be counted.
    const Case cases[] = {
        {"a longer name in capitals", "BOB sits. Bob stands. BOB\rleaves.", "bob", "robert", true,
         "ROBERT sits. Robert stands. ROBERT\rleaves.", 3},
        {"no possessive under whole words", "Bob's hat. Bob", "Bob", "Al", true, "Bob's hat. Al",
         1},
        {"parts of words without whole words", "Bobby and Bob", "bob", "al", false, "Alby and Al",
         2},
        {"a replacement that holds the pattern", "ann ann", "ann", "anna", true, "anna anna", 2},
        {"a name with a letter outside ASCII", "Zo\xC3\xAB met Zoe and ZO\xC3\x8B.", "zo\xC3\xAB",
         "Chlo\xC3\xAB", true, "Chlo\xC3\xAB met Zoe and CHLO\xC3\x8B.", 2},
        {"a shorter replacement", "aaa", "a", "", false, "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSRozavText> text = Text(c.text);
        // The start of 4 does not limit the search, since matches at 0 are replaced too. It is
        // kept as it is, while the end becomes the length after the replacements: 13 for "Bob's
        // hat. Al", and 0 for the emptied text, which leaves the end below the start.
        QSGenericRange<int> range(4, 0);
        EXPECT_EQ(QSTextSearch::ReplaceAllInText(c.pattern, c.replacement, text.get(), range, true,
                                                 c.wholeWords),
                  c.count);
        EXPECT_EQ(Content(*text), c.result);
        EXPECT_EQ(range, QSGenericRange<int>(4, text->GetTextLength()));
    }
}

TEST_F(QSTextSearchTest, AnEmptyPatternReplacesNothingAndKeepsTheSelection) {
    const std::shared_ptr<QSRozavText> text = Text("Bob and Bob");
    // Selects the second "Bob", so that a selection moved or collapsed by the call would show.
    text->SetSelectionRange(QSRangeSpec(4, 7), false);
    QSGenericRange<int> range(1, 2);
    EXPECT_EQ(QSTextSearch::ReplaceAllInText("", "Al", text.get(), range, true, false), 0);
    EXPECT_EQ(Content(*text), "Bob and Bob");
    EXPECT_EQ(text->GetSelection(), QSGenericRange<int>(4, 7));
    // An empty pattern returns before the range is written, unlike the replacements above, which
    // set its end.
    EXPECT_EQ(range, QSGenericRange<int>(1, 2));
    // A null text counts as no matches and is not an error.
    EXPECT_EQ(QSTextSearch::ReplaceAllInText("Bob", "Al", nullptr, range, true, false), 0);
}

} // namespace
