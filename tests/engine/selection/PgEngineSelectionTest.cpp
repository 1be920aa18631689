/*
 * Tests the selection of a record: how its pairs become ranges in text order, and how the caret
 * moves and extends. PgEngineSetSelection replaces the selection unless a flag adds to it or
 * extends it, and the helpers read the outcome back through the engine's own calls. Expected
 * offsets follow from the text that each test inserts first. Styles come in where they depend on
 * the selection or hide part of the text.
 */
#include "engine/selection/PgEngineSelection.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/EngineTestRecord.h"

#include <cstring>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<int64_t, int64_t>>;

class PgEngineSelectionTest : public EngineTestRecord {
protected:
    // The engine answers with a null list when there is no range, which becomes an empty vector
    // here. Otherwise the list belongs to the caller, and the inner scope ends its lock before it
    // is disposed of.
    Ranges SelectionRanges(bool paragraphs, bool trim) {
        return Locked([&](rozav_rec* rec) {
            Ranges ranges;
            mem_reference list = PgEngineGetSelectionRanges(rec, nullptr, paragraphs, trim);
            if (!list)
                return ranges;
            {
                PgEngineLocked<select_pair> pairs(list);
                for (int64_t i = 0; i < pairs.Count(); ++i)
                    ranges.emplace_back(pairs[i].begin, pairs[i].end);
            }
            PgEngineDisposeMemory(list);
            return ranges;
        });
    }

    // Gives the start of the selection, which is the caret only while the selection is empty.
    int64_t Caret() {
        int64_t first = 0;
        PgEngineGetSelection(mRecord, &first, nullptr, nullptr, nullptr);
        return first;
    }

    // The caret offsets that repeated moves by the verb reach.
    std::vector<int64_t> Walk(int64_t from, int64_t verb, int steps) {
        PgEngineSetSelection(mRecord, from, from, 0, false);
        std::vector<int64_t> reached;
        for (int i = 0; i < steps; ++i) {
            // Each move starts where the last one ended, so a repeated offset at the end of a list
            // shows that the caret has come to a stop.
            PgEngineMoveByUnit(mRecord, verb, 0);
            reached.push_back(Caret());
        }
        return reached;
    }
};

} // namespace

TEST_F(PgEngineSelectionTest, ACaretGivesNoRangeUnlessParagraphsAreAsked) {
    Insert(0, "one\rtwo\rthree");
    PgEngineSetSelection(mRecord, 5, 5, 0, false);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 0);
    EXPECT_TRUE(SelectionRanges(false, false).empty());
    // The caret at 5 is in "two", whose paragraph runs from 4 to 8 with its paragraph character.
    EXPECT_EQ(SelectionRanges(true, false), (Ranges{{4, 8}}));
    PgEngineSetSelection(mRecord, 2, 9, 0, false);
    // The range from 2 to 9 touches the first and the last paragraph, so it widens to the whole
    // text.
    EXPECT_EQ(SelectionRanges(true, false), (Ranges{{0, 13}}));
}

TEST_F(PgEngineSelectionTest, OverlappingPairsGiveRangesThatNeverOverlap) {
    Insert(0, std::string(30, 'x'));
    PgEngineSetSelection(mRecord, 5, 15, 0, false);
    PgEngineSetSelection(mRecord, 20, 10, kPgSelectAddRange, false);
    PgEngineSetSelection(mRecord, 12, 12, kPgSelectAddRange, false);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 3);
    // In order of their starts the pairs are 5-15, 10-20 and 12-12. Each one begins no earlier
    // than the end of the one before, so the second is cut to 15-20 and the third, already
    // covered, is left empty at 20.
    EXPECT_EQ(SelectionRanges(false, false), (Ranges{{5, 15}, {15, 20}, {20, 20}}));

    mem_reference list = PgEngineSelectionRanges(mRecord, false);
    // The 1 is added to every offset in the list. The call does not take over the list, so it is
    // still disposed of here.
    PgEngineSetSelectionRanges(mRecord, list, 1, false);
    PgEngineDisposeMemory(list);
    EXPECT_EQ(SelectionRanges(false, false), (Ranges{{6, 16}, {16, 21}, {21, 21}}));
}

