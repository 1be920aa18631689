/*
 * Follows a board's selection through its three traces: the script's selection list, the state of
 * the display items, and the focus. Changes come from direct calls, from the lasso, or as a
 * message from another board of the same script, and the tests watch both the delegate log and the
 * posted messages. Selecting or unselecting one item reaches the delegates but posts no message;
 * SelectOnlyItem and UnSelectAllItems post the selection before and after. Names turns identifiers
 * into card names, so the expected order reads newest first.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

using qs::test::BoardTest;
using qs::test::LassoCard;
using qs::test::TestBoard;

namespace {

using Calls = std::vector<std::string>;

// Records selection messages from whichever board posts them, as the null subject sets no filter.
// The notification centre is handed a plain pointer to this local object, so the destructor has to
// deregister it before the object goes.
class SelectionPosts : public QSObserver {
public:
    SelectionPosts() {
        QSNotificationCenter::The().AddObserver(this, QSBeatSelectionChangedMessage::kName,
                                                nullptr);
    }
    ~SelectionPosts() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        const auto* message =
            dynamic_cast<const QSBeatSelectionChangedMessage*>(notification.GetMessage());
        // A failed assertion returns from Notify only, which keeps the null pointer from being
        // used below; the test itself runs on.
        ASSERT_NE(message, nullptr);
        mPosts.push_back({message->GetPreviousSelection(), message->GetNewSelection()});
    }
    std::vector<std::pair<std::deque<QSUUID>, std::deque<QSUUID>>> mPosts;
};

} // namespace

class BoardSelectionTest : public BoardTest {
protected:
    BoardSelectionTest() {
        mBoard = MakeBoard(mDelegate);
        for (const char* name : {"a", "b", "c"})
            AddCard(*mBoard, name);
        mDelegate->mCalls.clear();
    }
    // Gives the script's list item, which several boards may show. Shown below gives this board's
    // own display item for it, the one that carries the selected, focus and editing state.
    std::shared_ptr<QSListItem> Item(const std::string& name) {
        return mScript.FindListItem(Find(name));
    }
    std::shared_ptr<QSItem> Shown(const std::string& name) { return mBoard->FindItem(Find(name)); }

    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

TEST_F(BoardSelectionTest, TheSelectionIsNewestFirstAndFocusesALoneItem) {
    mBoard->SelectItemByID(Find("a"));
    EXPECT_EQ(mBoard->GetCurrentFocusedItem(), Find("a"));
    EXPECT_TRUE(Shown("a")->HasFocus());
    mBoard->SelectItemByID(Find("b"));
    // Focus belongs to a selection of one. The second item takes it away from a and does not
    // receive it itself.
    EXPECT_TRUE(mBoard->GetCurrentFocusedItem().is_nil());
    EXPECT_FALSE(Shown("a")->HasFocus());
    mBoard->SelectItemByID(Find("c"));
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"c", "b", "a"}));
    EXPECT_EQ(mBoard->GetSelectedItemCount(), 3u);
    EXPECT_TRUE(Shown("c")->IsSelected());
    EXPECT_FALSE(Shown("c")->WasSelected());
    EXPECT_EQ(mDelegate->Calls("select"), (Calls{"select a", "select b", "select c"}));

    mBoard->UnSelectItem(Find("b"));
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"c", "a"}));
    EXPECT_FALSE(Shown("b")->IsSelected());
    // WasSelected tells the state before the last change: false for c, which has just been
    // selected for the first time, and true for b, which has just been unselected.
    EXPECT_TRUE(Shown("b")->WasSelected());
    EXPECT_TRUE(mBoard->GetCurrentFocusedItem().is_nil());

    // An item selected on another board of the script is no part of this board's selection.
    std::shared_ptr<RecordingBoardDelegate> otherDelegate;
    auto other = MakeBoard(otherDelegate, 2);
    AddCard(*other, "elsewhere");
    other->SelectItemByID(Find("elsewhere"));
    // The selection is a list of the script, shared by its boards, so the getter must leave out
    // identifiers this board does not show.
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"c", "a"}));
}

TEST_F(BoardSelectionTest, ARefusedTokenChangesNothing) {
    mBoard->SelectItemByID(Find("a"));
    mBoard->SetCommandDelegate(&mRefusing);
    mDelegate->mCalls.clear();
    mBoard->SelectItemByID(Find("b"));
    mBoard->UnSelectItem(Find("a"));
    EXPECT_EQ(mRefusing.mRefused, 2);
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"a"}));
    EXPECT_FALSE(Shown("b")->IsSelected());
    EXPECT_TRUE(Shown("a")->IsSelected());
    EXPECT_EQ(mBoard->GetCurrentFocusedItem(), Find("a"));
    EXPECT_TRUE(mDelegate->mCalls.empty());
    // Neither the selection of a, made before the refusing delegate was set, nor the two refused
    // commands leave an undo step.
    EXPECT_FALSE(mScript.GetUndoMgr().CanUndo());
}

TEST_F(BoardSelectionTest, AnItemThatIsNotEnabledCannotBeSelected) {
    std::static_pointer_cast<LassoCard>(Shown("a"))->mEnabled = false;
    mBoard->SelectItemByID(Find("a"));
    EXPECT_FALSE(mBoard->SelectOnlyItem(Item("a")));
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
}

TEST_F(BoardSelectionTest, SelectOnlyItemUnselectsTheOthersAndBringsTheItemToTheFront) {
    SelectionPosts posts;
    mBoard->SelectItemByID(Find("a"));
    mBoard->SelectItemByID(Find("b"));
    // Unselecting a and b and selecting c ends in a single message with the whole change, from (b,
    // a) to (c). The observer was already listening during the two selections above, so the count
    // of 1 also shows that they posted nothing. The return value is true because the selection
    // changed.
    EXPECT_TRUE(mBoard->SelectOnlyItem(Item("c")));
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"c"}));
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (Calls{"c", "a", "b"}));
    ASSERT_EQ(posts.mPosts.size(), 1u);
    EXPECT_EQ(Names(posts.mPosts[0].first), (Calls{"b", "a"}));
    EXPECT_EQ(Names(posts.mPosts[0].second), (Calls{"c"}));

    // Again on the only selected item: only the focus notice, twice the same identifier.
    mDelegate->mCalls.clear();
    EXPECT_FALSE(mBoard->SelectOnlyItem(Item("c")));
    EXPECT_EQ(posts.mPosts.size(), 1u);
    EXPECT_EQ(mDelegate->mCalls, (Calls{"focus c c"}));
}

TEST_F(BoardSelectionTest, UnselectingAllPostsEvenWhenNothingWasSelected) {
    SelectionPosts posts;
    mBoard->UnSelectAllItems();
    ASSERT_EQ(posts.mPosts.size(), 1u);
    EXPECT_TRUE(posts.mPosts[0].first.empty());
    EXPECT_TRUE(posts.mPosts[0].second.empty());
    mBoard->SelectItemByID(Find("a"));
    mBoard->SelectItemByID(Find("b"));
    mBoard->UnSelectAllItems();
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
    // This is the second message, at index 1, because the two selections in between posted none.
    EXPECT_EQ(Names(posts.mPosts[1].first), (Calls{"b", "a"}));
}

TEST_F(BoardSelectionTest, EditingAndFocusFollowTheSelection) {
    EXPECT_FALSE(mBoard->ActivateItem(nullptr));
    EXPECT_TRUE(mBoard->ActivateItem(Item("a")));
    EXPECT_TRUE(mBoard->IsEditingSelectedItem());
    // Two selected items: not editing, though one is.
    mBoard->SelectItemByID(Find("b"));
    // Editing is started directly on the display item, so both the selection and the editing state
    // are in place and only the number of selected items can make the answer false.
    Shown("b")->StartEditing();
    EXPECT_FALSE(mBoard->IsEditingSelectedItem());
    // Unselecting ends the editing; losing the focus too.
    mBoard->UnSelectItem(Find("b"));
    EXPECT_FALSE(Shown("b")->IsEditing());
    EXPECT_FALSE(Shown("a")->IsEditing());

    // The focused item unselected clears the focus; without a display item here, at once.
    mBoard->UnSelectAllItems();
    mBoard->SelectItemByID(Find("c"));
    mBoard->ToggleItemSelection(Item("c"));
    EXPECT_TRUE(mBoard->GetCurrentFocusedItem().is_nil());
    mBoard->SetCurrentFocusedItem(Find("a"));
    // Once the display item is gone, FindItem has nothing to offer for a, although a is still the
    // focused identifier. UnSelectItem must then compare identifiers and clear the focus itself.
    Item("a")->RemoveDisplayItem(mBoard->GetSubscriberID());
    mBoard->UnSelectItem(Find("a"));
    EXPECT_TRUE(mBoard->GetCurrentFocusedItem().is_nil());
}

TEST_F(BoardSelectionTest, ClearingTheSelectionTellsNobody) {
    mBoard->SelectItemByID(Find("a"));
    mBoard->SelectItemByID(Find("b"));
    SelectionPosts posts;
    mDelegate->mCalls.clear();
    // Unlike UnSelectAllItems, this empties the list and resets the items without a message or a
    // delegate call, so views and other boards do not learn of it from here.
    mBoard->ClearSelection();
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
    EXPECT_FALSE(Shown("a")->IsSelected());
    EXPECT_TRUE(posts.mPosts.empty());
    EXPECT_TRUE(mDelegate->Calls("select").empty());
    EXPECT_TRUE(mDelegate->Calls("unselect").empty());
}

TEST_F(BoardSelectionTest, ASelectionChangedOnAnotherBoardReachesThisOnesDelegates) {
    std::shared_ptr<RecordingBoardDelegate> otherDelegate;
    auto other = MakeBoard(otherDelegate, 2);
    for (const char* name : {"a", "b", "c"})
        AddCard(*other, name);
    mDelegate->mCalls.clear();

    // The message lives on this lambda's stack, so it has to be handled completely within the
    // dispatch call. The subject decides how the board treats it: another board, the board itself,
    // or the command delegate.
    const auto post = [](QSSubject* subject, std::deque<QSUUID> previous, std::deque<QSUUID> next) {
        const QSBeatSelectionChangedMessage message(previous, next);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, subject));
    };
    // (a, b) to (b, c): a unselected, then c selected; one added item takes the focus.
    post(other.get(), {Find("a"), Find("b")}, {Find("b"), Find("c")});
    // Only the difference between the two lists is applied. The item b is in both and gets no
    // call.
    EXPECT_EQ(mDelegate->Calls("select"), (Calls{"select c"}));
    EXPECT_EQ(mDelegate->Calls("unselect"), (Calls{"unselect a"}));
    EXPECT_EQ(mBoard->GetCurrentFocusedItem(), Find("c"));
    // Two added items: no focus.
    post(other.get(), {}, {Find("a"), Find("b")});
    EXPECT_TRUE(mBoard->GetCurrentFocusedItem().is_nil());

    // Its own message and one from a board of another script change nothing here.
    mDelegate->mCalls.clear();
    post(mBoard.get(), {}, {Find("a")});
    QSScript otherScript;
    auto stranger = std::make_shared<TestBoard>();
    otherScript.AddBoard(1, stranger);
    post(stranger.get(), {}, {Find("a")});
    EXPECT_TRUE(mDelegate->mCalls.empty());

    // A selection replayed by the command delegate leaves the focus alone.
    mBoard->SetCurrentFocusedItem(Find("b"));
    mDelegate->mCalls.clear();
    // One item is added here, which would take the focus if the subject were another board; coming
    // from the command delegate, it leaves b focused.
    post(mBoard->GetCommandDelegate(), {}, {Find("a")});
    EXPECT_EQ(mDelegate->Calls("select"), (Calls{"select a"}));
    EXPECT_EQ(mBoard->GetCurrentFocusedItem(), Find("b"));
}

TEST_F(BoardSelectionTest, TheLassoTogglesWhatItCoversAndTogglesBackWhatItLeaves) {
    const QSUUID d = AddCard(*mBoard, "d", {300, 0, 100, 100});
    const QSUUID e = AddCard(*mBoard, "e", {0, 300, 100, 100});
    // Selects e by hand in both places that hold the state, the display item and the script's
    // list. With only one of them set, the toggling below would start from a contradiction.
    mBoard->FindItem(e)->SetSelected(true);
    mScript.AddListItem(mScript.GetListID(QSScript::kSelectionListType), Item("e"));
    for (const char* name : {"a", "b", "c"})
        std::static_pointer_cast<LassoCard>(Shown(name))->mLassoSelectable = false;

    mBoard->BeginLassoSelection({250, 50});
    mBoard->UpdateLasso({250, 50});
    // A lasso that has not been dragged still measures 2 by 2, so its rectangle is not empty.
    EXPECT_EQ(mBoard->GetLassoRect(), QSGenericRect<int>(250, 50, 2, 2));
    mBoard->UpdateLasso({350, 350});
    // The lasso now spans x 250 to 350 and y 50 to 350. It overlaps d, which starts at x 300, and
    // misses e, which ends at x 100. Partial cover is enough, so d is toggled on and comes first
    // as the newest.
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Calls{"d", "e"}));
    EXPECT_TRUE(mBoard->IsItemInLasso(d));
    mBoard->UpdateLasso({50, 350});
    // d left the lasso; e, selected before, was covered and so unselected.
    EXPECT_FALSE(mBoard->FindItem(d)->IsSelected());
    EXPECT_FALSE(mBoard->FindItem(e)->IsSelected());
    // The cards the lasso may not pick stay as they were.
    EXPECT_TRUE(mBoard->GetSelectedItemIDs().empty());
    mBoard->EndLassoSelection();
    EXPECT_FALSE(mBoard->IsLassoActive());
    // The last point lies left of the start, so the rectangle is turned round: x runs from 50 to
    // 250 and y from 50 to 350. It stays readable after the lasso has ended.
    EXPECT_EQ(mBoard->GetLassoRect(), QSGenericRect<int>(50, 50, 200, 300));
}
