/*
 * Checks the geometry behind dragging, resizing, scrolling by drag and moving items on a plane of
 * 1000 by 1000. The tests call the board's steps directly, without mouse events, so they set up
 * the drag point, resize edges and limits that a real gesture would supply. Snapping is on unless
 * a test turns it off.
 */
#include "board/model/QSDisplayBoard.h"

#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <climits>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {

using Calls = std::vector<std::string>;

// Opens the edges of a resize as the input handlers do when it begins.
class ResizingBoard : public TestBoard {
public:
    using QSDisplayBoard::SetResizeEdges;
};

// Stops every drag it is asked about.
class StoppingDelegate : public RecordingBoardDelegate {
public:
    // False ends the drag before any item is moved.
    bool DidDragSelection(QSDisplayBoard&, const QSGenericPoint<int>&,
                          const QSGenericPoint<int>&) override {
        mCalls.push_back("drag");
        return false;
    }
};

} // namespace

class BoardDragTest : public BoardTest {
protected:
    // The board is held as its own type, since the tests need the SetResizeEdges that
    // ResizingBoard makes public.
    BoardDragTest() {
        mBoard = std::make_shared<ResizingBoard>();
        mScript.AddBoard(1, mBoard);
        mBoard->SetDisplayArea({0, 0, 1000, 1000});
    }
    QSGenericRect<int> RectOf(const std::string& name) {
        return mBoard->FindItem(Find(name))->GetRect();
    }
    std::shared_ptr<ResizingBoard> mBoard;
};

TEST_F(BoardDragTest, DraggingMovesEverySelectedItemByTheSameDistance) {
    mBoard->SetSnapToGrid(false);
    for (const char* name : {"a", "b", "c"})
        mBoard->SelectItemByID(AddCard(*mBoard, name, {100, 100, 240, 100}));
    // A drag over no distance does nothing at all; even the last drag point keeps its initial (0,
    // 0).
    mBoard->DragSelected({10, 10}, {10, 10});
    EXPECT_EQ(mBoard->GetLastDragPoint(), (QSGenericPoint<int>{0, 0}));
    // The distance is to minus from, (25 - 10, 5 - 10) = (15, -5), which takes each card from
    // (100, 100) to (115, 95).
    mBoard->DragSelected({10, 10}, {25, 5});
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(RectOf(name), QSGenericRect<int>(115, 95, 240, 100)) << name;
    EXPECT_EQ(mBoard->GetLastDragPoint(), (QSGenericPoint<int>{25, 5}));

    // A delegate that stops the drag: the ones after it are not asked, nothing moves.
    auto stopping = std::make_shared<StoppingDelegate>();
    auto later = std::make_shared<StoppingDelegate>();
    mBoard->AddDelegate(stopping);
    mBoard->AddDelegate(later);
    mBoard->DragSelected({0, 0}, {50, 50});
    EXPECT_EQ(stopping->mCalls, (Calls{"drag"}));
    EXPECT_TRUE(later->mCalls.empty());
    EXPECT_EQ(RectOf("a"), QSGenericRect<int>(115, 95, 240, 100));
}

// The right limit is 10 + 590 = 600, so a pull to 900 gives a width of 600 - 100 = 500. With
// snapping the edge itself goes to the grid: 457 becomes 460 and the width 360, while 449 becomes
// 440 and the width 340. When 16 and 64 are set together the top edge moves and the bottom stays
// at 200.
TEST_F(BoardDragTest, ResizingMovesTheGrabbedEdgesWithinTheLimits) {
    struct Case {
        int edges;
        bool snap;
        QSGenericPoint<int> to;
        QSGenericRect<int> rect;
    } cases[] = {
        // The left edge stops at the limits; the right edge stays.
        {8, false, {-50, 0}, {10, 100, 330, 100}},
        {32, false, {900, 0}, {100, 100, 500, 100}},
        {32, true, {457, 0}, {100, 100, 360, 100}},
        {32, true, {449, 0}, {100, 100, 340, 100}},
        {16 | 64, false, {0, 150}, {100, 150, 240, 50}},
        {64, false, {0, 150}, {100, 100, 240, 50}},
        {8 | 64, true, {57, 289}, {60, 100, 280, 180}},
    };
    const QSUUID id = AddCard(*mBoard, "a");
    mBoard->SelectItemByID(id);
    mBoard->SetResizeLimits({10, 10, 590, 590});
    for (const Case& c : cases) {
        // Every case starts from the same rectangle, since the last one has left the card resized.
        mBoard->FindItem(id)->SetRect({100, 100, 240, 100});
        if (mBoard->IsSnapToGrid() != c.snap)
            mBoard->SetSnapToGrid(c.snap);
        mBoard->SetResizeEdges(c.edges);
        mBoard->ResizeSelectedItem(c.to);
        EXPECT_EQ(RectOf("a"), c.rect) << c.edges << " to " << c.to.x << "," << c.to.y;
    }
    // The drag point keeps the raw pointer, not the edges snapped to 60 and 280.
    EXPECT_EQ(mBoard->GetLastDragPoint(), (QSGenericPoint<int>{57, 289}));
}

