/*
 * Makes edits on a board, then winds the script's undo history back and forth and compares
 * rectangles, selection, titles and colours with what they were. Some edits open their own undo
 * step, as moving, colouring and adding a card do. Others are wrapped in a recording scope, where
 * the test hands over by hand the values the step needs, such as the board being changed, and the
 * step is in the history once the scope has closed. Several tests remove the board or the card
 * first, to see that a step whose target is gone changes nothing yet still leaves its counterpart.
 */
#include "board/undo/QSBeatResizeUndo.h"
#include "board/undo/QSBeatTitleUndo.h"
#include "board/undo/QSGroupedBeatUndo.h"
#include "board/clipboard/RuruClipboardFixture.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "script/undo/QSBeatPageGoalUndo.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>
#include <vector>

using qs::test::RuruClipboardTest;
using qs::test::TestBoard;

namespace {

using Rect = QSGenericRect<int>;

// Writes down when the board lays its cards out again and when it redraws them in order.
class OrderDelegate : public QSDisplayBoardDelegate {
public:
    // Keeps just the number of cards, so the tests compare how many were laid out again and not
    // which.
    void DoResetOfRects(std::list<QSUUID>& ids) override {
        mCalls.push_back("reset " + std::to_string(ids.size()));
    }
    void DidChangeZOrder(QSDisplayBoard&) override { mCalls.push_back("order"); }
    std::vector<std::string> mCalls;
};

// Counts the posts of a notification about one subject.
class Counter : public QSObserver {
public:
    // The observer is registered for exactly as long as it lives, so the notification center is
    // not left with a pointer to a dead one.
    Counter(const char* name, QSSubject* subject) {
        QSNotificationCenter::The().AddObserver(this, name, subject);
    }
    ~Counter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

} // namespace

// Gives the undo tests snapshots of the board: Rects and Selected return copies, so a result taken
// before an edit can be compared after it.
class BeatUndoStepsTest : public RuruClipboardTest {
protected:
    BeatUndoStepsTest() {
        mScript.GetDefaultSubscriberID(QSScript::kSelectionListType);
        mRuru->AddDelegate(mOrder);
        // Snapping could shift the coordinates the tests give, and they compare rectangles
        // exactly.
        mRuru->SetSnapToGrid(false);
    }

    // Keyed by identifier, so two snapshots are equal only if the same cards are on the board with
    // the same rectangles; the order of the cards plays no part.
    std::map<QSUUID, Rect> Rects() const {
        std::map<QSUUID, Rect> rects;
        for (const QSUUID& id : mRuru->GetItemIDs())
            rects[id] = mRuru->FindItem(id)->GetRect();
        return rects;
    }
    // Copied into a list, which can be compared with the expected lists and sorted where the order
    // does not matter.
    std::list<QSUUID> Selected() const {
        const std::deque<QSUUID>& selected = mRuru->GetSelectedItemIDs();
        return {selected.begin(), selected.end()};
    }
    QSUndoMgr& History() { return mScript.GetUndoMgr(); }

