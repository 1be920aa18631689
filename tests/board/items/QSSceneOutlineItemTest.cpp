/*
 * Checks the outline card of a scene: its minimum height, its colours, and what it draws for the
 * scene its index selects. Tests write a small script, set the index on the fixture's card and
 * compare the log of a recording graphics object with the expected calls. That log holds
 * measurements, fills and texts in the order they were made, so the order of drawing is tested as
 * well.
 */
#include "board/items/QSSceneOutlineItem.h"

#include "script/scenes/QSScene.h"
#include "support/board/SceneBoard.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::SceneBoardTest;

namespace {

using Rect = QSGenericRect<int>;

class SceneOutlineItemTest : public SceneBoardTest {
protected:
    // The board comes from the base fixture, so it is already built here and outlives the card
    // that is given its raw pointer.
    SceneOutlineItemTest() { mCard.SetBoard(mBoard.get()); }

    // Each call starts a new log, so an index into the result counts from the first call of that
    // one drawing.
    std::vector<std::string> Draw(const Rect& rect) {
        std::vector<std::string> log;
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
        mCard.DrawBackground(graphics, rect);
        return log;
    }

    QSSceneOutlineItem mCard;
};

} // namespace

// The minimum of 74 is two rows of 22 with 10 above, between and below: 10 + 22 + 10 + 22 + 10. A
// height of 73 is raised to it, while 120 is kept.
TEST(QSSceneOutlineItem, KeepsTwoRowsOfHeightAndIsWhiteWithoutAScene) {
    QSSceneOutlineItem card;
    EXPECT_EQ(card.GetItemType(), 7);
    EXPECT_EQ(card.GetIndex(), -1);
    EXPECT_EQ(card.GetBorderWidth(), 1);
    EXPECT_EQ(card.GetBorderColor(), QSColor::Black());
    card.SetSelected(true);
    EXPECT_EQ(card.GetBorderColor(), QSColor(25443, 42919, 61423));
    EXPECT_EQ(card.GetBackgroundColor(), QSColor::White());
    struct Case {
        int height, stored;
    } cases[] = {{50, 74}, {73, 74}, {74, 74}, {120, 120}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        // Marked valid first, so that the check below proves SetRect dropped the layout. The cases
        // 50, 73 and 74 store the same rectangle, and the layout must be dropped even when nothing
        // changed.
        card.MarkLayoutValid();
        card.SetRect({5, 6, 200, c.height});
        EXPECT_EQ(card.GetRect(), Rect(5, 6, 200, c.stored));
        EXPECT_FALSE(card.IsLayoutValid());
    }
}