TEST_F(BoardDragTest, TheBoardDragScrollsByNearlyThePointersMotion) {
    std::shared_ptr<RecordingBoardDelegate> delegate = std::make_shared<RecordingBoardDelegate>();
    mBoard->AddDelegate(delegate);
    mBoard->SetScrollAxisEnabled(3, true);
    mBoard->SetLastDragPoint({0, 0});
    for (const QSGenericPoint<int> point : {QSGenericPoint<int>{-100, 1}, {-1, 0}, {1, -1}})
        mBoard->ScrollTowards(point);
    // The board scrolls against the pointer, and each point is measured from the same drag point
    // (0, 0). A motion of -100 scrolls by 99, -1 by 1, and +1 by nothing.
    EXPECT_EQ(delegate->Calls("scroll"), (Calls{"scroll 99,0", "scroll 1,0", "scroll 0,1"}));
}

// The far edges may touch the plane's but not pass them: 100 + 660 + 240 = 1000 is allowed and 661
// is not, and likewise 100 + 800 + 100 downwards. INT_MAX must be refused although adding it to
// the origin would overflow an int.
TEST_F(BoardDragTest, AMoveMustKeepTheItemOnThePlane) {
    const QSUUID id = AddCard(*mBoard, "a", {100, 100, 240, 100});
    struct Case {
        QSGenericPoint<int> delta;
        bool allowed;
    } cases[] = {{{0, 0}, true},    {{-95, 0}, true}, {{-111, 0}, false}, {{660, 0}, true},
                 {{661, 0}, false}, {{0, 800}, true}, {{0, 801}, false},  {{INT_MAX, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(mBoard->CanMoveItemBy(id, c.delta), c.allowed) << c.delta.x << "," << c.delta.y;
    // An id that no item has is no obstacle, whatever the distance.
    EXPECT_TRUE(mBoard->CanMoveItemBy(QSUUIDTools::Generate(), {5000, 5000}));
}

TEST_F(BoardDragTest, MovedItemsLandWithTheItemUnderTheMouseOnTheGrid) {
    AddCard(*mBoard, "under", {0, 0, 240, 100});
    AddCard(*mBoard, "other", {300, 7, 240, 100});
    // "other" comes first in the list, so the item that leads the move must be found by the press
    // point and not by its position.
    const std::list<QSUUID> both{Find("other"), Find("under")};
    // The mouse went down at (0, 0), on "under": it lands on the grid, "other" moves with it.
    mBoard->MoveItems(both, {0, 0}, {13, 27});
    EXPECT_EQ(RectOf("under"), QSGenericRect<int>(20, 20, 240, 100));
    // MoveItemRect snaps each origin on its own as well.
    EXPECT_EQ(RectOf("other"), QSGenericRect<int>(320, 20, 240, 100));
    // Without snapping the raw distance.
    mBoard->SetSnapToGrid(false);
    mBoard->MoveItems(both, {0, 0}, {3, 4});
    EXPECT_EQ(RectOf("under"), QSGenericRect<int>(23, 24, 240, 100));
    EXPECT_EQ(RectOf("other"), QSGenericRect<int>(323, 24, 240, 100));
}