    const ScopedStringTables mTables;
    std::shared_ptr<OrderDelegate> mOrder = std::make_shared<OrderDelegate>();
};

// A move lays its cards out again after their order is refreshed; a column before it.
TEST_F(BeatUndoStepsTest, MovesAndColumnsComeBackExactlyInTheirOrderOfRefresh) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {500, 300, 240, 100});
    Beat(3, "C", {900, 140, 240, 100});
    const auto before = Rects();
    // The refresh lists are what undo is expected to cause, not the edit. The column is made of
    // three selected cards, yet its undo lays out only two again.
    const struct {
        const char* name;
        std::function<void()> edit;
        const char* title;
        std::vector<std::string> refresh;
    } cases[] = {
        {"move", [this] { mRuru->MoveItemsBy({Fixed(1), Fixed(3)}, 40, -20, {0, 0}); },
         "Undo Move", {"order", "reset 2"}},
        {"column",
         [this] {
             for (int n : {1, 2, 3})
                 mRuru->SelectItemByID(Fixed(n));
             mRuru->AlignSelectedItemsAsColumn({-1, -1});
         },
         "Undo Make Column", {"reset 2", "order"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.edit();
        const auto after = Rects();
        // Had the edit moved nothing, the undo checks below would pass without proving anything.
        ASSERT_NE(after, before);
        EXPECT_EQ(History().GetUndoTitle(), c.title);
        // The edit itself may have notified the delegate, so only what the undo causes is kept.
        mOrder->mCalls.clear();
        History().Undo();
        EXPECT_EQ(Rects(), before);
        EXPECT_EQ(mOrder->mCalls, c.refresh);
        History().Redo();
        EXPECT_EQ(Rects(), after);
        // The second undo runs the step that the redo produced, so that one has to restore the
        // same rectangles too.
        History().Undo();
        EXPECT_EQ(Rects(), before);
        // Both cases share the three cards, so the next one needs an empty history and no
        // selection left from the column.
        History().Clear();
        mRuru->UnSelectAllItems();
    }
}

// The resize gesture hands the card and the board at its start; the rectangle then is kept and
// the card's later rectangles replace nothing.
TEST_F(BeatUndoStepsTest, AResizeIsOneStepBackToItsFirstRectangle) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {500, 300, 240, 100});
    const QSUUID id = Fixed(1);
    const QSUUID board = mRuru->GetSubscriberID();
    {
        const QSUndoRecordingScope group(*mRuru, 1067, false);
        // Undo values are passed as integers, so the address of the identifier goes in. This comes
        // before the first new rectangle, while the card still measures 240 by 100.
        mRuru->SetUndoValue(QSBeatResizeUndo::kResizedItem, reinterpret_cast<std::intptr_t>(&id));
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&board));
        mRuru->SetItemRect(*mRuru->FindItem(id), {100, 100, 300, 120}, false);
        // Naming the card again midway, when it is already 300 by 120, must not move the starting
        // point: undo still goes back to 240 by 100.
        mRuru->SetUndoValue(QSBeatResizeUndo::kResizedItem, reinterpret_cast<std::intptr_t>(&id));
        mRuru->SetItemRect(*mRuru->FindItem(id), {100, 100, 360, 160}, false);
    }
    // Two rectangles were set within the scope, but there is one step.
    ASSERT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(History().GetUndoTitle(), "Undo Size");
    // Another card is selected so that the undo has to replace the selection, not merely leave it.
    mRuru->SelectItemByID(Fixed(2));

    History().Undo();
    EXPECT_EQ(mRuru->FindItem(id)->GetRect(), Rect(100, 100, 240, 100));
    EXPECT_EQ(Selected(), (std::list<QSUUID>{id})) << "the card alone";
    History().Redo();
    // Redo goes straight to the last rectangle; the 300 by 120 in between is not kept as a stop of
    // its own.
    EXPECT_EQ(mRuru->FindItem(id)->GetRect(), Rect(100, 100, 360, 160));

    // A resize that ends where it began, or that names no card, leaves no step.
    History().Clear();
    {
        // Card and board are both named here, but no rectangle is set, so start and end are equal
        // and the step is dropped.
        const QSUndoRecordingScope group(*mRuru, 1067, false);
        mRuru->SetUndoValue(QSBeatResizeUndo::kResizedItem, reinterpret_cast<std::intptr_t>(&id));
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&board));
    }
    { const QSUndoRecordingScope group(*mRuru, 1067, false); }
    EXPECT_FALSE(History().CanUndo());
}