// The pairs the formatting code asks for, one held in place or many: from a range given
// (clamped to the text and put in order), from the caret, and from a selection of one range or
// of several, each with and without its paragraphs.
TEST_F(PgEngineSelectionTest, ThePairsOfAGivenRangeACaretAndASelectionAreItsRanges) {
    Insert(0, "one\rtwo\rthree");
    // With paragraphs, 1-6 reaches into the first two and gives 0-8. The range 40-6 is clamped to
    // 13-6 and then turned to 6-13. Selected ranges come out in text order, whatever order they
    // were added in.
    const struct {
        const char* what;
        std::vector<select_pair> selected; // none: a caret at 5
        bool given;
        select_pair range;
        bool paragraphs;
        Ranges pairs;
    } cases[] = {
        {"a given range", {}, true, {1, 6}, false, {{1, 6}}},
        {"a given range backwards, past the end", {}, true, {40, 6}, false, {{6, 13}}},
        {"a given range's paragraphs", {}, true, {1, 6}, true, {{0, 8}}},
        {"an empty given range", {}, true, {6, 6}, false, {}},
        {"an empty given range's paragraph", {}, true, {6, 6}, true, {{4, 8}}},
        {"a caret", {}, false, {}, false, {}},
        {"a caret's paragraph", {}, false, {}, true, {{4, 8}}},
        {"one range", {{2, 9}}, false, {}, false, {{2, 9}}},
        {"one range's paragraphs", {{2, 9}}, false, {}, true, {{0, 13}}},
        {"several ranges", {{9, 11}, {1, 3}}, false, {}, false, {{1, 3}, {9, 11}}},
        {"several ranges' paragraphs", {{9, 11}, {1, 3}}, false, {}, true, {{0, 4}, {8, 13}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets a lone caret again, so that nothing selected by the case before is carried over.
        PgEngineSetSelection(mRecord, 5, 5, 0, false);
        // The first range replaces the caret; the later ones are added to it.
        for (size_t n = 0; n < c.selected.size(); ++n)
            PgEngineSetSelection(mRecord, c.selected[n].begin, c.selected[n].end,
                                 n == 0 ? 0 : kPgSelectAddRange, false);
        const Ranges pairs = Locked([&](rozav_rec* rec) {
            Ranges found;
            // A given range is used in place of the selection; null asks for the selection.
            for (const select_pair& pair : PgEngineSelectionRangePairs(
                     rec, c.given ? &c.range : nullptr, c.paragraphs, false))
                found.emplace_back(pair.begin, pair.end);
            return found;
        });
        EXPECT_EQ(pairs, c.pairs);
    }
}

TEST_F(PgEngineSelectionTest, ADoubleClickedWordLosesItsTrailingBlankWhenStyled) {
    Insert(0, "pick this word");
    // The word around 6 is "this", 5 to 9; selecting by words takes the blank after it as well, up
    // to 10.
    PgEngineSetSelection(mRecord, 6, 6, kPgSelectWords, false);
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(last, 10);
    EXPECT_EQ(SelectionRanges(false, true), (Ranges{{5, 9}}));

    style_info red = ColouredStyle(0xFFFF);
    style_info mask;
    // The mask starts empty and only its colour is filled, so nothing but the colour is taken from
    // the style.
    PgEngineFillStyle(&mask, 0);
    std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
    PgEngineSetStyleInfo(mRecord, nullptr, &red, &mask, 0);
    // The blank at 9 keeps the old style, because styling uses the trimmed range. The closing run
    // is at 16, two past the 14 characters.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {5, 1}, {9, 0}, {16, 0}}));
}

TEST_F(PgEngineSelectionTest, WordMovementStopsAtTabsAndParagraphEnds) {
    Insert(0, "one two\tthree\rfour");
    // The tab at 7 and the paragraph character at 13 are stops of their own, both before and after
    // them, while a blank is passed together with the word in front of it.
    EXPECT_EQ(Walk(0, kPgMoveNextWord, 7), (std::vector<int64_t>{4, 7, 8, 13, 14, 18, 18}));
    EXPECT_EQ(Walk(18, kPgMovePreviousWord, 7), (std::vector<int64_t>{14, 13, 8, 7, 4, 0, 0}));
    // From inside a word to the start of the next.
    EXPECT_EQ(Walk(1, kPgMoveNextWord, 1), std::vector<int64_t>{4});
}

TEST_F(PgEngineSelectionTest, ExtendingByWordsAndToTheTextEnds) {
    Insert(0, "one two three");
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    PgEngineMoveByUnit(mRecord, kPgMoveNextWord | kPgMoveExtend, 0);
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 4);
    EXPECT_EQ(last, 8);
    // Without kPgMoveExtend the range collapses to a caret at the end, and the extending move
    // below then starts from 13.
    PgEngineMoveByUnit(mRecord, kPgMoveTextEnd, 0);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 0);
    EXPECT_EQ(Caret(), 13);
    PgEngineMoveByUnit(mRecord, kPgMoveTextStart | kPgMoveExtend, 0);
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 13);
}

