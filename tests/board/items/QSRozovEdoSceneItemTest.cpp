/*
 * Checks the items that show a scene, or an outline entry, as a coloured block. A scene item
 * reaches its scene in two steps: the scene index stored on its list item, and the script behind
 * its board. If either is missing it draws nothing. The fixture prepares such an item with index
 * 0, and a test writes script text before it draws. An outline item derives from the scene item
 * but takes its colour from a principal list item. Background and border go into one log, which
 * the tests compare call by call.
 */
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/items/QSRozovEdoOutlineItem.h"

#include "script/scenes/QSScene.h"
#include "support/board/SceneBoard.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace QSListItemKeys;

using qs::test::SceneBoardTest;

namespace {

using Rect = QSGenericRect<int>;

const QSColor kSceneColor(40000, 20000, 10000);

// A scene item of the script's first scene, 300 wide and 40 high at the board's left.
class RozovEdoSceneItemTest : public SceneBoardTest {
protected:
    RozovEdoSceneItemTest() {
        // The index is set twice: here on the list item, where -1 stops the drawing, and below on
        // the display item. mItem is declared before mScene, so the plain pointer given to the
        // scene stays valid until the scene is destroyed.
        mItem->GetAttributeValue(kSceneIndex)->SetValue(0);
        mScene.mListItem = mItem.get();
        mScene.SetBoard(mBoard.get());
        mScene.SetIndex(0);
        mScene.SetRect({0, 0, 300, 40});
    }

    void WriteOneScene() {
        // The text has to come first, because the scene that gets the colour exists only once its
        // heading is written.
        Write({{QSElement::kSceneHeading, "INT. HALL - DAY"}, {QSElement::kAction, "Dust."}});
        mScript.GetScene(0).SetColor(kSceneColor);
    }
    std::vector<std::string> Draw(QSItem& item, const Rect& rect) {
        mLog.clear();
        QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(mLog));
        item.DrawBackground(graphics, rect);
        item.DrawBorder(graphics, rect);
        return mLog;
    }
    // The calls that fill the marker band: darker than the scene's colour.
    std::vector<std::string> Bands() const {
        std::vector<std::string> bands;
        // The band's shade is about 0.79 of each channel of the scene's colour: 40000 gives 31739.
        // The block's fill has the unshaded colour and so is not picked up.
        const std::string shade = ToText(QSColor(31739, 15869, 7935));
        for (const std::string& call : mLog)
            if (call.find("fill ") == 0 && call.find(shade) != std::string::npos)
                bands.push_back(call);
        return bands;
    }

    std::shared_ptr<QSListItem> mItem = std::make_shared<QSListItem>(3);
    QSRozovEdoSceneItem mScene;
    std::vector<std::string> mLog;
    // Declared after mLog, which it is built with, so that contexts opened while drawing log there
    // too.
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> mMaker{mLog};
};

} // namespace

TEST(QSRozovEdoSceneItem, IsPlacedByItsBoardAtAnyHeight) {
    QSRozovEdoSceneItem scene;
    QSRozovEdoOutlineItem outline;
    EXPECT_EQ(scene.GetItemType(), 4);
    EXPECT_EQ(outline.GetItemType(), 3);
    // The cast gives both entries the same pointer type, without which the list would have no
    // single element type.
    for (QSRozovEdoSceneItem* item : {&scene, static_cast<QSRozovEdoSceneItem*>(&outline)}) {
        SCOPED_TRACE(static_cast<int>(item->GetItemType()));
        EXPECT_FALSE(item->PublishesChanges());
        EXPECT_FALSE(item->IsResizable());
        EXPECT_FALSE(item->IsDraggable());
        EXPECT_FALSE(item->HasCardView());
        EXPECT_EQ(item->GetBorderWidth(), 0);
        EXPECT_EQ(item->GetMaxBorderWidth(), 0);
        EXPECT_EQ(item->GetPreferredSize()->width, 240);
        EXPECT_EQ(item->GetPreferredSize()->height, 89);
        EXPECT_TRUE(item->GetMarkers().empty());
        // Marked valid first, since otherwise the last check could not show that SetRect is what
        // invalidates the layout. The height of 20 is kept, though the preferred height is 89.
        item->MarkLayoutValid();
        item->SetRect({3, 4, 100, 20});
        EXPECT_EQ(item->GetRect(), Rect(3, 4, 100, 20));
        EXPECT_FALSE(item->IsLayoutValid());
    }
}