// A card on two boards comes back on both, each with its own rectangle; one new card comes back
// selected alone, several are added to the selection.
TEST_F(BeatUndoStepsTest, NewAndDeletedBeatsComeBackOnEveryBoardTheyStoodOn) {
    std::shared_ptr<RecordingBoardDelegate> stripDelegate;
    // A second board on the same script, so that one list item can be shown in two places.
    const std::shared_ptr<TestBoard> strip = MakeBoard(stripDelegate, 2);
    for (int n : {1, 2, 3}) {
        const std::shared_ptr<QSListItem> beat = Beat(n, "B", {100 * n, 100, 240, 100});
        // The card joins the strip's list as well and gets a display item of its own for that
        // board. Card 3 then stands at (300, 100) on one board and at (30, 60) on the other.
        mScript.AddListItem(strip->GetSubscriberID(), beat);
        auto shown = std::static_pointer_cast<QSItem>(
            beat->GetOrCreateDisplayItem(strip->GetSubscriberID(), 1, strip.get()));
        shown->SetRect({10 * n, 20 * n, 30, 40});
        strip->PushListItemToBack(beat->GetUUID());
    }
    const auto ruruBefore = Rects();
    const auto stripOrder = strip->GetItemIDs();
    // Set up after the cards are in place, so that the setup is not counted.
    const Counter changed(QSNotificationNames::kRuruRiredItemsChanged, &mScript);

    // "Delete Beat" of two cards on both boards.
    {
        // Both deletions fall into one scope and so come back with one undo.
        const QSUndoRecordingScope recording(*mRuru, 1048);
        mScript.DeleteListItem(Fixed(1));
        mScript.DeleteListItem(Fixed(3));
    }
    EXPECT_EQ(History().GetUndoTitle(), "Undo Delete Beat");
    // The recording was opened on the Ruru Rired, but deleting from the script takes the cards off
    // the strip too.
    ASSERT_EQ(strip->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
    History().Undo();
    EXPECT_EQ(Rects(), ruruBefore);
    EXPECT_EQ(strip->GetItemIDs(), stripOrder);
    EXPECT_EQ(strip->FindItem(Fixed(3))->GetRect(), Rect(30, 60, 30, 40));
    // The counter has been running since before the deletion, so one post is expected over the
    // deletion and its undo together, although two cards were involved.
    EXPECT_EQ(changed.mCount, 1);
    std::list<QSUUID> selected = Selected();
    // Sorted because the test is about which cards are selected, not the order in which the undo
    // selected them.
    selected.sort();
    EXPECT_EQ(selected, (std::list<QSUUID>{Fixed(1), Fixed(3)}));
    History().Redo();
    EXPECT_EQ(mScript.FindListItem(Fixed(1)), nullptr);
    EXPECT_EQ(strip->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
    // Brings the three cards back, so that the snapshot taken at the start holds again for the new
    // card's test.
    History().Undo();
    History().Clear();
    mRuru->UnSelectAllItems();

    // "New Beat": undone off every board, redone selected alone at its rectangle.
    const QSUUID made = mRuru->AddNewItem({700, 500}, 2);
    ASSERT_FALSE(made.is_nil());
    // Taken from the board after the card is made, because the call gives only a point and not a
    // size.
    const Rect madeRect = mRuru->FindItem(made)->GetRect();
    EXPECT_EQ(History().GetUndoTitle(), "Undo New Beat");
    History().Undo();
    EXPECT_EQ(mScript.FindListItem(made), nullptr);
    EXPECT_EQ(Rects(), ruruBefore);
    History().Redo();
    EXPECT_EQ(mRuru->FindItem(made)->GetRect(), madeRect);
    // The three older cards are on the board as well, but the redo selects the new one only.
    EXPECT_EQ(Selected(), (std::list<QSUUID>{made}));
}

// The sub-steps are undone last first and redone first first (two goal steps of one beat tell
// the order apart); the selections come back as recorded before and after the edit.
TEST_F(BeatUndoStepsTest, AGroupedStepOfThreeUndoesLastFirst) {
    Beat(1, "A", {100, 100, 240, 100});
    // This beat is made in the script only, to carry a page goal; it does not stand on the board.
    const std::shared_ptr<QSListItem> goal = mScript.CreateListItem(4, Fixed(9));
    // Set outside the scope, so it is the starting state and no part of the step. The third number
    // counts eight to a page: 16 is page 2, 40 is page 5 and 56 is page 7.
    mScript.SetListItemPageGoal(Fixed(9), 8, nullptr, 16);
    const QSUUID board = mRuru->GetSubscriberID();
    // Card 1 is never actually selected in this test, so finding it selected after the undo shows
    // that the recorded list is used.
    const std::list<QSUUID> selectionBefore{Fixed(1)};
    QSUUID made;
    {
        const QSUndoRecordingScope recording(*mRuru, 1069, false);
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&board));
        mRuru->SetUndoValue(QSGroupedBeatUndo::kSelectionBefore,
                            reinterpret_cast<std::intptr_t>(&selectionBefore));
        // One: the goal from page 2 to 5; two: a new card; three: the goal on to page 7.
        mScript.SetListItemPageGoal(Fixed(9), 8, nullptr, 40);
        made = mRuru->AddNewItem({600, 600}, 2);
        mScript.SetListItemPageGoal(Fixed(9), 8, nullptr, 56);
        // Can be handed over only now, since the new card's identifier is not known before it is
        // made.
        const std::list<QSUUID> selectionAfter{made};
        mRuru->SetUndoValue(QSGroupedBeatUndo::kSelectionAfter,
                            reinterpret_cast<std::intptr_t>(&selectionAfter));
    }
    ASSERT_EQ(History().GetUndoCount(), 1u);
    EXPECT_EQ(History().GetUndoTitle(), "Undo Drop Image");
    const auto pageGoal = [&goal] {
        return goal->GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue();
    };
    ASSERT_EQ(pageGoal(), 7.0);

    History().Undo();
    // Undone last first, the goal goes 7 to 5 to 2. The other way round it would be set to 2 and
    // then back to 5, and stay there.
    EXPECT_EQ(pageGoal(), 2.0);
    EXPECT_EQ(mScript.FindListItem(made), nullptr);
    EXPECT_EQ(Selected(), selectionBefore);

    History().Redo();
    // Redone first first, the goal goes 2 to 5 to 7; in reverse order it would end at 5.
    EXPECT_EQ(pageGoal(), 7.0);
    EXPECT_NE(mRuru->FindItem(made), nullptr);
    EXPECT_EQ(Selected(), (std::list<QSUUID>{made}));

    // Checks that the step built by the redo still holds its sub-steps in the right order.
    History().Undo();
    EXPECT_EQ(pageGoal(), 2.0);
}

