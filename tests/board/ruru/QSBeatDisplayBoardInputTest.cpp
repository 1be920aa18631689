/*
 * Drives a beat board through mouse and keyboard events and checks what reaches the cards, the
 * script, the undo history, the edit tokens and the views. The fixture supplies cards a to d and
 * logs that collect events, undo actions, token requests and delegate calls. A mouse gesture runs
 * as press, boundary location, drags and release, and the tests look at the state between those
 * steps as well as after them. Logs that setup may already have written to are cleared just before
 * the step being measured.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/ruru/RuruEditFixture.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScript.h"

#include <gtest/gtest.h>

using qs::test::At;
using qs::test::Calls;
using qs::test::HeldKeys;
using qs::test::Key;
using qs::test::RuruEditTest;
using qs::test::Typed;
using Rect = QSGenericRect<int>;

namespace {

// The selection notices, as previous and new selections.
class SelectionNotices : public QSObserver {
public:
    // Registers with the shared notification centre, so notices count from construction onward.
    // The destructor must withdraw the observer, or the centre would be left with a pointer to a
    // destroyed object.
    SelectionNotices() {
        QSNotificationCenter::The().AddObserver(this, QSBeatSelectionChangedMessage::kName,
                                                nullptr);
    }
    ~SelectionNotices() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        const auto* message =
            dynamic_cast<const QSBeatSelectionChangedMessage*>(notification.GetMessage());
        // The cast gives null for a message of another type, and such a notification is skipped.
        if (message != nullptr)
            mNotices.push_back({message->GetPreviousSelection(), message->GetNewSelection()});
    }
    // One entry per notice in order of arrival, the previous selection first and the new one
    // second.
    std::vector<std::pair<std::deque<QSUUID>, std::deque<QSUUID>>> mNotices;
};

} // namespace

TEST_F(RuruEditTest, ADoubleClickOnFreeSpaceMakesABeatOnTheHalfGridAndOnACardOpensItsEditor) {
    mBoard->SetSnapToGrid(true);
    // Card a normally covers (0,0) to (240,100), which includes the click at (107,93). It is moved
    // down so that the click hits free space.
    mBoard->FindItem(Find("a"))->SetRect({0, 600, 240, 100});
    const int before = mBoard->GetItemCount();
    mBoard->MouseDown(At({107, 93}, 2));
    mBoard->MouseUp(At({107, 93}, 2));
    ASSERT_EQ(mBoard->GetItemCount(), before + 1);
    const std::deque<QSUUID> selected = mBoard->GetSelectedItemIDs();
    ASSERT_EQ(selected.size(), 1u);
    const std::shared_ptr<QSItem> beat = mBoard->FindItem(selected.front());
    // Half of the 40 unit grid is 20, and each coordinate goes to the nearest multiple: 107
    // becomes 100 and 93 becomes 100 too.
    EXPECT_EQ(beat->GetRect(), Rect(100, 100, 240, 100));
    EXPECT_EQ(mBoard->GetCurrentFocusedItem(), beat->GetID());
    EXPECT_TRUE(beat->IsEditing());
    // The new card is in the script as well as on the board, as a list item of type 1.
    EXPECT_EQ(mScript.FindListItem(beat->GetID())->GetType(), 1);
    EXPECT_EQ(mEvents, Calls{"DblClkAddBeat"});
    EXPECT_EQ(mTokens.Count("AddItem"), 1);

    // On a card: no new card, and the views open that card's editor where it was clicked.
    mBoard->MouseDown(At({420, 30}, 2));
    mBoard->MouseUp(At({420, 30}, 2));
    EXPECT_EQ(mBoard->GetItemCount(), before + 1);
    ASSERT_EQ(mDelegate->mEdits.size(), 1u);
    EXPECT_EQ(mDelegate->mEdits[0].id, Find("b"));
    EXPECT_EQ(mDelegate->mEdits[0].point, QSGenericPoint<int>(420, 30));
    // The log still holds just the first double-click's event, so opening an editor reports no
    // added beat.
    EXPECT_EQ(mEvents, Calls{"DblClkAddBeat"});
}

TEST_F(RuruEditTest, ArrowsMoveTheSelectionByStepsAsLongAsTheLeadingCardStaysOnTheBoard) {
    struct Case {
        const char* what;
        bool snap;
        Rect start;
        int key;
        bool shift;
        Rect end;
    } cases[] = {
        {"half a grid with snapping",
         true,
         {40, 40, 240, 100},
         QSKeyMap::kRightArrow,
         false,
         {60, 40, 240, 100}},
        {"three grids with Shift",
         true,
         {40, 40, 240, 100},
         QSKeyMap::kRightArrow,
         true,
         {160, 40, 240, 100}},
        {"one unit without snapping",
         false,
         {40, 40, 240, 100},
         QSKeyMap::kRightArrow,
         false,
         {41, 40, 240, 100}},
        {"Shift without snapping",
         false,
         {40, 40, 240, 100},
         QSKeyMap::kRightArrow,
         true,
         {160, 40, 240, 100}},
        {"up towards the edge",
         false,
         {40, 1, 240, 100},
         QSKeyMap::kUpArrow,
         false,
         {40, 0, 240, 100}},
        {"up at the edge", false, {40, 0, 240, 100}, QSKeyMap::kUpArrow, false, {40, 0, 240, 100}},
        {"snapped back onto the board",
         true,
         {40, 15, 240, 100},
         QSKeyMap::kUpArrow,
         false,
         {40, 0, 240, 100}},
        {"left at the edge",
         false,
         {0, 40, 240, 100},
         QSKeyMap::kLeftArrow,
         true,
         {0, 40, 240, 100}},
        {"down at the far edge",
         false,
         {40, 9900, 240, 100},
         QSKeyMap::kDownArrow,
         false,
         {40, 9900, 240, 100}},
        {"down", false, {40, 40, 240, 100}, QSKeyMap::kDownArrow, false, {40, 41, 240, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mBoard->SetSnapToGrid(c.snap);
        // Each case puts d at its own start, so no case depends on where the one before left it.
        // With a grid of 40, the plain step is 20 when snapping and 1 when not, while Shift gives
        // 3 * 40 = 120 either way. From y = 15 a snapped step up would reach -5 and ends at 0. At
        // y = 9900 the lower edge is already at 10000, the end of the plane, so the card stays.
        mBoard->FindItem(Find("d"))->SetRect(c.start);
        Select({"d"});
        mBoard->KeyDown(Key(c.key, c.shift));
        EXPECT_EQ(RectOf("d"), c.end);
    }
}

TEST_F(RuruEditTest, TheCardFurthestInTheDirectionLeadsAndNoCardMovesWhenItWouldLeave) {
    // d is selected before a, yet a is the one that limits the way up: the position decides who
    // leads, not the order of selection.
    Select({"d", "a"});
    mBoard->KeyDown(Key(QSKeyMap::kDownArrow));
    EXPECT_EQ(RectOf("a"), Rect(0, 1, 240, 100));
    EXPECT_EQ(RectOf("d"), Rect(0, 401, 240, 100));
    // a stands at the top edge: neither card moves up past it.
    mBoard->KeyDown(Key(QSKeyMap::kUpArrow));
    // The first press up took a from 1 back to 0. This one would take it to -1, so d at 400 stays
    // as well, although it has room.
    mBoard->KeyDown(Key(QSKeyMap::kUpArrow));
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    EXPECT_EQ(RectOf("d"), Rect(0, 400, 240, 100));
    // Two actions for three key presses: the refused move records nothing.
    EXPECT_EQ(mUndo, (Calls{"action 1055", "action 1055"}));
    // Without a selection the arrows do nothing.
    mBoard->UnSelectAllItems();
    mBoard->KeyDown(Key(QSKeyMap::kDownArrow));
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
}

TEST_F(RuruEditTest, PeriodAndCommaZoomWithoutModifiersAndCommandZoomsOnlyWithPlusAndMinus) {
    // Replaces the platform's key state for this test, so that the modifiers can be set through
    // mFlags.
    ScopedFake<QSPlatformInput, HeldKeys> keys;
    mBoard->KeyDown(Typed("."));
    EXPECT_EQ(mBoard->GetZoomLevel(), 200);
    mBoard->KeyDown(Typed(","));
    mBoard->KeyDown(Typed(","));
    // Three steps from the starting zoom: 100 to 200 with the period, then 100 and 50 with the two
    // commas.
    EXPECT_EQ(mBoard->GetZoomLevel(), 50);
    mBoard->SetZoomLevel(100);
    mBoard->KeyDown(Typed("+"));
    // A plus sign without Command is ignored, so the level stays at the 100 just set.
    EXPECT_EQ(mBoard->GetZoomLevel(), 100);

    keys->mFlags = QSPlatformInput::kCommandFlag;
    mBoard->KeyDown(Typed("+"));
    // Command with plus goes from 100 to 150, a smaller step than the period, which goes from 100
    // to 200.
    EXPECT_EQ(mBoard->GetZoomLevel(), 150);
    mBoard->KeyDown(Typed("-"));
    EXPECT_EQ(mBoard->GetZoomLevel(), 100);
    Select({"a"});
    mBoard->KeyDown(Key(QSKeyMap::kRightArrow));
    // With Command held the arrow is ignored, so a does not move even though it is selected.
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    // "." acts whatever is held.
    mBoard->KeyDown(Typed("."));
    EXPECT_EQ(mBoard->GetZoomLevel(), 200);
}

TEST_F(RuruEditTest, BackspaceRemovesTheSelectedBeatsTheirConnectorsAndTheirItemsInOneStep) {
    // The four connectors form a ring. Deleting a, b and c therefore touches all of them,
    // including c>d and d>a, whose other end is the surviving d.
    Link("a", "b");
    Link("b", "c");
    Link("c", "d");
    Link("d", "a");
    const ScopedStringTables tables;
    mBoard->KeyDown(Key(QSKeyMap::kDelete));
    EXPECT_TRUE(mUndo.empty()) << "nothing happens without a selection";

    Select({"a", "b", "c"});
    // The ids are taken before the deletion, so that the script can be asked about them
    // afterwards.
    const std::vector<QSUUID> gone{Find("a"), Find("b"), Find("c")};
    mBoard->KeyDown(Key(QSKeyMap::kDelete));
    EXPECT_EQ(Links(), Calls{});
    EXPECT_EQ(mBoard->GetItemCount(), 1);
    for (const QSUUID& id : gone)
        EXPECT_EQ(mScript.FindListItem(id), nullptr);
    // d loses both of its connectors but stays in the script itself.
    EXPECT_NE(mScript.FindListItem(Find("d")), nullptr);
    EXPECT_EQ(mEvents, Calls{"DeleteBeat"});
    // The connectors' removal (1051) belongs to the deletion's one step.
    EXPECT_EQ(mUndo, Calls{"action 1048"});
    EXPECT_EQ(mScript.GetUndoMgr().GetUndoCount(), 1u);

    // Forward delete does the same.
    mEvents.clear();
    Select({"d"});
    mBoard->KeyDown(Key(QSKeyMap::kFwdDelete));
    EXPECT_EQ(mBoard->GetItemCount(), 0);
    EXPECT_EQ(mEvents, Calls{"DeleteBeat"});
}

TEST_F(RuruEditTest, AResizeIsOneUndoStepAndOneSetItemRectHeldWithTheFinalRectangle) {
    QSUndoMgr& history = mScript.GetUndoMgr();
    Select({"a"});
    // Setup and selection may have requested tokens. Clearing here makes the later count cover
    // this gesture alone.
    mTokens.mRequested.clear();
    mBoard->MouseDown(At({238, 50}));
    // The boundary location is set between the press and the first drag, and it decides the
    // gesture: with 32 the drag resizes, while with 4 in the dragging test it carries the cards.
    mBoard->SetBoundaryLocation(32);
    for (int x : {250, 280, 300})
        mBoard->MouseDragged(At({x, 50}), {0, 0, 2000, 2000});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kResizing);
    EXPECT_TRUE(mTokens.mHeldRects.empty()) << "held until the release";
    mBoard->MouseUp(At({300, 50}));

    // The right edge ends at the pointer's 300, not at 240 plus the 62 travelled since the press
    // at 238.
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 300, 100));
    // Three drag events share one token, requested when the resize begins and kept until the
    // release.
    EXPECT_EQ(mTokens.Count("SetItemRect"), 1);
    EXPECT_EQ(mTokens.mHeldRects, std::vector<Rect>{Rect(0, 0, 300, 100)});
    EXPECT_EQ(mEvents, Calls{"ResizeBeat"});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    ASSERT_EQ(history.GetUndoCount(), 1u);
    EXPECT_EQ(history.GetUndoTitle(), "Undo Size");

    history.Undo();
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    EXPECT_EQ(history.GetRedoTitle(), "Redo Size");
    history.Redo();
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 300, 100));
    // A second undo after the redo shows that the step can be replayed in both directions.
    history.Undo();
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
}

TEST_F(RuruEditTest, ASecondaryClickDuringAResizeEndsItsTokenAndItsUndoStep) {
    QSUndoMgr& history = mScript.GetUndoMgr();
    Select({"a"});
    mBoard->MouseDown(At({238, 50}));
    mBoard->SetBoundaryLocation(32);
    mBoard->MouseDragged(At({300, 50}), {0, 0, 2000, 2000});
    // Free space, far from the cards. This click closes the running resize: the token reports its
    // final rectangle and the undo step is completed.
    RightClick({3000, 3000});
    // No release of the first press reaches the board now.
    mBoard->MouseUp(At({300, 50}));
    // Still a single rectangle, so the late release does not end the token a second time.
    EXPECT_EQ(mTokens.mHeldRects, std::vector<Rect>{Rect(0, 0, 300, 100)});
    ASSERT_EQ(history.GetUndoCount(), 1u);
    Select({"b"});
    mBoard->KeyDown(Key(QSKeyMap::kRightArrow));
    EXPECT_EQ(history.GetUndoCount(), 2u) << "the move is a step of its own";
    // The first undo takes back the move of b, the second the resize of a. Had the step stayed
    // open, the move would have joined it and the count would be 1.
    history.Undo();
    history.Undo();
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    EXPECT_EQ(RectOf("b"), Rect(400, 0, 240, 100));
}

TEST_F(RuruEditTest, ARefusedResizeStartsNothingAndTheNextMovementTriesAgain) {
    Select({"a"});
    // Makes the fixture turn down requests for this one token, so the resize cannot begin.
    mTokens.mRefuse = "SetItemRect";
    mTokens.mRequested.clear();
    mBoard->MouseDown(At({238, 50}));
    mBoard->SetBoundaryLocation(32);
    mBoard->MouseDragged(At({260, 50}), {0, 0, 2000, 2000});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    // The button is still down after the refusal, so this movement asks again. That is why two
    // requests are counted below, one for each drag.
    mBoard->MouseDragged(At({280, 50}), {0, 0, 2000, 2000});
    mBoard->MouseUp(At({280, 50}));
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    EXPECT_EQ(mTokens.Count("SetItemRect"), 2);
    // A gesture that never began must leave no empty step in the history.
    EXPECT_FALSE(mScript.GetUndoMgr().CanUndo());
}

TEST_F(RuruEditTest, DraggedCardsStayUntilTheDropAndOnlyASelectedPressedCardStartsAGesture) {
    Select({"a"});
    mBoard->MouseDown(At({100, 50}));
    mBoard->SetBoundaryLocation(4);
    // The pointer goes to (500,60), which is on b, while a keeps its rectangle.
    mBoard->MouseDragged(At({500, 60}), {0, 0, 2000, 2000});
    mBoard->MouseDragged(At({520, 70}), {0, 0, 2000, 2000});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kDragging);
    EXPECT_EQ(RectOf("a"), Rect(0, 0, 240, 100));
    // The board remembers the latest pointer position, not the first one; drawing and drop checks
    // depend on it to find the card underneath.
    EXPECT_EQ(mBoard->GetLastDragPoint(), QSGenericPoint<int>(520, 70));
    // Two drag events report one MoveBeat, so the event belongs to the gesture and not to each
    // movement.
    EXPECT_EQ(mEvents, Calls{"MoveBeat"});
    // Drops the calls made while dragging, so that what follows shows the release alone.
    mDelegate->mCalls.clear();
    mBoard->MouseUp(At({520, 70}));
    // The unselected cards are repainted: one was shaded as the drop target.
    EXPECT_EQ(mDelegate->Calls("invalidate"),
              (Calls{"invalidate b", "invalidate c", "invalidate d"}));

    // A press at the plane's corner starts a gesture too.
    Select({"a"});
    // a was dropped on b and did not move, so its corner is still at (0,0) and this press hits it.
    // Zero coordinates must count as a real press position.
    mBoard->MouseDown(At({0, 0}));
    mBoard->SetBoundaryLocation(4);
    mBoard->MouseDragged(At({30, 30}), {0, 0, 2000, 2000});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kDragging);
    mBoard->MouseUp(At({30, 30}));

    // A press on an unselected card selects it alone first, then drags it.
    mBoard->MouseDown(At({420, 50}));
    mBoard->MouseDragged(At({600, 50}), {0, 0, 2000, 2000});
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), Calls{"b"});
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kDragging);
    mBoard->MouseUp(At({600, 50}));
}

TEST_F(RuruEditTest, ASecondaryClickOnAConnectorClearsTheSelectionAndShowsItsMenu) {
    const QSUUID ab = Link("a", "b");
    Select({"c"});
    // Created after c is selected, so that selection itself is not among the notices.
    const SelectionNotices notices;
    // The first point is on the board, in the gap between a and b where the connector runs. The
    // second is where the menu opens, and the two are checked separately.
    RightClick({320, 50}, {7, 8});
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
    ASSERT_EQ(mMenus->mShown.size(), 1u);
    EXPECT_EQ(mMenus->mShown[0].point, QSGenericPoint<int>(7, 8));
    EXPECT_EQ(mMenus->mShown[0].items.back()->mTitle, "Disconnect");
    EXPECT_TRUE(mMenus->mShown[0].items.back()->mEnabled);
    // From c to nothing, then the menu's own notice after whatever its command did.
    ASSERT_EQ(notices.mNotices.size(), 2u);
    EXPECT_EQ(Names(notices.mNotices[0].first), Calls{"c"});
    EXPECT_TRUE(notices.mNotices[0].second.empty());
    EXPECT_TRUE(notices.mNotices[1].first.empty());
    EXPECT_TRUE(notices.mNotices[1].second.empty());
    EXPECT_EQ(mBoard->GetContextMenuPoint(), QSGenericPoint<int>(320, 50));
    // Showing the menu does not disconnect anything by itself.
    EXPECT_NE(mBoard->FindItem(ab), nullptr);

    // On free space, dismissed: the click point is kept for "Paste", and the menu is for no card.
    RightClick({3000, 3000});
    EXPECT_EQ(mBoard->GetContextMenuPoint(), QSGenericPoint<int>(3000, 3000));
    ASSERT_EQ(mMenus->mShown.size(), 2u);
    EXPECT_EQ(mMenus->mShown[1].items.front()->mTitle, "New Beat");
    // A dismissed menu must leave no gesture and no pressed button behind, or the next mouse
    // movement would be taken for a drag.
    EXPECT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kNoTracking);
    EXPECT_FALSE(mBoard->IsMouseDown());
}
