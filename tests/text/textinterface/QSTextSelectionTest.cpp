/*
 * Checks the selection object built over a text interface, either from its current selection or
 * from a given range. The object keeps a pointer to the text and a public range, and its questions
 * about paragraphs, breaks and text ends are answered from both. Since the range may be changed
 * from outside, the answers have to follow it as it stands when asked.
 */
#include "text/textinterface/QSTextSelection.h"

#include "support/text/MemoryTextInterface.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

using qs::test::MemoryTextInterface;

TEST(QSTextSelection, TakesTheSelectionWithItsFlagOrAGivenRangeWithout) {
    MemoryTextInterface text("one\rtwo\r");
    text.Select(1, 6, true);
    const QSTextSelection selection(text);
    EXPECT_EQ(selection.mRange.start, 1);
    EXPECT_EQ(selection.mRange.end, 6);
    EXPECT_TRUE(selection.mRange.flag);
    EXPECT_EQ(selection.GetLength(), 5);
    EXPECT_EQ(selection.mText, &text);

    // The given range carries a true flag, yet the selection ends up with false: the flag survives
    // only when the live selection is taken.
    const QSTextSelection fixed(text, QSRangeSpec(QSGenericRange<int>{2, 3, true}));
    EXPECT_EQ(fixed.mRange.start, 2);
    EXPECT_EQ(fixed.mRange.end, 3);
    EXPECT_FALSE(fixed.mRange.flag);
}

TEST(QSTextSelection, ParagraphsOfItsEnds) {
    MemoryTextInterface text("one\rtwo\rthree");
    // The breaks sit at 3 and 7, so the paragraphs are 0-4, 4-8 and 8-13, with each break counted
    // in the paragraph it ends. Position 2 falls in the first and 9 in the last.
    const QSTextSelection selection(text, QSRangeSpec(2, 9));
    EXPECT_EQ(selection.GetStartParagraphRange().start, 0);
    EXPECT_EQ(selection.GetStartParagraphRange().end, 4);
    EXPECT_EQ(selection.GetEndParagraphRange().start, 8);
    EXPECT_EQ(selection.GetEndParagraphRange().end, 13);
    EXPECT_TRUE(selection.EndsInLastParagraph());
    EXPECT_FALSE(selection.StartsAtTextStart());
}

TEST(QSTextSelection, EndsOfTheText) {
    // A text of 100 units whose last paragraph starts at 90.
    MemoryTextInterface text(std::string(89, 'a') + "\r" + std::string(10, 'b'));
    struct Case {
        int start;
        int end;
        bool atTextStart;
        bool atTextEnd;
        bool inLastParagraph;
    };
    const Case cases[] = {
        {0, 100, true, true, true},
        {92, 95, false, false, true},
        {10, 20, false, false, false},
        {0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "-" << c.end);
        const QSTextSelection selection(text, QSRangeSpec(c.start, c.end));
        EXPECT_EQ(selection.StartsAtTextStart(), c.atTextStart);
        EXPECT_EQ(selection.EndsAtTextEnd(), c.atTextEnd);
        EXPECT_EQ(selection.EndsInLastParagraph(), c.inLastParagraph);
    }
}

TEST(QSTextSelection, ParagraphBreaksAtItsEnds) {
    MemoryTextInterface text("ab\rcd\r");
    struct Case {
        const char* name;
        int start;
        int end;
        bool startsWithBreak;
        bool endsWithBreak;
    };
    // The breaks are at 2 and 5. The start is judged by the unit at it and the end by the unit
    // before it, so 2-3 has a break at both ends and 3-6 only at its end. A caret or a reversed
    // range holds no units and answers false twice, even with a break beside it.
    const Case cases[] = {
        {"a caret on a break", 2, 2, false, false},
        {"one break alone", 2, 3, true, true},
        {"a paragraph with its break", 3, 6, false, true},
        {"from a break into text", 2, 4, true, false},
        {"reversed range", 3, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSTextSelection selection(text, QSRangeSpec(c.start, c.end));
        EXPECT_EQ(selection.StartsWithParagraphBreak(), c.startsWithBreak);
        EXPECT_EQ(selection.EndsWithParagraphBreak(), c.endsWithBreak);
    }
}

TEST(QSTextSelection, CallersMayMoveTheRangeAndAskAgain) {
    MemoryTextInterface text("ab\rcd");
    QSTextSelection selection(text, QSRangeSpec(0, 1));
    EXPECT_FALSE(selection.EndsWithParagraphBreak());
    // The end moves from 1 to just past the break at 2, so an answer remembered from construction
    // would be wrong here.
    selection.mRange.end = 3;
    EXPECT_TRUE(selection.EndsWithParagraphBreak());
    EXPECT_EQ(selection.GetLength(), 3);
}