TEST_F(BeatUndoStepsTest, AGroupedStepWhoseBoardIsGoneUndoesNothing) {
    Beat(1, "A", {100, 100, 240, 100});
    const QSUUID board = mRuru->GetSubscriberID();
    {
        const QSUndoRecordingScope recording(*mRuru, 1054, false);
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&board));
        mScript.DeleteListItem(Fixed(1));
    }
    EXPECT_EQ(History().GetUndoTitle(), "Undo Set Outline Goal");
    // The script lets go of the board after the step was recorded. The fixture still holds the
    // object, but the step can no longer find it through the script.
    ASSERT_TRUE(mScript.RemoveBoard(board));
    History().Undo();
    // The deleted card stays away, since the whole group is skipped and not just the part that
    // concerns the board.
    EXPECT_EQ(mScript.FindListItem(Fixed(1)), nullptr);
    // The step still moves to the redo side, so the history does not get stuck on it.
    EXPECT_TRUE(History().CanRedo());
}

class BeatTitleUndoTest : public BeatUndoStepsTest {
protected:
    // The edit of a card's title as a card's editor records it.
    void TypeTitle(const QSUUID& id, const std::string& title) {
        // Supplies a title step with the board, the card and the attribute, then changes the
        // title, all within one scope.
        const std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
        QSAttributeValue<std::string>* value = item->GetAttributeValue(QSListItemKeys::kTitle);
        const QSUUID board = mRuru->GetSubscriberID();
        const QSUndoRecordingScope recording(*mRuru, 1056, false);
        mRuru->SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                            reinterpret_cast<std::intptr_t>(&board));
        mRuru->SetUndoValue(QSBeatTitleUndo::kItem, reinterpret_cast<std::intptr_t>(&id));
        // Converted to the base class before it becomes an integer: whoever turns the integer back
        // must use the same pointer type, and a derived pointer may have a different address from
        // its base.
        mRuru->SetUndoValue(QSBeatTitleUndo::kValue,
                            reinterpret_cast<std::intptr_t>(static_cast<QSValueBase*>(value)));
        mRuru->SetUndoValue(QSBeatTitleUndo::kReadText, 0);
        // The new title is set last, while the value still holds the old text for the step to
        // take.
        value->SetValue(title);
    }
    // Usable only while the card is in the script, since the item found is used without a check.
    std::string TitleOf(int n) {
        return mScript.FindListItem(Fixed(n))
            ->GetAttributeValue(QSListItemKeys::kTitle)
            ->GetValue();
    }
};

