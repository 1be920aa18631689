/*
 * Checks the specs that widen or move an inner range to a unit of text: paragraph, word, line,
 * character, sentence, or a selection with tidy spacing. Each spec resolves its inner spec first,
 * which is either fixed or the current selection, and then reads the text around the result.
 * Ranges are half-open offsets into a MemoryText, so the end is the offset after the last unit.
 * Most tables pair an inner range with the range expected from it, and SCOPED_TRACE names the
 * failing row.
 */
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include "support/text/MemoryText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using qs::test::MemoryText;
using Range = QSGenericRange<int>;
namespace range = qs::textinterface::range;

namespace {

struct Case {
    const char* name;
    Range inner;
    Range expected;
};

} // namespace

TEST(QSParagraphRangeSpec, WholeParagraphAndItsText) {
    MemoryText text("Hello\rWorld");
    struct Row {
        int caret;
        Range paragraph, paragraphText;
    };
    // The return sits at offset 5, so the first paragraph is 0..6 and its text 0..5. The second
    // paragraph has no return to leave out, so both of its ranges are 6..11. The position specs
    // below must agree with the ends of these ranges.
    const Row rows[] = {{2, {0, 6}, {0, 5}}, {8, {6, 11}, {6, 11}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caret);
        text.Select(row.caret, row.caret);
        EXPECT_EQ(text.GetRange(range::PARAGRAPH), row.paragraph);
        EXPECT_EQ(text.GetRange(range::PARAGRAPH_TEXT), row.paragraphText);
        EXPECT_EQ(text.GetPosition(QSPositionSpec(range::START_OF_PARAGRAPH)), row.paragraph.start);
        EXPECT_EQ(text.GetPosition(QSPositionSpec(range::END_OF_PARAGRAPH)), row.paragraph.end);
        EXPECT_EQ(text.GetPosition(QSPositionSpec(range::START_OF_PARAGRAPH_TEXT)),
                  row.paragraphText.start);
        EXPECT_EQ(text.GetPosition(QSPositionSpec(range::END_OF_PARAGRAPH_TEXT)),
                  row.paragraphText.end);
    }
}

TEST(QSParagraphRangeSpec, LastParagraphLosesOnlyAReturn) {
    MemoryText text("Hi\r");
    // Mode 1 asks for the paragraph without its return. The return at offset 2 is left out, and
    // the letters before it stay.
    EXPECT_EQ(text.GetRange(QSParagraphRangeSpec(1, QSRangeSpec(1))), Range(0, 2));
    // The empty paragraph after a final return stays empty.
    EXPECT_EQ(text.GetRange(QSParagraphRangeSpec(1, QSRangeSpec(3))), Range(3, 3));
    MemoryText empty;
    EXPECT_EQ(empty.GetRange(QSParagraphRangeSpec(1, QSRangeSpec(0))), Range(0, 0));
}

TEST(QSWordRangeSpec, OnlyInsideWidensACaretStrictlyInside) {
    MemoryText text("one two three");
    struct Row {
        const char* name;
        Range inner;
        bool onlyInside;
        Range expected;
    };
    // The words lie at 0..3, 4..7 and 8..13. With only-inside set, a caret on either edge of a
    // word stays a caret, while a caret between its letters widens. A range that isn't empty
    // widens even from an edge, and only its start picks the word: 5..9 reaches into "three" but
    // still gives 4..7.
    const Row rows[] = {
        {"caret at the first offset stays", {4, 4}, true, {4, 4}},
        {"caret at the end stays", {7, 7}, true, {7, 7}},
        {"caret inside widens", {5, 5}, true, {4, 7}},
        {"range widens to the word at its start", {5, 9}, true, {4, 7}},
        {"range at a word's start widens too", {4, 5}, true, {4, 7}},
        {"without only-inside a caret widens", {4, 4}, false, {4, 7}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text.GetRange(QSWordRangeSpec(QSRangeSpec(row.inner), row.onlyInside)),
                  row.expected);
    }
}