TEST_F(PgEngineSelectionTest, ExtendingBackwardsAcrossTheAnchorTurnsTheRange) {
    Insert(0, std::string(20, 'x'));
    PgEngineSetSelection(mRecord, 10, 10, 0, false);
    PgEngineExtendSelection(mRecord, 5, kPgSelectKeepAnchor, false);
    int64_t first = 0;
    int64_t last = 0;
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 10);
    EXPECT_EQ(last, 15);
    // The distance is counted from the end that moves, not from the anchor: 15 less 8 is 7, which
    // lies before the anchor at 10, so the anchor becomes the end of the range.
    PgEngineExtendSelection(mRecord, -8, kPgSelectKeepAnchor, false);
    PgEngineGetSelection(mRecord, &first, &last, nullptr, nullptr);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(last, 10);
}

TEST_F(PgEngineSelectionTest, OffsetsAreClampedAndAnEndOfMinusOneKeepsItsValue) {
    Insert(0, std::string(10, 'x'));
    PgEngineSetSelection(mRecord, 3, 6, 0, false);
    // When extending, -1 leaves the start at 3; without that flag, negative offsets are clamped to
    // 0, as -20 is below.
    PgEngineSetSelection(mRecord, -1, 8, kPgSelectExtend, false);
    int64_t first = 0;
    int64_t last = 0;
    bool beyond = false;
    PgEngineGetSelection(mRecord, &first, &last, &beyond, nullptr);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 8);
    PgEngineSetSelection(mRecord, -20, 500, 0, false);
    PgEngineGetSelection(mRecord, &first, &last, &beyond, nullptr);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 10);
    EXPECT_TRUE(beyond);
}

TEST_F(PgEngineSelectionTest, TheCaretNeverStandsInsideHiddenText) {
    Insert(0, "seen hidden seen");
    style_info hidden = ColouredStyle(0);
    hidden.styles[kPgStyleHidden] = 1;
    const uint16_t index = uint16_t(AddStyle(hidden));
    Locked([&](rozav_rec* rec) {
        // The hidden style covers "hidden" and the blank after it, 5 to 12.
        PgEngineSetRunIndex(rec, false, index, 5, 12);
        PgEngineMergeRuns(rec, true, false);
        return 0;
    });
    // The caret is placed while the hidden text still counts as shown; switching the attribute on
    // is what pushes it out to 12, the end of the hidden run.
    PgEngineSetSelection(mRecord, 7, 7, 0, false);
    PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrHideHidden);
    EXPECT_EQ(Caret(), 12);
}

TEST_F(PgEngineSelectionTest, CollapsedRangesAreDropped) {
    Insert(0, std::string(10, 'x'));
    PgEngineSetSelection(mRecord, 2, 4, 0, false);
    PgEngineSetSelection(mRecord, 6, 6, kPgSelectAddRange, false);
    Locked([](rozav_rec* rec) {
        int64_t index = -1;
        // The empty pair at 6 is the second, so index 1 is reported and one pair stays. The next
        // call finds none to drop and answers 0.
        EXPECT_EQ(PgEngineDropEmptyPair(rec, &index), 2);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(rec->select_count, 1);
        EXPECT_EQ(PgEngineDropEmptyPair(rec, &index), 0);
        return 0;
    });
}