TEST_F(BeatTitleUndoTest, ATitleIsUndoneAndRedoneAsACommand) {
    Beat(1, "Old", {100, 100, 240, 100});
    TypeTitle(Fixed(1), "New");
    EXPECT_EQ(History().GetUndoTitle(), "Undo Typing");
    History().Undo();
    EXPECT_EQ(TitleOf(1), "Old");
    History().Redo();
    EXPECT_EQ(TitleOf(1), "New");
    // This undo works on the step that the redo left, which has to know the old title as well.
    History().Undo();
    EXPECT_EQ(TitleOf(1), "Old");
}

// The step keeps the card's identifier and the attribute's name: once the card and its values
// are gone, undo and redo leave everything alone.
TEST_F(BeatTitleUndoTest, ATitleAfterItsCardIsGoneDoesNothing) {
    Beat(1, "Old", {100, 100, 240, 100});
    TypeTitle(Fixed(1), "New");
    // Undo is called on the step itself and not through the history, so the test owns the returned
    // redo step and can keep it past the card's removal.
    std::unique_ptr<QSUndoObject> step = History().GetTopUndo()->Undo();
    ASSERT_EQ(TitleOf(1), "Old");
    // The redo step outlives the card it names.
    mRuru->RemoveItemByID(Fixed(1));
    ASSERT_EQ(mScript.FindListItem(Fixed(1)), nullptr);
    // With the card gone there is nothing to set, but each call still returns its counterpart, and
    // the chain of undo and redo does not break.
    const std::unique_ptr<QSUndoObject> again = step->Undo();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Undo(), nullptr);

    // Nothing recorded without the card, the value or the board: no step.
    History().Clear();
    {
        // Only the request to read the text is given, with no card, value or board, and that is
        // not enough for a step.
        const QSUndoRecordingScope recording(*mRuru, 1056, false);
        mRuru->SetUndoValue(QSBeatTitleUndo::kReadText, 0);
    }
    EXPECT_FALSE(History().CanUndo());
}

TEST_F(BeatUndoStepsTest, ColoursComeBackSelectingTheCardsButNotTheConnectors) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {500, 100, 240, 100});
    // The connector is card 3, of type 6; it joins cards 1 and 2 once its peers are set below.
    const std::shared_ptr<QSListItem> link = Put(mScript, *mRuru, Fixed(3), 6, {});
    link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({Fixed(1), Fixed(2)});
    const QSColor red(65535, 0, 0);
    const auto colorOf = [this](int n) {
        return mScript.FindListItem(Fixed(n))
            ->GetAttributeValue(QSListItemKeys::kColor)
            ->GetValue();
    };
    const QSColor beatBefore = colorOf(1);
    const QSColor linkBefore = colorOf(3);
    // The first step colours card 1 by way of the selection; the second colours the connector by
    // way of the two beats it joins.
    mRuru->SelectItemByID(Fixed(1));
    mRuru->SetSelectedItemsColor(red);
    EXPECT_EQ(History().GetUndoTitle(), "Undo Color Change");
    std::deque<QSUUID> both{Fixed(1), Fixed(2)};
    mRuru->SetConnectionColor(const_cast<QSColor&>(red), both);
    EXPECT_EQ(History().GetUndoTitle(), "Undo Connection Color");
    ASSERT_EQ(colorOf(3), red);
    // Emptied so that whatever is selected after each undo was selected by that undo.
    mRuru->UnSelectAllItems();

    // The connector's colour was changed last, so it comes back first and leaves the selection
    // empty; the next undo restores the beat and selects it.
    History().Undo();
    EXPECT_EQ(colorOf(3), linkBefore);
    EXPECT_TRUE(Selected().empty()) << "a connector is not selected";
    History().Undo();
    EXPECT_EQ(colorOf(1), beatBefore);
    EXPECT_EQ(Selected(), (std::list<QSUUID>{Fixed(1)}));
    // One redo repeats only the older step, the beat's colour; the connector keeps its restored
    // one.
    History().Redo();
    EXPECT_EQ(colorOf(1), red);
}

