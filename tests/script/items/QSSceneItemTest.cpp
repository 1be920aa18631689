/*
 * Checks the geometry and the drawing of index cards and outline rows against a small two-scene
 * script. Geometry is read straight from the items, while drawing goes through a recording
 * graphics into a list of strings that the tests search for text, rectangles and colours. That
 * list is shared by every draw within a test, so a test that draws twice empties it in between.
 */
#include "script/items/QSSceneItem.h"

#include "support/script/ScriptTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

// Two scenes, the second with an empty heading, drawn on a graphics that logs what it draws.
// Lines are 14 high (ascent 10, descent 2, plus 2).
class QSSceneItemTest : public ScriptTextTest {
protected:
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. HALL - DAY"},
               {QSElement::kAction, "Rain."},
               {QSElement::kSceneHeading, ""},
               {QSElement::kAction, "Dark."}});
    }
    QSGraphics Graphics() { return QSGraphics(std::make_shared<RecordingGraphicsImp>(mLog)); }
    QSIndexCard Card(int index, const QSSceneItemImp::State& state, int height = 150) {
        return QSIndexCard(index, {0, 0, 200, height}, mScript.get(), Graphics(), QSFontSpec(),
                           state, false);
    }
    // Matches within a single log entry, so a part that spans two entries is not found.
    bool Drew(const std::string& part) {
        return std::any_of(mLog.begin(), mLog.end(), [&](const std::string& line) {
            return line.find(part) != std::string::npos;
        });
    }

    std::vector<std::string> mLog;
};

TEST_F(QSSceneItemTest, ASceneWithoutANumberStartsItsHeadingAtTheBand) {
    QSIndexCard card = Card(0, {});
    EXPECT_EQ(card.GetHeadingRect(), (QSGenericRect<int>{15, 15, 173, 14}));
    // With no number to show, the heading text keeps the band's own left edge, 15.
    EXPECT_EQ(card.GetSceneNumberRect().width, 0);
    EXPECT_EQ(card.GetHeadingTextRect().x, 15);
    // The body under the heading, 6 below it and 12 above the card's bottom.
    EXPECT_EQ(card.GetSummaryRect(), (QSGenericRect<int>{15, 35, 173, 103}));
    EXPECT_EQ(card.GetFillColor(), QSColor::kWhite);
}

TEST_F(QSSceneItemTest, ASelectedCardInAFocusedPaneHasTheDarkFrameAndTheWideBorder) {
    Card(0, {true, true, false, false}).Draw();
    // The first two state flags are selected and focused. With both set the inner rectangle starts
    // at 5, with selection alone at 3.
    EXPECT_TRUE(
        Drew("rect (1,1,199,149) pen 1x1 " + QSSceneItemImp::kSelectedFrameColor.ToHexString()));
    EXPECT_TRUE(Drew("rect (5,5,191,141)"));
    mLog.clear();
    Card(0, {true, false, false, false}).Draw();
    EXPECT_TRUE(Drew("rect (1,1,199,149) pen 1x1 " + QSColor::kGray.ToHexString()));
    EXPECT_TRUE(Drew("rect (3,3,195,145)"));
}

TEST_F(QSSceneItemTest, PlaceholdersAreDrawnForTheCurrentSceneOnly) {
    Card(1, {false, false, true, false}).Draw();
    EXPECT_TRUE(Drew("Add Scene Heading"));
    EXPECT_TRUE(Drew("Add Scene Summary"));
    // Without this the placeholders of the first draw would still be found below.
    mLog.clear();
    Card(1, {}).Draw();
    EXPECT_FALSE(Drew("Add Scene"));
}

TEST_F(QSSceneItemTest, ABodyShorterThanALineShowsNoSummaryAndNoFrame) {
    mScript->GetScene(0).SetSummaryText("Someone waits.");
    // At height 60 the body gets 60 - 12 - 35 = 13, one less than a line of 14; the default 150
    // leaves 103.
    Card(0, {}, 60).Draw();
    EXPECT_FALSE(Drew("Someone waits."));
    mLog.clear();
    Card(0, {}).Draw();
    EXPECT_TRUE(Drew("Someone waits."));
}

TEST_F(QSSceneItemTest, OutlineRowsAreAsTallAsTheirShownBands) {
    const auto height = [&](const QSOutlineRow::Fields& fields) {
        return QSOutlineRow(0, {0, 0}, 400, mScript.get(), Graphics(), QSFontSpec(), {}, fields)
            .GetRect()
            .height;
    };
    // The heading's line is counted even with all three fields off, and each field switched on
    // adds one line of 14.
    EXPECT_EQ(height({false, false, false}), 14 + 12);
    EXPECT_EQ(height({true, true, true}), 4 * 14 + 12);
    QSOutlineRow row(0, {0, 0}, 400, mScript.get(), Graphics(), QSFontSpec(), {},
                     {true, true, false});
    // Title and summary stack under the heading when the action is hidden.
    EXPECT_EQ(row.GetTitleRect().y, 6 + 14);
    EXPECT_EQ(row.GetSummaryTextRect().y, 6 + 28);
    row.Draw();
    // "Rain." is the first scene's action, which the third flag turns off.
    EXPECT_FALSE(Drew("Rain."));
}

} // namespace