TEST_F(RozovEdoSceneItemTest, DrawsTheBlockTheHeadingAndTheRightEdge) {
    WriteOneScene();
    // The colour is the one set on the script's scene; the list item was given none.
    EXPECT_EQ(mScene.GetBackgroundColor(), kSceneColor);
    // Drawn at the item's own size from the rectangle's origin; the heading within the
    // rectangle given, less a unit either side.
    const std::vector<std::string> expected = {
        "fill " + ToText(Rect(50, 60, 300, 40)) + " " + ToText(kSceneColor),
        "offscreen (0,0,10,10)",
        "bounds (0,0,10,10)",
        "measure 'INT. HALL - DAY' in " + ToText(Rect(51, 60, 598, 80)),
        "text 'INT. HALL - DAY' in " + ToText(Rect(51, 64, 598, 12)),
        "line (349,60)-(349,100) pen 1x1 " + ToText(QSColor(30118, 15059, 7529)) + " style 0",
    };
    // Draw also calls DrawBorder, which adds nothing here, so the right edge is the last call. It
    // stands at 50 + 300 - 1 = 349.
    EXPECT_EQ(Draw(mScene, {50, 60, 600, 80}), expected);
}

TEST_F(RozovEdoSceneItemTest, MergesTheMarkersInsideTheSceneIntoOneBand) {
    WriteOneScene();
    // The band runs from the lowest marker in range to the highest plus the marker width, one unit
    // clear above and below: 40 - 2 = 38. Markers at 10.2 and 50 with width 3.5 cover 11 to 54, a
    // width of 43. Both 0 and 300 count as inside and 301 does not. Markers out of range are
    // dropped, not moved to the edge: with -5 and 20 the band starts at 20.
    struct Case {
        const char* name;
        std::vector<double> markers;
        double width;
        std::vector<std::string> bands;
    } cases[] = {
        {"two inside, one past the end", {10.2, 50.0, 400}, 3.5, {"fill (11,1,43,38)"}},
        {"one before the start", {-5, 20}, 2, {"fill (20,1,2,38)"}},
        {"on both ends", {0, 300}, 1, {"fill (0,1,301,38)"}},
        {"none in range", {-20, 301, 500}, 3.5, {}},
        {"no markers", {}, 3.5, {}},
        {"no width", {10, 20}, 0, {"fill (10,1,10,38)"}},
        {"a marker that is no number", {std::nan(""), 30}, 1, {"fill (30,1,1,38)"}},
    };
    const std::string shade = " " + ToText(QSColor(31739, 15869, 7935));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop variable is not const because the shade is appended to the expected bands and
        // the markers are moved out below, so a case can be run just once.
        for (std::string& band : c.bands)
            band += shade;
        mScene.SetMarkers(std::move(c.markers));
        mScene.SetMarkerWidth(c.width);
        Draw(mScene, {0, 0, 300, 40});
        EXPECT_EQ(Bands(), c.bands);
    }
}

TEST_F(RozovEdoSceneItemTest, DrawsNothingWithoutASceneIndexOrScript) {
    WriteOneScene();
    mItem->GetAttributeValue(kSceneIndex)->SetValue(-1);
    EXPECT_TRUE(Draw(mScene, {0, 0, 300, 40}).empty());

    // This item has a valid index but no board, and so no way to the script.
    QSRozovEdoSceneItem loose;
    loose.mListItem = mItem.get();
    mItem->GetAttributeValue(kSceneIndex)->SetValue(0);
    EXPECT_TRUE(Draw(loose, {0, 0, 300, 40}).empty());
    EXPECT_EQ(loose.GetOpeningActionText(), "");
}