// A connector made or taken away is one step; coming back it is drawn again, never selected.
TEST_F(BeatUndoStepsTest, ConnectorsComeAndGoUnselected) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {500, 100, 240, 100});
    QSUUID link;
    {
        // Making a connector is given its scope here, while taking one away further down opens its
        // own step.
        const QSUndoRecordingScope recording(*mRuru, 1050, false);
        const std::shared_ptr<QSItem> made = mRuru->CreatePeerLink(Fixed(1), Fixed(2));
        ASSERT_NE(made, nullptr);
        link = made->GetID();
    }
    EXPECT_EQ(History().GetUndoTitle(), "Undo Connect");
    History().Undo();
    EXPECT_EQ(mRuru->FindPeerLink(Fixed(1), Fixed(2)), nullptr);
    History().Redo();
    EXPECT_NE(mRuru->FindPeerLink(Fixed(1), Fixed(2)), nullptr);
    EXPECT_TRUE(Selected().empty());

    // From here on the history holds only the removal, so the next undo cannot reach the step that
    // made the connector.
    History().Clear();
    ASSERT_TRUE(mRuru->RemovePeerLinks(Fixed(1), Fixed(2)));
    EXPECT_EQ(History().GetUndoTitle(), "Undo Disconnect");
    mRuru->UnSelectAllItems();
    History().Undo();
    // Looked up by the identifier saved when it was made: the connector returns as the same item,
    // not as a new one between the same beats.
    EXPECT_NE(mRuru->FindItem(link), nullptr);
    EXPECT_TRUE(Selected().empty());
}

// A move whose board is gone undoes to nothing and still leaves its redo.
TEST_F(BeatUndoStepsTest, AMoveWhoseBoardIsGoneLeavesAnEmptyRedo) {
    Beat(1, "A", {100, 100, 240, 100});
    mRuru->MoveItemsBy({Fixed(1)}, 40, 40, {0, 0});
    // The board leaves the script, but the fixture keeps it alive, so its card can still be
    // examined.
    ASSERT_TRUE(mScript.RemoveBoard(mRuru->GetSubscriberID()));
    History().Undo();
    // The card stays where the move by 40 and 40 put it, at (140, 140), because the undo finds no
    // board to work on.
    EXPECT_EQ(mRuru->FindItem(Fixed(1))->GetRect(), Rect(140, 140, 240, 100));
    EXPECT_EQ(History().GetRedoTitle(), "Redo Move");
}

// A card that shows content linked from the script comes back without taking the selection.
TEST_F(BeatUndoStepsTest, ACardShowingLinkedContentComesBackUnselected) {
    const std::shared_ptr<QSListItem> beat = Beat(1, "A", {100, 100, 240, 100});
    auto* linked = beat->GetAttributeValue(QSListItemKeys::kLinkedContent);
    ASSERT_NE(linked, nullptr);
    ASSERT_NE(mScript.GetSPText(), nullptr);
    // The link is set before the deletion, so the recorded card already shows content from the
    // script's own text.
    linked->SetValue(mScript.GetSPText());
    {
        const QSUndoRecordingScope recording(*mRuru, 1048);
        mScript.DeleteListItem(Fixed(1));
    }
    History().Undo();
    EXPECT_NE(mRuru->FindItem(Fixed(1)), nullptr);
    // The same deletion of ordinary cards brings them back selected; the linked content is what
    // makes the difference here.
    EXPECT_TRUE(Selected().empty());
}
