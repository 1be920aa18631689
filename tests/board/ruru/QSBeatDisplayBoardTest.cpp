/*
 * Checks the board's own rules: its fixed plane, how far it scrolls, where new cards go, which
 * card the factory makes, what it draws when idle or empty, and that its command delegate may
 * refuse a change. Most tests ask the board directly and compare rectangles; the drawing tests
 * pass it a graphics object that logs its calls as text. The fixture attaches the board to the
 * script's default list before each test.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSBeatItem.h"
#include "core/prefs/QSThemes.h"
#include "support/board/BoardFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "text/graphics/QSGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::BoardTest;

namespace {
using Rect = QSGenericRect<int>;

// A double click does nothing on this board; the rest is inherited unchanged.
class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};
} // namespace

class BeatDisplayBoardTest : public BoardTest {
protected:
    BeatDisplayBoardTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
    }
    std::shared_ptr<RuruRired> mBoard = std::make_shared<RuruRired>();
};

TEST_F(BeatDisplayBoardTest, ThePlaneStaysFixed) {
    EXPECT_EQ(mBoard->GetDisplayArea(), Rect(0, 0, 24000, 10000));
    mBoard->SetDisplayArea({0, 0, 500, 500});
    mBoard->ScrollBy(100, 100);
    // The rectangle lies beyond the plane of 24000 by 10000. The answer 0,0 means that nothing was
    // shifted to make room.
    EXPECT_EQ(mBoard->ExtendDisplayAreaToInclude({30000, 30000, 10, 10}),
              QSGenericPoint<int>(0, 0));
    EXPECT_EQ(mBoard->GetDisplayArea(), Rect(0, 0, 24000, 10000));
}

TEST_F(BeatDisplayBoardTest, ScrollsStopAtTheOriginAndAStepShortOfTheFarEdges) {
    struct Case {
        const char* name;
        Rect visible;
        // In the first case, 20 remain to the origin, so a step of -30 is cut to -20. In the last,
        // 22980 + 1000 = 23980 and 9180 + 800 = 9980, both 20 short of the far edge; a step of 30
        // does not fit and becomes 0, not 20. The left and up limits look only at the origin, the
        // right and down ones only at the far edges.
        double step, left, up, right, down;
    } cases[] = {
        {"at x 20, y 20", {20, 20, 1000, 800}, -30, -20, -20, -30, -30},
        {"room everywhere", {500, 500, 1000, 800}, 30, 30, 30, 30, 30},
        {"20 before the far edges", {22980, 9180, 1000, 800}, 30, 30, 30, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mBoard->ClampScrollLeft(c.visible, c.step), c.left);
        EXPECT_EQ(mBoard->ClampScrollUp(c.visible, c.step), c.up);
        EXPECT_EQ(mBoard->ClampScrollRight(c.visible, c.step), c.right);
        EXPECT_EQ(mBoard->ClampScrollDown(c.visible, c.step), c.down);
    }
}

TEST_F(BeatDisplayBoardTest, NewCardsTakeTheFirstFreePointOfTheDiagonal) {
    // Without an item there is no size to go by, so the rectangle is empty.
    EXPECT_EQ(mBoard->GetDefaultItemRect(nullptr), Rect(0, 0, 0, 0));
    const QSUUID a = AddCard(*mBoard, "a", {64, 64, 240, 100});
    const std::shared_ptr<QSListItem> item = mScript.FindListItem(a);
    EXPECT_EQ(mBoard->GetDefaultItemRect(item), Rect(0, 0, 240, 100));
    AddCard(*mBoard, "b", {0, 0, 240, 100});
    AddCard(*mBoard, "c", {32, 32, 180, 50});
    // The corners 0,0 (b), 32,32 (c) and 64,64 (a) are taken, so 96,96 is next. That point still
    // lies inside b, which shows that a point is free when no card has its corner there;
    // overlapping is allowed.
    EXPECT_EQ(mBoard->GetDefaultItemRect(item), Rect(96, 96, 240, 100));

    const QSUUID d = AddCard(*mBoard, "d", {500, 700, 240, 100});
    // d starts away from the diagonal and is moved onto it, keeping its size.
    mBoard->PlaceItem(mScript.FindListItem(d));
    EXPECT_EQ(mBoard->FindItem(d)->GetRect(), Rect(96, 96, 240, 100));
}

TEST_F(BeatDisplayBoardTest, TheFactoryMakesTheCardOfEachKind) {
    QSBeatDisplayBoard::ItemFactory factory;
    // These numbers are not the types of the cards made below: for 1 the answer is 1, but the card
    // created for 1 has type 2.
    EXPECT_EQ(factory.GetItemType(1), 1);
    EXPECT_EQ(factory.GetItemType(3), 4);
    EXPECT_EQ(factory.GetItemType(4), 1);
    EXPECT_EQ(factory.GetItemType(6), 8);
    struct Case {
        int8_t kind;
        int type;
    } cases[] = {{1, 2}, {2, 2}, {4, 4}, {5, 5}, {8, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        const auto item = std::dynamic_pointer_cast<QSItem>(factory.CreateItem(c.kind));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), c.type);
        // The factory gives a card its size but no place; the board has to position it afterwards.
        EXPECT_EQ(item->GetRect(), Rect(0, 0, 240, 100));
    }
    // A number without a card gives null instead of throwing, so callers must check the result.
    EXPECT_EQ(factory.CreateItem(3), nullptr);
    EXPECT_EQ(factory.CreateItem(9), nullptr);
    EXPECT_TRUE(mBoard->IsEmpty());
}

TEST_F(BeatDisplayBoardTest, TheGridAlternatesLinesHalfAStepIn) {
    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    mBoard->DrawGrid(graphics, {0, 0, 100, 60});
    // Taken from the theme and not written out, so the test holds whatever colour the theme has.
    const std::string pen =
        " pen 1x1 " + ToText(QSThemes::The().GetColor(nullptr, QSThemes::kBoardForeColor)) +
        " style 0";
    const std::vector<std::string> expected = {
        "line (20,0)-(20,60)" + pen,
        "line (0,20)-(100,20)" + pen,
        "line (60,0)-(60,60)" + pen,
    };
    // The first lines lie 20 in and the next 40 further: x 20 and 60, y 20. The next would be x
    // 100 and y 60, the far edges themselves, which get no line.
    EXPECT_EQ(log, expected);
}

TEST_F(BeatDisplayBoardTest, AnEmptyBoardShowsItsHintInTheMiddle) {
    std::vector<std::string> log;
    QSGraphics graphics(std::make_shared<RecordingGraphicsImp>(log));
    mBoard->DrawEmptyBoardHint(graphics, {0, 0, 1000, 500});
    // 29 bytes at 7 units each, 12 high.
    const std::vector<std::string> expected = {
        "measure 'Double-click to create a beat'",
        "text 'Double-click to create a beat' in (399,244,203,12)",
    };
    // The text is measured first because its place depends on its size: y is 250 - 6 = 244, and x
    // is 500 - 101 = 399, with half of 203 cut to 101.
    EXPECT_EQ(log, expected);
}

TEST_F(BeatDisplayBoardTest, AddingAndRemovingCardsIsOfferedFirst) {
    std::shared_ptr<QSListItem> beat = mScript.CreateListItem(1, QSUUIDTools::Generate());
    const Rect at(300, 200, 240, 100);
    // Kept so that permission can be given back after each refusal.
    QSDisplayBoardCmdDelegate* const granting = mBoard->GetCommandDelegate();
    mBoard->SetCommandDelegate(&mRefusing);
    // A refused add returns the nil id, which is how the caller learns of it.
    EXPECT_EQ(mBoard->AddListItem(beat, &at), QSUUIDTools::Nil());
    EXPECT_TRUE(mBoard->IsEmpty());
    EXPECT_EQ(mRefusing.mRefused, 1);

    mBoard->SetCommandDelegate(granting);
    // A new card is made first, as the board's own commands make it.
    beat->GetOrCreateDisplayItem(mBoard->GetSubscriberID(), 2, mBoard.get());
    const QSUUID id = mBoard->AddListItem(beat, &at);
    EXPECT_EQ(id, beat->GetUUID());
    ASSERT_NE(mBoard->FindItem(id), nullptr);
    EXPECT_EQ(mBoard->FindItem(id)->GetRect(), at);
    EXPECT_EQ(mBoard->FindItem(id)->GetItemType(), 2);
    EXPECT_FALSE(mBoard->IsEmpty());

    mBoard->SetCommandDelegate(&mRefusing);
    mBoard->RemoveItemByID(id);
    EXPECT_FALSE(mBoard->IsEmpty());
    // The count runs on from the refused add, so this is the second refusal.
    EXPECT_EQ(mRefusing.mRefused, 2);
    mBoard->SetCommandDelegate(granting);
    mBoard->RemoveItemByID(id);
    EXPECT_TRUE(mBoard->IsEmpty());
}
