/*
 * Checks space before counted in lines, tab stops, and searches for paragraphs by style, on one
 * text of seven short paragraphs in two styles. SetUp defines the two style sheets before it
 * applies them, since applying needs the IDs that the definition writes back. Neighbouring
 * paragraphs of one style form a single run, so the searches must find paragraph bounds inside a
 * run as well as between runs. They start from an offset and answer with an offset, or -1 when
 * nothing fits or the start lies outside the text.
 */
#include "enginetext/text/QSRozavText.h"
#include "enginetext/text/QSParagraphStyleSearch.h"

#include "engine/layout/PgEngineTabs.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "enginetext/text/QSStyleSheetDefinitions.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

QSFontSpec Courier() {
    return QSFontSpec("Courier Quillstone", 12, 0, QSColor::Black(), QSColor::White(), 0, 0, 0, 0,
                      0, 0, 0);
}

} // namespace

// Headings (two lines before each) and action paragraphs, whose lines measure 12 points:
//   "H1\r" 0-3 heading, "a1\r" 3-6 and "a2\r" 6-9 action, "H2\r" 9-12 and "H3\r" 12-15
//   heading, "a3\r" 15-18 action, "H4" 18-20 heading.
class QSRozavTextParagraphsTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        mText->InsertText("H1\ra1\ra2\rH2\rH3\ra3\rH4", range::DOCUMENT, false, false);
        // The two sheets differ only in the lines of space before, 2 for headings and 0 for
        // action.
        mDefinitions = {
            {Courier(), QSParagraphSpec(QSStyleSheetID(), 0, 108, 540, 2, 0, 0, false, 0)},
            {Courier(), QSParagraphSpec(QSStyleSheetID(), 0, 108, 540, 0, 0, 0, false, 0)},
        };
        // Writes each sheet's ID into mDefinitions, so the two reads below must come after it.
        DefineStyleSheets(*mText, mDefinitions);
        mHeading = mDefinitions[0].mParagraph.GetStyleSheetID();
        mAction = mDefinitions[1].mParagraph.GetStyleSheetID();
        for (const auto& [start, end, id] : {std::tuple{0, 3, mHeading},
                                             {3, 9, mAction},
                                             {9, 15, mHeading},
                                             {15, 18, mAction},
                                             {18, 20, mHeading}})
            mText->ApplyStyleSheet(id, QSRangeSpec(start, end));
    }

    std::shared_ptr<QSRozavText> mText;
    std::vector<QSStyleSheetDefinition> mDefinitions;
    QSStyleSheetID mHeading;
    QSStyleSheetID mAction;
};

TEST_F(QSRozavTextParagraphsTest, SpaceBeforeCountsInLinesOfTheParagraphsStyle) {
    EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(1)).GetSpaceBefore(), 24);
    // The 24 points stored, at 12 points a line, read back as 2.
    EXPECT_EQ(mText->Formats().GetSpaceBeforeInLines(QSRangeSpec(1)), 2);
    EXPECT_EQ(mText->Formats().GetSpaceBeforeInLines(QSRangeSpec(4)), 0);

    // Written on the selection, in lines of the paragraph at the position.
    mText->SetSelectionRange(QSRangeSpec(4), false);
    mText->Formats().SetSpaceBeforeInLines(3, QSPositionSpec(1));
    // Three lines of 12 points, found at the caret's paragraph and not at position 1.
    EXPECT_EQ(mText->GetParagraphSpec(QSRangeSpec(4)).GetSpaceBefore(), 36);
    EXPECT_EQ(mText->Formats().GetSpaceBeforeInLines(QSRangeSpec(4)), 3);

    // A style sheet that knows its own line height is asked first: 24 points a line.
    style_info definition{};
    ASSERT_TRUE(PgEngineGetNamedStyle(mText->GetRozavRef(), mHeading.GetStyleID(), &definition));
    definition.ascent = 20;
    definition.descent = 4;
    PgEngineChangeNamedStyle(mText->GetRozavRef(), mHeading.GetStyleID(), &definition, nullptr, 0);
    // The heading still has 24 points before it, but at 20 + 4 points a line they now count as one
    // line.
    EXPECT_EQ(mText->Formats().GetSpaceBeforeInLines(QSRangeSpec(1)), 1);
}

TEST_F(QSRozavTextParagraphsTest, TabStopsAreSetAndReadWithTheKindsTheProgramKnows) {
    const QSRangeSpec action(QSRangeSpec(4));
    mText->Formats().SetTabStop(QSTabstop(100, QSTabstop::kRight, false), action);
    // Kind 9 is not one the program knows; the stop is still set, and it reads back as a left one.
    mText->Formats().SetTabStop(QSTabstop(300, 9, false), action);
    std::vector<QSTabstop> stops = mText->Formats().GetTabStops(action);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].GetPosition(), 100);
    EXPECT_EQ(stops[0].GetKind(), QSTabstop::kRight);
    EXPECT_FALSE(stops[0].GetFlag());
    EXPECT_EQ(stops[1].GetKind(), QSTabstop::kLeft);
    EXPECT_TRUE(mText->Formats().GetTabStops(QSRangeSpec(1)).empty());

    // A stop of kind 0 takes the stop at its position away; a leader shows in the flag.
    mText->Formats().SetTabStop(QSTabstop(300, 0, false), action);
    const select_pair paragraph{3, 6};
    const tab_record dotted{kPgTabDecimal, '.', 200, 0};
    // Set through the engine to give the stop a leader character, here a full stop, on "a1" and
    // its return.
    PgEngineSetTab(mText->GetRozavRef(), &paragraph, &dotted, 0);
    stops = mText->Formats().GetTabStops(action);
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[1].GetPosition(), 200);
    EXPECT_EQ(stops[1].GetKind(), QSTabstop::kDecimal);
    EXPECT_TRUE(stops[1].GetFlag());

    // The cast comes before the division, so a spacing that is no multiple of 72 keeps its
    // fraction.
    const double spacing =
        double(PgEngineGetRecordGlobals(mText->GetRozavRef())->default_par.default_tab_spacing) /
        72.0;
    EXPECT_DOUBLE_EQ(mText->Formats().GetDefaultTabSpacing(QSRangeSpec(3, 6)), spacing);
    EXPECT_DOUBLE_EQ(mText->Formats().GetDefaultTabSpacing(QSRangeSpec(3)), spacing);
}

