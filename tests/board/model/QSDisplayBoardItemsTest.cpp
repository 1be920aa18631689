/*
 * Drives a board through moving, resizing, snapping, scrolling and removing items and compares the
 * outcome with fixed rectangles and delegate calls. AddCard puts an item on the board and returns
 * its identifier, which FindItem turns into the display item whose rectangle is read back. The
 * delegate logs its calls as strings in order, so tests clear the log after their setup and
 * compare just what follows. A refusing command delegate shows that a change needs consent.
 */
#include "board/model/QSDisplayBoard.h"

#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <climits>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {
using Calls = std::vector<std::string>;
} // namespace

class BoardItemsTest : public BoardTest {
protected:
    BoardItemsTest() { mBoard = MakeBoard(mDelegate); }
    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

// The order is move, snap, then offset. With a grid of 40 the step is 20: 13 + 5 = 18 and 27 both
// go to 20, and the offset (3, -4) then gives (23, 16), off the grid. Halves round away from zero:
// 30 becomes 40 and -30 becomes -40, while 29 and -29 become 20 and -20.
TEST_F(BoardItemsTest, MovesSnapTheNewOriginToHalfTheGridBeforeTheOffset) {
    struct Case {
        bool snap;
        int gridSize;
        QSGenericPoint<int> from, by, offset, to;
    } cases[] = {
        {true, 40, {13, 27}, {5, 0}, {0, 0}, {20, 20}},
        {true, 40, {13, 27}, {5, 0}, {3, -4}, {23, 16}},
        {true, 40, {0, 0}, {29, 30}, {0, 0}, {20, 40}},
        {true, 40, {0, 0}, {-30, -29}, {0, 0}, {-40, -20}},
        {true, 10, {0, 0}, {7, 2}, {0, 0}, {5, 0}},
        {false, 40, {13, 27}, {5, 0}, {3, -4}, {21, 23}},
    };
    const QSUUID id = AddCard(*mBoard, "a");
    for (const Case& c : cases) {
        mBoard->SetSnapToGrid(c.snap);
        mBoard->SetGridSize(c.gridSize);
        const std::shared_ptr<QSItem> item = mBoard->FindItem(id);
        // Written straight to the item, so the cases can share one card without inheriting the
        // position the previous case left.
        item->SetRect({c.from.x, c.from.y, 240, 100});
        mBoard->MoveItemRect(*item, c.by.x, c.by.y, c.offset, false);
        EXPECT_EQ(item->GetRect(), QSGenericRect<int>(c.to.x, c.to.y, 240, 100))
            << c.from.x << "," << c.from.y << " by " << c.by.x << "," << c.by.y;
    }
}

// Snapping divides by half the grid size in integers, and half of 1 is 0. A size of 2 is accepted:
// its step of 1 leaves (3, -3) in place, where the earlier 40 would have pulled it to (0, 0).
TEST_F(BoardItemsTest, GridSizesThatWouldDivideByZeroAreRefused) {
    for (int size : {1, 0, -40})
        mBoard->SetGridSize(size);
    EXPECT_EQ(mBoard->GetGridSize(), 40);
    mBoard->SetGridSize(2);
    EXPECT_EQ(mBoard->SnapPointToGrid({3, -3}), (QSGenericPoint<int>{3, -3}));
}

TEST_F(BoardItemsTest, ARefusedRectangleChangeLeavesTheItemAndTellsNobody) {
    const QSUUID id = AddCard(*mBoard, "a", {10, 10, 240, 100});
    const std::shared_ptr<QSItem> item = mBoard->FindItem(id);
    mBoard->SetCommandDelegate(&mRefusing);
    mDelegate->mCalls.clear();
    mBoard->MoveItemRect(*item, 100, 100, {0, 0}, false);
    mBoard->SetItemRect(*item, {0, 0, 50, 50}, false);
    // The snap setting asks the command delegate just as the rectangle changes do, so this is the
    // third refusal and snapping stays on.
    mBoard->SetSnapToGrid(false);
    EXPECT_EQ(mRefusing.mRefused, 3);
    EXPECT_EQ(item->GetRect(), QSGenericRect<int>(10, 10, 240, 100));
    EXPECT_TRUE(mBoard->IsSnapToGrid());
    EXPECT_TRUE(mDelegate->mCalls.empty());
}

TEST_F(BoardItemsTest, SettingARectangleRedrawsTheOldPlaceAndGrowsThePlane) {
    const QSUUID id = AddCard(*mBoard, "a", {10, 10, 240, 100});
    const std::shared_ptr<QSItem> item = mBoard->FindItem(id);
    mDelegate->mCalls.clear();
    // The edges grow one at a time: first the width to 500 + 100 = 600 while the height is still
    // 0, then the height to 300 + 50 = 350. The old place is told as a rectangle, since the item
    // no longer carries it once it has moved.
    mBoard->SetItemRect(*item, {500, 300, 100, 50}, true);
    // The plane grows to the right, then downwards.
    EXPECT_EQ(mDelegate->mCalls, (Calls{"invalidate a", "invalidate 10,10,240,100", "update a",
                                        "area 0,0,600,0", "area 0,0,600,350"}));
    // A frame at the limits of int grows the plane as far as an int reaches.
    mBoard->SetItemRect(*item, {INT_MAX - 10, 0, INT_MAX, 10}, false);
    EXPECT_EQ(mBoard->GetDisplayArea().width, INT_MAX);
    // An item that shows no list item is not moved.
    QSItem loose;
    mBoard->SetItemRect(loose, {1, 1, 1, 1}, false);
    EXPECT_EQ(loose.GetRect(), QSGenericRect<int>(0, 0, 240, 100));
}

TEST_F(BoardItemsTest, GrowingThePlaneToTheLeftMovesEveryItemInstead) {
    const QSUUID id = AddCard(*mBoard, "a", {0, 0, 240, 100});
    // With a grid of 40, a snapped move by 30 would end at 40; the expectations below need the
    // exact 30.
    mBoard->SetSnapToGrid(false);
    mBoard->SetDisplayArea({0, 0, 1000, 1000});
    mDelegate->mCalls.clear();
    mBoard->ScrollBy(-30, 20);
    // The origin stays at 0,0. Going 30 past the left edge widens the plane to 1030 and shifts the
    // card right by 30; the 20 downwards only adds height, so the card keeps its y.
    EXPECT_EQ(mBoard->GetDisplayArea(), QSGenericRect<int>(0, 0, 1030, 1020));
    EXPECT_EQ(mBoard->FindItem(id)->GetRect(), QSGenericRect<int>(30, 0, 240, 100));
    EXPECT_EQ(mDelegate->Calls("scroll"), (Calls{"scroll 30,0"}));
    // The vertical amount goes out only while the vertical axis scrolls.
    mBoard->SetScrollAxisEnabled(3, true);
    EXPECT_TRUE(mBoard->IsScrollAxisEnabled(3));
    mBoard->SetScrollAxisEnabled(0, false);
    EXPECT_FALSE(mBoard->IsScrollAxisEnabled(3));
    EXPECT_FALSE(mBoard->IsScrollAxisEnabled(2));
    mBoard->ScrollWindow(12, 12, nullptr, false);
    EXPECT_EQ(mDelegate->Calls("scroll").back(), "scroll 12,12");
    // Only the right and bottom edges grow the plane; frames at the limits of int do not wrap.
    EXPECT_EQ(mBoard->ExtendDisplayAreaToInclude({-500, -500, 10, 10}),
              (QSGenericPoint<int>{0, 0}));
    EXPECT_EQ(mBoard->ExtendDisplayAreaToInclude({INT_MAX - 5, 0, INT_MAX, 10}).x, INT_MAX);
    EXPECT_EQ(mBoard->GetDisplayArea().width, INT_MAX);
}

// The board tells whether it shows an item from its count of entries by identifier; each change
// of the map must keep that count.
TEST_F(BoardItemsTest, AnItemIsFoundExactlyWhileTheBoardHoldsAnEntryOfIt) {
    const QSUUID a = AddCard(*mBoard, "a");
    const QSUUID b = AddCard(*mBoard, "b");
    const QSUUID never = QSUUIDTools::Generate();
    // Compares the board's quick answer with a full scan of the map. The identifier that was never
    // added must give false both ways at each step.
    const auto agrees = [&](const char* step) {
        for (const QSUUID& id : {a, b, never}) {
            const auto& map = mBoard->GetItemMap();
            const bool held = std::any_of(map.begin(), map.end(),
                                          [&id](const auto& entry) { return entry.second == id; });
            EXPECT_EQ(mBoard->FindItemEntry(id), held) << step;
        }
    };
    agrees("added");
    // Adds a bare map entry and no second card, which takes the count for a to 2; one removal must
    // therefore still leave a found.
    mBoard->AddEntry(1, a);
    agrees("a second entry");
    mBoard->RemoveItemByID(a);
    agrees("one of two removed");
    mBoard->RemoveItemByID(a);
    agrees("both removed");
    mBoard->PushListItemToFront(b);
    mBoard->PushListItemToBack(b);
    agrees("moved");
    mBoard->SelectItemByID(b);
    mBoard->BringSelectedItemsToFront();
    agrees("brought to front");
    mBoard->RemoveSelectedItems();
    agrees("selection removed");
    // The lambda would also be content if map and count both still held b, so the removal itself
    // is checked here.
    EXPECT_FALSE(mBoard->FindItemEntry(b));
}

TEST_F(BoardItemsTest, RemovalTakesTheFirstEntryAndTellsTheLastRectangle) {
    const QSUUID a = AddCard(*mBoard, "a", {1, 2, 3, 4});
    const QSUUID b = AddCard(*mBoard, "b");
    const QSUUID c = AddCard(*mBoard, "c");
    for (const QSUUID& id : {a, b, c})
        mBoard->SelectItemByID(id);
    // A second entry of one identifier: only the first goes.
    mBoard->AddEntry(1, a);
    mDelegate->mCalls.clear();
    mBoard->RemoveItemByID(a);
    EXPECT_EQ(mDelegate->mCalls, (Calls{"remove a 1,2,3,4"}));
    EXPECT_TRUE(mBoard->FindItemEntry(a));
    // The first removal takes the display item off the list item even though a second entry of the
    // same identifier stays in the map.
    EXPECT_EQ(mScript.FindListItem(a)->FindDisplayItem(mBoard->GetSubscriberID()), nullptr);
    // The second entry has no display item left: the empty rectangle.
    mBoard->RemoveItemByID(a);
    EXPECT_EQ(mDelegate->Calls("remove").back(), "remove a 0,0,0,0");

    mBoard->RemoveSelectedItems();
    EXPECT_TRUE(mBoard->IsEmpty());
    // The list items stay in the script.
    EXPECT_NE(mScript.FindListItem(b), nullptr);
    mBoard->RemoveSelectedItems();
}
