/*
 * Searches a text of UTF-16 units for a pattern of bytes, forward from a start offset or backward
 * from it. Forward, a match may begin at the start; backward, it must end at or before it. The
 * answer is the match's offset or -1, and an empty pattern answers the start itself. Straight and
 * curly quotes match each other in the tested pairs. The Search helper builds a fresh text and
 * searcher for each call.
 */
#include "enginetext/text/QSRozavSearcher.h"

#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

class QSRozavSearcherTest : public EngineTextTest {
protected:
    // The offset the search answers in a text of the units.
    int32_t Search(const std::u16string& units, std::string pattern, int32_t start,
                   bool caseSensitive, int direction) {
        const std::shared_ptr<QSRozavText> text = NewText();
        text->InsertText16(units, range::DOCUMENT, false, false);
        QSRozavSearcher searcher(text.get(), start);
        // Find may change the pattern it is given; Search takes its own copy, so the case table
        // stays as written.
        return searcher.Find(pattern, caseSensitive, direction);
    }
};

constexpr int kForward = 0;
constexpr int kBackward = QSRozavSearcher::kBackward;

TEST_F(QSRozavSearcherTest, FindsTheFirstMatchForwardAndTheLastBeforeTheStartBackward) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string pattern;
        int32_t start;
        bool caseSensitive;
        int direction;
        int32_t expected;
    };
    // In "abab ab" with start 5, the match at 5 begins too late and the one at 2 ends at 4, so 2
    // is the answer. In "abab" with start 1, even the match at 0 ends at 2, past the start, which
    // gives -1.
    const Case cases[] = {
        {"empty pattern forward", u"abc", "", 2, true, kForward, 2},
        {"empty pattern backward", u"abc", "", 2, true, kBackward, 2},
        {"a window past the end", u"abcd", "cd", 3, true, kForward, -1},
        {"ignoring case", u"xAbC", "abc", 0, false, kForward, 1},
        {"minding case", u"xAbC", "abc", 0, true, kForward, -1},
        {"a skip past a repeated byte", u"abcabdabd", "abd", 0, true, kForward, 3},
        {"from an offset", u"ab ab ab", "ab", 1, true, kForward, 3},
        {"not found", u"abcdef", "xyz", 0, true, kForward, -1},
        {"a curly quote in the pattern", u"it's", "t\x91s", 0, true, kForward, 1},
        {"a curly quote in the text", u"say \u0094hi\"", "\"hi\"", 0, true, kForward, 4},
        {"a curly apostrophe forward", u"y\u0092x", "'x", 0, true, kForward, 1},
        {"a curly apostrophe backward", u"y\u0092x", "'x", 3, true, kBackward, 1},
        {"the last match wholly before the start", u"abab ab", "ab", 5, true, kBackward, 2},
        {"backward ignoring case", u"AB ab", "ab", 5, false, kBackward, 3},
        {"backward not found", u"abab", "ab", 1, true, kBackward, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Search(c.text, c.pattern, c.start, c.caseSensitive, c.direction), c.expected)
            << c.name;
}

TEST_F(QSRozavSearcherTest, IgnoringCaseUpperCasesTheCallersPattern) {
    const std::shared_ptr<QSRozavText> text = NewText();
    text->InsertText16(u"Abc", range::DOCUMENT, false, false);
    QSRozavSearcher searcher(text.get(), 0);
    std::string pattern = "bc";
    EXPECT_EQ(searcher.Find(pattern, false, kForward), 1);
    // The change stays in the caller's string, so a caller that needs its pattern again must keep
    // a copy.
    EXPECT_EQ(pattern, "BC");
}

TEST_F(QSRozavSearcherTest, AUnitBeyondEightBitsMatchesNoPatternByte) {
    // U+0141 has the low byte of "A".
    EXPECT_EQ(Search(u"\u0141", "A", 0, true, kForward), -1);
    EXPECT_EQ(Search(u"\u0141", "A", 1, true, kBackward), -1);
    EXPECT_EQ(Search(u"\u0141bA", "A", 0, false, kForward), 2);
    EXPECT_EQ(Search(u"x\u0122y", "\"y", 0, true, kForward), -1);
}

TEST_F(QSRozavSearcherTest, PatternsLongerThanTwoHundredFiftyFiveBytesSkipSafely) {
    // Skips of absent bytes and of the pattern's first byte lie beyond what one byte holds.
    std::string pattern(299, 'a');
    pattern += 'b';
    std::u16string text(150, u'x');
    text += std::u16string(299, u'a');
    text += u'b';
    text += u"tail";
    // The pattern is now 'c', 298 times 'a' and 'b', 300 bytes long. Its 'c' lies 299 bytes before
    // the last byte, more than 255, and the text gets the same change at 150 to keep the match
    // there.
    pattern[0] = 'c';
    text[150] = u'c';
    EXPECT_EQ(Search(text, pattern, 0, true, kForward), 150);
    EXPECT_EQ(Search(text, pattern, int32_t(text.size()), true, kBackward), 150);
    std::u16string without(700, u'a');
    EXPECT_EQ(Search(without, pattern, 0, true, kForward), -1);
}