TEST_F(RozovEdoSceneItemTest, TheOpeningActionIsTheFirstActionBeforeAnyScene) {
    // The search passes over other elements, takes the first action and ends at the first scene
    // heading. "Black." therefore wins over "Rain.", and "Dust." after a heading is not found.
    // Without a heading it goes on through the text, as with "Waits.".
    struct Case {
        const char* name;
        std::vector<Paragraph> text;
        const char* opening;
    } cases[] = {
        {"an action, then a scene",
         {{QSElement::kAction, "Black."},
          {QSElement::kAction, "Rain."},
          {QSElement::kSceneHeading, "INT. HALL - DAY"}},
         "Black."},
        {"another element first",
         {{QSElement::kTransition, "FADE IN:"},
          {QSElement::kAction, "Rain."},
          {QSElement::kSceneHeading, "INT. HALL - DAY"}},
         "Rain."},
        {"a scene first",
         {{QSElement::kSceneHeading, "INT. HALL - DAY"}, {QSElement::kAction, "Dust."}},
         ""},
        {"no scene at all",
         {{QSElement::kCharacter, "BOB"}, {QSElement::kAction, "Waits."}},
         "Waits."},
        {"no action before the scene",
         {{QSElement::kTransition, "FADE IN:"},
          {QSElement::kSceneHeading, "INT. HALL - DAY"},
          {QSElement::kAction, "Dust."}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSPText* text = mScript.GetSPText().get();
        // Clears the text of the previous case, whose paragraphs could otherwise decide the result
        // of this one.
        text->DeleteText(QSRangeSpec(0, text->GetTextLength()), 0);
        Write(c.text);
        EXPECT_EQ(mScene.GetOpeningActionText(), c.opening);
    }
}

TEST_F(RozovEdoSceneItemTest, AnOutlineItemTakesItsPrincipalsColour) {
    auto principal = std::make_shared<QSListItem>(1);
    principal->SetColor(QSColor(10000, 20000, 30000));
    auto reference = std::make_shared<QSListItem>(2);
    QSRozovEdoOutlineItem outline;
    outline.mListItem = reference.get();
    // An outline item whose list item has no principal yet shows white.
    EXPECT_EQ(outline.GetBackgroundColor(), QSColor::White());

    reference->GetAttributeValue(kPrincipal)->SetValue(principal);
    EXPECT_EQ(outline.GetBackgroundColor(), QSColor(10000, 20000, 30000));
    // The border is 0.8 of each channel of the principal's colour: 10000 gives 8000.
    EXPECT_EQ(outline.GetBorderColor(), QSColor(8000, 16000, 24000));
    const std::string colour = ToText(QSColor(10000, 20000, 30000));
    // Unlike the scene block, the outline fills the rectangle it is given, whatever its own size.
    // Its frame is drawn even though the border width is 0, hence the pen of 0x0.
    const std::vector<std::string> unselected = {
        "rect (4,5,60,30) pen 0x0 " + colour + " style 0 brush " + colour,
        "rect (4,5,60,30) pen 0x0 " + ToText(QSColor(8000, 16000, 24000)) + " style 0 hollow",
    };
    EXPECT_EQ(Draw(outline, {4, 5, 60, 30}), unselected);

    outline.SetSelected(true);
    // The selection colour replaces the shade derived from the principal. The frame is the last
    // call, so back() is enough to see it.
    EXPECT_EQ(outline.GetBorderColor(), QSColor(22616, 32886, 63479));
    EXPECT_EQ(Draw(outline, {4, 5, 60, 30}).back(), "rect (4,5,60,30) pen 0x0 " +
                                                        ToText(QSColor(22616, 32886, 63479)) +
                                                        " style 0 hollow");

    QSRozovEdoOutlineItem bare;
    // Without a list item one of the two calls is left out. The check fixes just the number, not
    // which of them remains.
    EXPECT_EQ(Draw(bare, {0, 0, 10, 10}).size(), 1u);
}