TEST_F(SceneOutlineItemTest, DrawsTheHeadingGoalPageAndActionRows) {
    Write({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
           {QSElement::kCharacter, "BOB"},
           {QSElement::kAction, "Bob cooks."},
           {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"}});
    // The colour and goal set through this handle are seen by the card, which looks the scene up
    // by its index.
    QSScene scene = mScript.GetScene(0);
    scene.SetColor(QSColor(1000, 2000, 3000));
    scene.SetSubordinateTo(QSSubordinateTo(QSSubordinateTo::kPageGoal, 0, 2.5));
    mCard.SetIndex(0);
    EXPECT_EQ(mCard.GetBackgroundColor(), QSColor(1000, 2000, 3000));

    const std::string goal = scene.GetSubordinateText();
    ASSERT_EQ(goal, "[g.3 4/8]");
    const std::string page = "p." + scene.GetPageNumberText();
    const std::string action = QSSceneOutlineItem::GetFirstActionText(scene);
    // The recording graphics counts 7 for each character, so the nine characters of "[g.3 4/8]"
    // give a width of 63. Goal and page must be measured before the heading, which gets the width
    // they leave.
    const int e = 7 * static_cast<int>(goal.size());
    const int f = 7 * static_cast<int>(page.size());
    // The rows stand at the context's origin, whatever rectangle is filled.
    const std::vector<std::string> expected = {
        "measure '" + goal + "'",
        "measure '" + page + "'",
        "fill " + ToText(Rect(30, 40, 300, 80)) + " " + ToText(QSColor(1000, 2000, 3000)),
        "text 'INT. KITCHEN - DAY' in " + ToText(Rect(10, 10, 300 - 40 - e - f, 22)),
        "text '" + goal + "' in " + ToText(Rect(300 - 20 - e - f, 10, e, 22)),
        "text '" + page + "' in " + ToText(Rect(300 - 10 - f, 10, f, 22)),
        "text '" + action + "' in " + ToText(Rect(10, 42, 280, 22)),
    };
    // Across the first row the heading ends at 270 - e - f and the goal starts at 280 - e - f; the
    // goal ends at 280 - f and the page starts at 290 - f. That leaves 10 between neighbours and
    // 10 at the right edge.
    EXPECT_EQ(Draw({30, 40, 300, 80}), expected);
}

TEST_F(SceneOutlineItemTest, ASceneWithoutActionOrColourDrawsAnEmptySecondRowOnWhite) {
    Write({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kDialogue, "Hello."},
           {QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
           {QSElement::kAction, "Later."}});
    mCard.SetIndex(0);
    EXPECT_EQ(mCard.GetBackgroundColor(), QSColor::White());
    const std::vector<std::string> log = Draw({0, 0, 240, 74});
    ASSERT_FALSE(log.empty());
    // No goal: nothing to measure for it, and an empty text right of the heading.
    EXPECT_EQ(log[1], "fill " + ToText(Rect(0, 0, 240, 74)) + " " + ToText(QSColor::White()));
    const int f = 7 * static_cast<int>(("p." + mScript.GetScene(0).GetPageNumberText()).size());
    // The log runs page measurement, fill, heading, goal, page, action, which puts the goal at 3.
    // Its width is 0, but the gap beside it stays.
    EXPECT_EQ(log[3], "text '' in " + ToText(Rect(240 - 20 - f, 10, 0, 22)));
    EXPECT_EQ(log.back(), "text '' in " + ToText(Rect(10, 42, 220, 22)));
}

// The script has one scene, so index 1 is the first one past the end. An empty log means that not
// even the background is filled.
TEST_F(SceneOutlineItemTest, DrawsNothingWithoutAValidScene) {
    Write({{QSElement::kSceneHeading, "INT. HALL - DAY"}, {QSElement::kAction, "Dust."}});
    struct Case {
        const char* name;
        int index;
    } cases[] = {{"no index", -1}, {"past the last scene", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mCard.SetIndex(c.index);
        EXPECT_EQ(mCard.GetBackgroundColor(), QSColor::White());
        EXPECT_TRUE(Draw({0, 0, 240, 74}).empty());
    }
    // A card without a board has no script to look in, so a usable index is not enough.
    QSSceneOutlineItem loose;
    loose.SetIndex(0);
    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    loose.DrawBackground(graphics, {0, 0, 240, 74});
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneOutlineItemTest, TheFirstActionComesInCapitalsWhenItsElementShowsThem) {
    Write({{QSElement::kSceneHeading, "INT. HALL - DAY"},
           {QSElement::kAction, "Dust falls."},
           {QSElement::kAction, "More dust."}});
    QSScene scene = mScript.GetScene(0);
    EXPECT_EQ(QSSceneOutlineItem::GetFirstActionText(scene), "Dust falls.");
    QSElementList& elements = mScript.GetElementList();
    const int index = elements.IndexOf(elements.GetAction());
    ASSERT_GE(index, 0);
    // This must be a reference into the script's own element list; a style set on a copy would
    // leave the text below unchanged.
    QSFontSpec& font = elements.ElementAt(index).GetFontSpec();
    font.SetStyle(font.GetStyle() | QSFontSpec::kAllCaps);
    EXPECT_EQ(QSSceneOutlineItem::GetFirstActionText(scene), "DUST FALLS.");
    // A scene that belongs to no script yields an empty text.
    EXPECT_EQ(QSSceneOutlineItem::GetFirstActionText(QSScene()), "");
}
