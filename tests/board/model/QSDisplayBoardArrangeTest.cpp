/*
 * Checks the commands that arrange a selection: snapping to the grid, a column, a row and a
 * cascade. Each test adds named cards, selects them and runs one command, then reads the
 * rectangles back by name. The fixture also swaps in a recording dialog factory and analytics
 * tracker, so alerts and logged events can be compared as lists. Where a test leaves snapping on,
 * start points are moved to the grid of 20.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/ui/QSDialogFactory.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {
using Calls = std::vector<std::string>;
// Compared whole with the dialog log, so any change to the wording of the alert must be made here
// too.
constexpr const char* kColumnAlert =
    "alert Not all beats could be arranged because the column encountered the edge of the ruru "
    "rired. [] 0 kind 0 [|]";
} // namespace

class BoardArrangeTest : public BoardTest {
protected:
    BoardArrangeTest() {
        mBoard = MakeBoard(mDelegate);
        mBoard->SetDisplayArea({0, 0, 1000, 1000});
    }
    QSGenericRect<int> RectOf(const std::string& name) {
        return mBoard->FindItem(Find(name))->GetRect();
    }
    // K, L and M of 200 x 120, selected in that order.
    void AddKLM() {
        // M and L share the top 100, and M is the one expected to lead the column. The selection
        // order K, L, M differs from the expected order M, L, K.
        for (const auto& [name, x, y] : {std::tuple{"K", 50, 300}, {"L", 400, 100}, {"M", 60, 100}})
            mBoard->SelectItemByID(AddCard(*mBoard, name, {x, y, 200, 120}));
    }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
    // Each log is declared before the fake that writes to it, so it is built first and destroyed
    // last.
    std::vector<std::string> mDialogLog;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mDialogLog};
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
};

TEST_F(BoardArrangeTest, AligningToTheGridSnapsEvenWithSnappingOffAndClearsTheSelection) {
    mBoard->SetSnapToGrid(false);
    mBoard->SelectItemByID(AddCard(*mBoard, "a", {13, 27, 240, 100}));
    mBoard->SelectItemByID(AddCard(*mBoard, "b", {100, 95, 240, 100}));
    mBoard->AlignSelectedItemsToGrid();
    // Each origin goes to the nearest multiple of 20: 13 and 27 both become 20, and 95 becomes
    // 100. Sizes are left alone.
    EXPECT_EQ(RectOf("a"), QSGenericRect<int>(20, 20, 240, 100));
    EXPECT_EQ(RectOf("b"), QSGenericRect<int>(100, 100, 240, 100));
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
    // One event for the command, however many items it moved.
    EXPECT_EQ(mEvents, (Calls{"AlignBeatsToGrid"}));
    EXPECT_EQ(mDelegate->Calls("invalidate 0").back(), "invalidate 0,0,1000,1000");
}

TEST_F(BoardArrangeTest, AColumnStacksTheItemsTopFirstAndBringsThePlacedOnesForward) {
    mBoard->SetSnapToGrid(false);
    AddKLM();
    // The anchor (-1, -1) leaves the first item where it is and builds the column from there. The
    // next top is the last one plus the height plus a gap of 20: 100 + 120 + 20 = 240, then 380.
    mBoard->AlignSelectedItemsAsColumn({-1, -1});
    EXPECT_EQ(RectOf("M"), QSGenericRect<int>(60, 100, 200, 120));
    EXPECT_EQ(RectOf("L"), QSGenericRect<int>(60, 240, 200, 120));
    EXPECT_EQ(RectOf("K"), QSGenericRect<int>(60, 380, 200, 120));
    // M gave the start and was not placed, so it ends behind L and K in the item list.
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (Calls{"L", "K", "M"}));
    EXPECT_TRUE(mDialogLog.empty());
    EXPECT_EQ(mEvents, (Calls{"AlignBeatsAsCol"}));
}

TEST_F(BoardArrangeTest, AnAnchoredColumnStartsOnTheGrid) {
    AddKLM();
    // Snapping is still on, so 33 and 47 both go to 40, and the tops follow at steps of 140: 40,
    // 180, 320.
    mBoard->AlignSelectedItemsAsColumn({33, 47});
    EXPECT_EQ(RectOf("M"), QSGenericRect<int>(40, 40, 200, 120));
    EXPECT_EQ(RectOf("L"), QSGenericRect<int>(40, 180, 200, 120));
    EXPECT_EQ(RectOf("K"), QSGenericRect<int>(40, 320, 200, 120));
}

// K would stand at 380 and end at 380 + 120 = 500. A plane of 500 just holds it; at 499 it keeps
// its old place, while L, placed before it, stays moved.
TEST_F(BoardArrangeTest, AColumnStopsAtTheEdgeOfTheBoardWithOneAlert) {
    struct Case {
        int bottom;
        QSGenericRect<int> k;
        Calls alerts;
    } cases[] = {
        {500, {60, 380, 200, 120}, {}},
        {499, {50, 300, 200, 120}, {kColumnAlert}},
    };
    mBoard->SetSnapToGrid(false);
    AddKLM();
    for (const Case& c : cases) {
        // Without this the alert of one round would be counted in the next.
        mDialogLog.clear();
        for (const auto& [name, x, y] : {std::tuple{"K", 50, 300}, {"L", 400, 100}, {"M", 60, 100}})
            mBoard->FindItem(Find(name))->SetRect({x, y, 200, 120});
        auto board = std::make_shared<TestBoard>();
        // A fresh board without delegates, whose plane stays as set.
        const QSUUID list = mScript.GetDefaultSubscriberID(5);
        mScript.AddBoard(1, board, &list);
        board->SetSnapToGrid(false);
        board->SetDisplayArea({0, 0, 1000, c.bottom});
        for (const auto& [name, x, y] : {std::tuple{"K", 50, 300}, {"L", 400, 100}, {"M", 60, 100}})
            AddCard(*board, name, {x, y, 200, 120});
        for (const char* name : {"K", "L", "M"})
            board->FindItem(Find(name))->SetSelected(true);
        board->AlignSelectedItemsAsColumn({-1, -1});
        EXPECT_EQ(board->FindItem(Find("L"))->GetRect(), QSGenericRect<int>(60, 240, 200, 120));
        EXPECT_EQ(board->FindItem(Find("K"))->GetRect(), c.k) << c.bottom;
        EXPECT_EQ(mDialogLog, c.alerts) << c.bottom;
        // Each round registers its own board, so it has to be taken out again before the next one.
        mScript.RemoveBoard(list);
    }
}

TEST_F(BoardArrangeTest, ARowRunsLeftFirstAndNeedsTwoItems) {
    mBoard->SetSnapToGrid(false);
    mBoard->SelectItemByID(AddCard(*mBoard, "lone", {5, 5, 100, 50}));
    // With a single item selected, neither command moves it to the anchor or logs an event.
    mBoard->AlignSelectedItemsAsRow({0, 0});
    mBoard->CascadeSelectedItems({0, 0});
    EXPECT_EQ(RectOf("lone"), QSGenericRect<int>(5, 5, 100, 50));
    EXPECT_TRUE(mEvents.empty());

    mBoard->SelectItemByID(AddCard(*mBoard, "first", {0, 200, 100, 50}));
    // "lone" is still selected, so there are now two. "first" has the smaller left edge and sets
    // the top of 200; "lone" follows at 0 + 100 + 20 = 120.
    mBoard->AlignSelectedItemsAsRow({-1, -1});
    EXPECT_EQ(RectOf("first"), QSGenericRect<int>(0, 200, 100, 50));
    EXPECT_EQ(RectOf("lone"), QSGenericRect<int>(120, 200, 100, 50));
}

TEST_F(BoardArrangeTest, ALineSkipsSelectedItemsThisBoardDoesNotShow) {
    mBoard->SetSnapToGrid(false);
    AddKLM();
    mScript.FindListItem(Find("L"))->RemoveDisplayItem(mBoard->GetSubscriberID());
    mBoard->AlignSelectedItemsAsColumn({-1, -1});
    // K takes the place right below M, at 100 + 120 + 20 = 240. The skipped L leaves no gap, or K
    // would stand at 380.
    EXPECT_EQ(RectOf("K"), QSGenericRect<int>(60, 240, 200, 120));
}

TEST_F(BoardArrangeTest, ACascadeFansOutFromTheLastSelected) {
    for (const char* name : {"first", "middle", "last"})
        mBoard->SelectItemByID(AddCard(*mBoard, name, {500, 500, 100, 50}));
    // The anchor snaps from (105, 61) to (100, 60). The item selected last takes it, and each
    // earlier one lies 20 further right and down, so "first" ends at (140, 100) and leads the item
    // list.
    mBoard->CascadeSelectedItems({105, 61});
    EXPECT_EQ(RectOf("last"), QSGenericRect<int>(100, 60, 100, 50));
    EXPECT_EQ(RectOf("middle"), QSGenericRect<int>(120, 80, 100, 50));
    EXPECT_EQ(RectOf("first"), QSGenericRect<int>(140, 100, 100, 50));
    EXPECT_EQ(Names(mBoard->GetItemIDs()).front(), "first");
    EXPECT_EQ(mEvents, (Calls{"CascadeBeats"}));
}
