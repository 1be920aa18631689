/*
 * Checks how presses, movements, releases and the space bar become selections and gestures. A
 * press alone starts no gesture: the first movement picks lasso, drag, resize or scroll from the
 * place of the press, the boundary location and the space bar, and the release returns the
 * tracking mode to 0. Tests send these events in order to a board with three cards in a row and
 * read the selection, rectangles and mode. The last test follows an undo group that the release
 * closes.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoable.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSMouseEvent.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {

using Calls = std::vector<std::string>;

// Also used for movements and releases, which need no more than a point here.
QSMouseEvent Press(QSGenericPoint<int> point, bool command = false, int clicks = 1) {
    return QSMouseEvent(command, false, false, 0, clicks, point, 0);
}

class SelectionPostCount : public QSObserver {
public:
    // The notification center is shared by the whole process while this observer lives on the
    // stack, so it has to remove itself in its destructor.
    SelectionPostCount() {
        QSNotificationCenter::The().AddObserver(this, QSBeatSelectionChangedMessage::kName,
                                                nullptr);
    }
    ~SelectionPostCount() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

} // namespace

class BoardInputTest : public BoardTest {
protected:
    BoardInputTest() {
        mBoard = MakeBoard(mDelegate);
        // Without snapping the cards move by exactly the pointer's distance. They span 0 to 240,
        // 300 to 540 and 600 to 840 at the top, which leaves (100, 500) on the empty board.
        mBoard->SetSnapToGrid(false);
        AddCard(*mBoard, "a", {0, 0, 240, 100});
        AddCard(*mBoard, "b", {300, 0, 240, 100});
        AddCard(*mBoard, "c", {600, 0, 240, 100});
    }
    void Click(QSGenericPoint<int> point, bool command = false) {
        mBoard->MouseDown(Press(point, command));
        mBoard->MouseUp(Press(point, command));
    }
    // Leaves the button down so that a test can look at the running gesture; the caller has to
    // send the release. The stop halfway starts the gesture, and the second movement continues it.
    void Drag(QSGenericPoint<int> from, QSGenericPoint<int> to) {
        mBoard->MouseDown(Press(from));
        mBoard->MouseDragged(Press({(from.x + to.x) / 2, (from.y + to.y) / 2}), {0, 0, 900, 900});
        mBoard->MouseDragged(Press(to), {0, 0, 900, 900});
    }
    std::vector<std::string> Selected() { return Names(mBoard->GetSelectedItemIDs()); }
    QSGenericRect<int> RectOf(const std::string& name) {
        return mBoard->FindItem(Find(name))->GetRect();
    }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

TEST_F(BoardInputTest, AClickSelectsOnItsReleaseAndCommandClicksToggle) {
    mBoard->MouseDown(Press({10, 10}));
    // The press alone must not select, because it may still turn into a drag or a lasso.
    EXPECT_TRUE(Selected().empty());
    mBoard->MouseUp(Press({10, 10}));
    EXPECT_EQ(Selected(), (Calls{"a"}));
    Click({310, 10});
    EXPECT_EQ(Selected(), (Calls{"b"}));

    SelectionPostCount posts;
    Click({610, 10}, true);
    // The item selected last comes first in the list.
    EXPECT_EQ(Selected(), (Calls{"c", "b"}));
    // Adding one card to the selection posts one message.
    EXPECT_EQ(posts.mCount, 1);
    Click({310, 10}, true);
    EXPECT_EQ(Selected(), (Calls{"c"}));

    // A press on the empty board deselects at once.
    mBoard->MouseDown(Press({100, 500}));
    EXPECT_TRUE(Selected().empty());
    mBoard->MouseUp(Press({100, 500}));

    // A double click on the empty board reaches the board kind with no list item.
    mBoard->MouseDown(Press({100, 500}, false, 2));
    mBoard->MouseUp(Press({100, 500}, false, 2));
    ASSERT_EQ(mBoard->mDoubleClicked.size(), 1u);
    EXPECT_EQ(mBoard->mDoubleClicked[0], nullptr);
}

// The lasso covers 100 to 700 across and 50 to 500 down. It only partly covers "a" and "c", so
// touching a card is enough to select it. The other gestures select the card under the press, even
// the scroll.
TEST_F(BoardInputTest, TheFirstMovementDecidesTheGesture) {
    struct Case {
        const char* what;
        QSGenericPoint<int> from, to;
        int boundary;
        bool space;
        int mode;
        Calls selected;
    } cases[] = {
        {"lasso from the empty board", {100, 500}, {700, 50}, 0, false, 1, {"c", "b", "a"}},
        {"drag of an unselected card", {310, 10}, {330, 30}, 4, false, 2, {"b"}},
        {"resize at the right edge", {535, 10}, {560, 10}, 32, false, 3, {"b"}},
        {"scroll with the space bar", {310, 10}, {330, 30}, 4, true, 4, {"b"}},
        // The corner card, pressed at its own origin: the press is recorded.
        {"drag from the origin", {0, 0}, {20, 20}, 4, false, 2, {"a"}},
    };
    for (const Case& c : cases) {
        mBoard->ClearSelection();
        // Drags and resizes of earlier cases have moved the cards, so each case puts them back.
        for (const auto& [name, x] : {std::pair{"a", 0}, {"b", 300}, {"c", 600}})
            mBoard->FindItem(Find(name))->SetRect({x, 0, 240, 100});
        mBoard->SetBoundaryLocation(c.boundary);
        if (c.space)
            mBoard->KeyDown(QSKeyEvent(QSKey(std::string(" "))));
        Drag(c.from, c.to);
        EXPECT_EQ(mBoard->GetTrackingMode(), c.mode) << c.what;
        EXPECT_EQ(Selected(), c.selected) << c.what;
        mBoard->MouseUp(Press(c.to));
        // Lets go of the space bar, which would otherwise turn the next case into a scroll.
        mBoard->KeyUp();
        EXPECT_EQ(mBoard->GetTrackingMode(), 0) << c.what;
    }
}

TEST_F(BoardInputTest, DraggingMovesTheSelectionAndTheReleaseKeepsIt) {
    Click({10, 10});
    Click({310, 10}, true);
    // The distance is (20, 30) and applies to both selected cards, though the press was on "b".
    Drag({310, 10}, {330, 40});
    EXPECT_EQ(RectOf("a"), QSGenericRect<int>(20, 30, 240, 100));
    EXPECT_EQ(RectOf("b"), QSGenericRect<int>(320, 30, 240, 100));
    mBoard->MouseUp(Press({330, 40}));
    // After a drag the release must not count as a click, which would reduce the selection to "b".
    EXPECT_EQ(Selected(), (Calls{"b", "a"}));
    EXPECT_FALSE(mBoard->IsMouseDown());

    // A resize takes the visible rectangle as its limits.
    mBoard->SetBoundaryLocation(32);
    // "b" now spans 320 to 560. This plain click makes it the whole selection, and the press at
    // 555 is then near its right edge.
    Click({330, 40});
    Drag({555, 40}, {2000, 40});
    EXPECT_EQ(mBoard->GetResizeLimits(), QSGenericRect<int>(0, 0, 900, 900));
    // The pointer goes to 2000, but the edge stops at the right end of the visible rectangle that
    // Drag passes along.
    EXPECT_EQ(RectOf("b").GetRight(), 900);
    mBoard->MouseUp(Press({2000, 40}));
}

TEST_F(BoardInputTest, WithoutAPressNoGestureStarts) {
    mBoard->TrackMouseDrag({50, 50}, nullptr);
    EXPECT_EQ(mBoard->GetTrackingMode(), 0);
    // The point lies on "a", so a release without a press before it must select nothing.
    mBoard->MouseUp(Press({50, 50}));
    EXPECT_TRUE(Selected().empty());

    // Releasing the space bar ends a scroll-by-drag while the button stays down.
    mBoard->KeyDown(QSKeyEvent(QSKey(std::string(" "))));
    Drag({100, 500}, {150, 550});
    EXPECT_EQ(mBoard->GetTrackingMode(), 4);
    mBoard->KeyUp();
    EXPECT_EQ(mBoard->GetTrackingMode(), 0);
    EXPECT_TRUE(mBoard->IsMouseDown());
    // The button is still down, so the next movement chooses a gesture afresh. The press was on
    // the empty board and the space bar is up, which makes it a lasso.
    mBoard->MouseDragged(Press({200, 600}), {0, 0, 900, 900});
    EXPECT_EQ(mBoard->GetTrackingMode(), 1);
    mBoard->MouseUp(Press({200, 600}));
}

TEST_F(BoardInputTest, ASecondaryClickKeepsASelectionItFalls) {
    Click({10, 10});
    Click({310, 10}, true);
    // "b" is part of the selection, so both cards stay selected. Further down, a press on the
    // unselected "c" replaces the selection, and one on the empty board clears it.
    mBoard->RightMouseDown(Press({310, 10}), {0, 0});
    mBoard->MouseCancel(Press({310, 10}), {0, 0});
    EXPECT_EQ(Selected(), (Calls{"b", "a"}));
    EXPECT_FALSE(mBoard->IsMouseDown());
    mBoard->RightMouseDown(Press({610, 10}), {0, 0});
    EXPECT_EQ(Selected(), (Calls{"c"}));
    mBoard->RightMouseDown(Press({100, 500}), {0, 0});
    EXPECT_TRUE(Selected().empty());
}

TEST_F(BoardInputTest, AnUndoGroupSpansTheGestureUntilTheRelease) {
    struct GroupUndoable : QSUndoable {
        QSUndoMgr* GetUndoMgr() override { return &mUndoMgr; }
        std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t) override {
            auto step = std::make_unique<QSUndoObject>("step");
            // The handler does nothing, as the test looks only at how many steps can be undone.
            step->SetUndoHandler([](QSUndoObject&, QSUndoObject&) {});
            return step;
        }
        QSUndoMgr mUndoMgr;
    } undoable;
    // Ending a group when none is open must do no harm.
    mBoard->EndUndoGroup();
    mBoard->BeginUndoGroup(&undoable, 1067);
    // The second call must not open another group: after the release a single Undo has to use up
    // all there is.
    mBoard->BeginUndoGroup(&undoable, 1067);
    // While the group is open its step can't be undone yet; the release below closes it.
    EXPECT_FALSE(undoable.mUndoMgr.CanUndo());
    mBoard->MouseDown(Press({10, 10}));
    mBoard->MouseUp(Press({10, 10}));
    ASSERT_TRUE(undoable.mUndoMgr.CanUndo());
    undoable.mUndoMgr.Undo();
    EXPECT_FALSE(undoable.mUndoMgr.CanUndo());
}