TEST(QSLineRangeSpec, LinesWithoutTheirBreak) {
    // The return is at offset 2 and the line feed at 5, so the lines without their breaks are
    // 0..2, 3..5 and 6..8. Offset 8 is the end of the text and has no unit of its own.
    MemoryText text("ab\rcd\nef");
    const Case cases[] = {
        {"line ending in a return", {1, 1}, {0, 2}},
        {"line ending in a line feed", {3, 3}, {3, 5}},
        {"last line", {7, 7}, {6, 8}},
        {"caret at the document end uses the last unit's line", {8, 8}, {6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.GetRange(QSLineRangeSpec(QSRangeSpec(c.inner))), c.expected);
    }

    // After a final return the end of the text is an empty line of its own, so offset 3 doesn't
    // fall back to the line "ab".
    MemoryText trailing("ab\r");
    EXPECT_EQ(trailing.GetRange(QSLineRangeSpec(QSRangeSpec(3))), Range(3, 3));

    MemoryText wrapped("abcdefgh");
    wrapped.SetWrapWidth(4);
    EXPECT_EQ(wrapped.GetRange(QSLineRangeSpec(QSRangeSpec(5))), Range(4, 8));
    EXPECT_EQ(wrapped.GetRange(QSLineRangeSpec(QSRangeSpec(1, 6))), Range(0, 4));
}

TEST(QSCharacterRangeSpec, OneUnitAtTheStart) {
    MemoryText text("abcd");
    text.Select(2, 3, true);
    // The end is the start plus one, with no check against the text's length: offset 4 is the end
    // of "abcd" and still gives 4..5.
    EXPECT_EQ(text.GetRange(QSCharacterRangeSpec(QSRangeSpec(4))), Range(4, 5, false));
    EXPECT_EQ(text.GetRange(QSCharacterRangeSpec(QSRangeSpec(1, 3))), Range(1, 2));
    // The default inner spec is the selection 2..3, whose flag is true; the result's flag is
    // false.
    EXPECT_EQ(text.GetRange(QSCharacterRangeSpec()), Range(2, 3, false));
    // The invalid range stays at the largest offset instead of overflowing.
    EXPECT_EQ(text.GetRange(QSCharacterRangeSpec(QSRangeSpec())), Range(2147483647, 2147483647));
}

TEST(QSSentenceRangeSpec, SentenceAroundTheCaret) {
    // The sentences lie at 0..5, 5..10, 10..16, 17..29 and 29..34, with the return at 16 in none
    // of them. A space after a terminator belongs to the sentence before it. A caret at offset 5
    // touches two sentences and gets both, 0..10, while a caret at 0 has nothing before it and
    // gets 0..5.
    MemoryText text("One. Two. Three.\rSo it goes! Next?");
    const Case cases[] = {
        {"inside Two, the space after it included", {7, 7}, {5, 10}},
        {"at the first sentence", {0, 0}, {0, 5}},
        {"at the first letter of a sentence", {5, 5}, {0, 10}},
        {"last sentence of a paragraph leaves out the return", {12, 12}, {10, 16}},
        {"range uses its start", {6, 14}, {5, 10}},
        {"last paragraph", {20, 20}, {17, 29}},
        {"last sentence of the text", {31, 31}, {29, 34}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(text.GetRange(QSSentenceRangeSpec(QSRangeSpec(c.inner))), c.expected);
    }
    text.Select(7, 7);
    EXPECT_EQ(text.GetRange(range::SENTENCE), Range(5, 10));
}

TEST(QSSentenceRangeSpec, TerminatorsWithoutSpacesOrAtTheEnd) {
    // "..." never starts a new sentence without a space behind it.
    MemoryText ellipsis("Wait...what? Yes");
    // The dots at 4 to 6 have a letter right behind them, so the sentence runs on through the
    // question mark at 11 and the space at 12, which gives 0..13.
    EXPECT_EQ(ellipsis.GetRange(QSSentenceRangeSpec(QSRangeSpec(8))), Range(0, 13));
    // Spaces up to the return go with the sentence; up to the end of the text they do
    // not.
    MemoryText spacesThenReturn("Done.   \rx");
    EXPECT_EQ(spacesThenReturn.GetRange(QSSentenceRangeSpec(QSRangeSpec(1))), Range(0, 8));
    MemoryText spacesAtTheEnd("Done.   ");
    EXPECT_EQ(spacesAtTheEnd.GetRange(QSSentenceRangeSpec(QSRangeSpec(1))), Range(0, 5));
    // With no terminator on either side, the sentence is the whole text, 18 units long.
    MemoryText none("no terminator here");
    EXPECT_EQ(none.GetRange(QSSentenceRangeSpec(QSRangeSpec(3))), Range(0, 18));
}

TEST(QSSmartExtendRangeSpec, TidySpacing) {
    struct Row {
        const char* name;
        const char* text;
        Range inner;
        bool includeReturn;
        Range expected;
    };
    // The rows follow what stands on each side of the inner range. In "a bad day" the range 2..5
    // has a space on both sides and takes just the one after it, so cutting the word leaves a
    // single space. In "a bad day." a full stop follows 6..9, so the space before goes instead. A
    // letter or bracket in front means nothing is taken. The return is added only when asked for
    // and when the range covers whole paragraph texts, as 0..7 does over "one" and "two".
    const Row rows[] = {
        {"word takes the space after it", "a bad day", {2, 5}, false, {2, 6}},
        {"before punctuation takes the space before", "a bad day.", {6, 9}, false, {5, 9}},
        {"after a tab takes the tab", "a\tbad", {2, 5}, false, {1, 5}},
        {"inside a word stays", "abad day", {1, 4}, false, {1, 4}},
        {"after punctuation, nothing to take", "(bad) x", {1, 4}, false, {1, 4}},
        {"at the text start takes the space after", "bad day", {0, 3}, false, {0, 4}},
        {"at the text start before punctuation stays", "bad, day", {0, 3}, false, {0, 3}},
        {"paragraph text takes its return", "first\rsecond", {0, 5}, true, {0, 6}},
        {"paragraph text without include-return", "first\rsecond", {0, 5}, false, {0, 5}},
        {"last paragraph has no return to take", "first\rsecond", {6, 12}, true, {6, 12}},
        {"several whole paragraphs", "one\rtwo\rthree", {0, 7}, true, {0, 8}},
        {"whole document unchanged", "a bad day", {0, 9}, true, {0, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MemoryText text(row.text);
        const QSSmartExtendRangeSpec spec(QSRangeSpec(row.inner), row.includeReturn);
        EXPECT_EQ(text.GetRange(spec), row.expected);
    }
}

TEST(QSSmartExtendRangeSpec, KeepsTheSelectionFlag) {
    MemoryText text("a bad day");
    text.Select(2, 5, true);
    // Widening passes the inner range's flag on, unlike the character spec above, which clears it.
    // The default arguments give the same result as the selection without include-return.
    EXPECT_EQ(text.GetRange(QSSmartExtendRangeSpec()), Range(2, 6, true));
    EXPECT_EQ(text.GetRange(QSSmartExtendRangeSpec(range::SELECTION, false)), Range(2, 6, true));
}

TEST(QSTextUnitRangeSpecs, ClonesKeepModeAndFlags) {
    MemoryText text("one two\rthree");
    text.Select(5, 5);
    // These specs are chosen so that a lost setting would change the result. Without its mode, the
    // paragraph would be 0..8 instead of 0..7. Without only-inside, the caret at 4 would widen to
    // 4..7. Without include-return, 0..7 would not grow to 0..8.
    const QSParagraphRangeSpec paragraphText(1, range::SELECTION);
    const QSWordRangeSpec onlyInside(QSRangeSpec(4), true);
    const QSSmartExtendRangeSpec withReturn(QSRangeSpec(0, 7), true);
    const QSRangeSpec* specs[] = {&paragraphText, &onlyInside, &withReturn, &range::SENTENCE};
    for (const QSRangeSpec* spec : specs) {
        SCOPED_TRACE(typeid(*spec).name());
        const std::unique_ptr<QSRangeSpec> clone = spec->Clone();
        // Comparing the dynamic types catches a clone made as the base class, which could still
        // resolve to an equal range by chance.
        EXPECT_EQ(typeid(*clone), typeid(*spec));
        EXPECT_EQ(text.GetRange(*clone), text.GetRange(*spec));
    }
    EXPECT_EQ(text.GetRange(withReturn), Range(0, 8));
}