TEST_F(QSRozavTextParagraphsTest, TheParagraphEndBeforeAPositionIsFoundByStyle) {
    struct Case {
        const char* name;
        bool heading;
        int position;
        // The offset of the paragraph's return, not the one after it: "H2" covers 9 to 12, so a
        // search from 13 gives 11. The paragraph that holds the position does not count, so 1,
        // inside "H1", gives -1.
        int end;
    };
    const Case cases[] = {
        {"the paragraph before in the same run", true, 13, 11},
        {"an earlier run", true, 10, 2},
        {"none before the first", true, 1, -1},
        {"action before the last heading", false, 19, 17},
        {"action from inside its own run", false, 7, 5},
        {"past the end", true, 21, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mText->Formats().FindParagraphEndBefore(c.heading ? mHeading : mAction,
                                                          QSPositionSpec(c.position)),
                  c.end);
    }
}

TEST_F(QSRozavTextParagraphsTest, TheNextParagraphOfAStyleIsFoundAndTheSecondStyleWatched) {
    struct Case {
        const char* name;
        bool heading;
        bool skipCurrent;
        int position;
        int start;
        // Whether a paragraph of the other style was met before the search ended. From 13,
        // skipping "H3", it passes "a3" on the way to 18 and gives true; from 10 to 12 it meets
        // none.
        bool secondFound;
    };
    const Case cases[] = {
        {"the next run of the style", true, false, 4, 9, true},
        {"the paragraph that holds the position", true, false, 10, 9, false},
        {"skipping to the next paragraph of the run", true, true, 10, 12, false},
        {"skipping the last paragraph of a run", true, true, 13, 18, true},
        {"none of the style ahead", false, false, 19, -1, true},
        {"past the end", true, false, 21, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as the opposite of the expected value, so a search that does not write it fails
        // the check.
        bool secondFound = !c.secondFound;
        EXPECT_EQ(mText->Formats().FindParagraphOfStyle(
                      c.heading ? mHeading : mAction, c.skipCurrent, c.heading ? mAction : mHeading,
                      &secondFound, QSPositionSpec(c.position)),
                  c.start);
        EXPECT_EQ(secondFound, c.secondFound);
    }
    // The second result is optional: with a null pointer the start is found just the same.
    EXPECT_EQ(
        mText->Formats().FindParagraphOfStyle(mHeading, false, mAction, nullptr, QSPositionSpec(4)),
        9);
}

TEST_F(QSRozavTextParagraphsTest, ABoundedSearchFindsOnlyParagraphsStartingUpToItsLastOffset) {
    struct Case {
        const char* name;
        bool heading;
        int from;
        // The bound is inclusive and applies to where a paragraph starts: "H2" starts at 9 and is
        // found with 9 but not with 8.
        int last;
        // The start of the paragraph, not of its run: 7 lies in "a2", which gives 6, although the
        // action run begins at 3.
        int start;
    };
    const Case cases[] = {
        {"the next run of the style, starting at the bound", true, 4, 9, 9},
        {"the next run of the style, starting past the bound", true, 4, 8, -1},
        {"the paragraph that holds the start, whatever the bound", true, 13, 13, 12},
        {"a run that begins before the start", false, 7, 7, 6},
        {"a bound past the end", true, 16, 100, 18},
        {"none of the style ahead", false, 19, 100, -1},
        {"a start past the end", true, 21, 100, -1},
        {"a start before the text", true, -1, 100, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSFindParagraphOfStyleUpTo(*mText, c.heading ? mHeading : mAction, c.from,
                                             c.last),
                  c.start);
    }
}

TEST_F(QSRozavTextParagraphsTest, ParagraphsOfAStyleAreReadOneAfterAnother) {
    QSEmbeddedRef object(QSEmbeddedRef::kOmittedScene);
    mText->Embedded().InsertEmbeddedRefAt(object, QSPositionSpec(4), false);
    // "a1" now reads "a[]1", 3-8.
    std::vector<std::string> texts;
    std::string text;
    int at = 0;
    // The offset returned is where the next search starts, so it must lie past the paragraph just
    // read or the loop would not end. The text comes without the return and the object's two
    // units: "a[]1" gives "a1".
    while ((at = mText->Formats().FindParagraphWithStyle(mAction, text, QSPositionSpec(at))) != -1)
        texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"a1", "a2", "a3"}));

    // A failed search must leave the caller's string alone. The object moved all that follows it
    // by two, so 20 is now the start of "H4", with no action ahead.
    text = "kept";
    EXPECT_EQ(mText->Formats().FindParagraphWithStyle(mAction, text, QSPositionSpec(20)), -1);
    EXPECT_EQ(text, "kept");
    // 40 lies past the 22 units that the text now holds.
    EXPECT_EQ(mText->Formats().FindParagraphWithStyle(mHeading, text, QSPositionSpec(40)), -1);
}
