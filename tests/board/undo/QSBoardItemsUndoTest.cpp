/*
 * Undo and redo of cards that are added, cut, deleted or pasted are checked here against two
 * scripts, each with its own undo manager. A test makes its edit through a board, compares the
 * step count with the one taken just before, then walks Undo and Redo. Cards() is the usual
 * yardstick: it compares identifiers, frames and order together, so a card that returns in the
 * wrong place fails as surely as one that is lost. Lookups in the script then show whether the
 * list item went or came back along with its card.
 */
#include "board/clipboard/RuruClipboardFixture.h"
#include "board/undo/QSAddRemoveBeatUndoObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <map>
#include <string>

using qs::test::RuruClipboardTest;

namespace {

using Rect = QSGenericRect<int>;

} // namespace

class BoardItemsUndoTest : public RuruClipboardTest {
protected:
    BoardItemsUndoTest() {
        mScript.GetDefaultSubscriberID(QSScript::kSelectionListType);
        mOther.GetDefaultSubscriberID(QSScript::kSelectionListType);
    }

    // Each card of the board with its frame, in the board's order.
    static std::list<std::pair<QSUUID, Rect>> Cards(QSBeatDisplayBoard& board) {
        std::list<std::pair<QSUUID, Rect>> cards;
        // FindItem's result is used unchecked, so the board must be able to find each identifier
        // it lists.
        for (const QSUUID& id : board.GetItemIDs())
            cards.emplace_back(id, board.FindItem(id)->GetRect());
        return cards;
    }
};

TEST_F(BoardItemsUndoTest, ANewCardIsUndoneRedoneAndUndoneAgain) {
    const ScopedStringTables tables;
    Beat(1, "A", {100, 100, 240, 100});
    QSUndoMgr& undo = mScript.GetUndoMgr();
    // Counted after the setup card, so that only the step of the new card is measured.
    const std::size_t steps = undo.GetUndoCount();

    const QSUUID id = mRuru->AddNewItem({500, 300}, 2);
    ASSERT_FALSE(id.is_nil());
    const auto made = Cards(*mRuru);
    // Holding the pointer keeps the item alive through the undo, so the comparison after Redo
    // tells the same object from a fresh one with the same identifier.
    const std::shared_ptr<QSListItem> item = mScript.FindListItem(id);
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);
    EXPECT_EQ(undo.GetUndoTitle(), "Undo New Beat");

    undo.Undo();
    EXPECT_EQ(Cards(*mRuru),
              (std::list<std::pair<QSUUID, Rect>>{{Fixed(1), {100, 100, 240, 100}}}));
    EXPECT_EQ(mScript.FindListItem(id), nullptr);
    EXPECT_EQ(undo.GetRedoTitle(), "Redo New Beat");

    undo.Redo();
    // The same list item, at its frame and in front of the older card.
    EXPECT_EQ(Cards(*mRuru), made);
    EXPECT_EQ(mScript.FindListItem(id), item);
    EXPECT_NE(mScript.FindDisplayItem(id, mRuru->GetSubscriberID()), nullptr);

    // A second undo shows that the redo left a complete step behind it, not just a restored card.
    undo.Undo();
    EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(1)}));
    EXPECT_EQ(mScript.FindListItem(id), nullptr);
    EXPECT_TRUE(undo.CanRedo());
}

TEST_F(BoardItemsUndoTest, RemovedCardsComeBackAtTheirFramesAndPlacesInOneStep) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    Beat(3, "C", {700, 300, 240, 100});
    const auto before = Cards(*mRuru);
    QSUndoMgr& undo = mScript.GetUndoMgr();
    const std::size_t steps = undo.GetUndoCount();
    // Both removals must leave card 2 alone on the board and record one step, because the loop
    // checks them with the same expectations.
    const std::map<std::string, std::function<void()>> removals{
        {"cut",
         [this] {
             mRuru->SelectItemByID(Fixed(1));
             mRuru->SelectItemByID(Fixed(3));
             mRuru->Cut();
         }},
        {"deleted from the script",
         [this] {
             // The scope makes one step of the two deletions and closes when the lambda returns,
             // before the steps are counted. The cards go in the order 3, 1, so their places must
             // come back whatever the order of removal.
             const QSUndoRecordingScope recording(*mRuru, 1048);
             mScript.DeleteListItem(Fixed(3));
             mScript.DeleteListItem(Fixed(1));
         }},
    };
    for (const auto& [name, remove] : removals) {
        SCOPED_TRACE(name);
        remove();
        EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
        EXPECT_EQ(undo.GetUndoCount(), steps + 1);

        undo.Undo();
        EXPECT_EQ(Cards(*mRuru), before);
        EXPECT_NE(mScript.FindListItem(Fixed(1)), nullptr);
        EXPECT_NE(mScript.FindListItem(Fixed(3)), nullptr);

        undo.Redo();
        EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
        EXPECT_EQ(mScript.FindListItem(Fixed(1)), nullptr);
        EXPECT_EQ(mScript.FindListItem(Fixed(3)), nullptr);

        // Back for the next case.
        undo.Undo();
        EXPECT_EQ(Cards(*mRuru), before);
        // This drops the redo that the last Undo left. As steps is counted once before the loop,
        // steps + 1 fits the second round only while the setup cards record nothing: 0 + 1 in both
        // rounds.
        undo.Clear();
    }
}

// A cut beat takes its connector with it, and the one undo step brings both back.
TEST_F(BoardItemsUndoTest, ACutBeatsConnectorComesBackWithIt) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    const std::shared_ptr<QSListItem> link = Put(mScript, *mRuru, Fixed(3), 6, {});
    // The connector names the cards it joins by identifier, which ties item 3 to card 1 although
    // the test selects card 1 alone.
    link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({Fixed(1), Fixed(2)});
    QSUndoMgr& undo = mScript.GetUndoMgr();
    const std::size_t steps = undo.GetUndoCount();

    mRuru->SelectItemByID(Fixed(1));
    mRuru->Cut();
    EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);

    undo.Undo();
    EXPECT_TRUE(mRuru->FindItemEntry(Fixed(1)));
    EXPECT_TRUE(mRuru->FindItemEntry(Fixed(3)));
    EXPECT_NE(mScript.FindListItem(Fixed(3)), nullptr);

    undo.Redo();
    EXPECT_EQ(mRuru->GetItemIDs(), (std::list<QSUUID>{Fixed(2)}));
}

TEST_F(BoardItemsUndoTest, APasteOfTwoCardsIsOneStep) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->SelectItemByID(Fixed(2));
    mRuru->Copy();
    // The history watched is the receiving script's, since copying changes nothing that could be
    // undone in the first one.
    QSUndoMgr& undo = mOther.GetUndoMgr();
    const std::size_t steps = undo.GetUndoCount();

    mOtherRuru->Paste({0, 0});
    const auto pasted = Cards(*mOtherRuru);
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);

    undo.Undo();
    // The count covers the cards on the board; the loop below makes sure that their list items
    // have left the script too.
    EXPECT_EQ(mOtherRuru->GetItemCount(), 0);
    for (const auto& [id, rect] : pasted)
        EXPECT_EQ(mOther.FindListItem(id), nullptr);

    undo.Redo();
    EXPECT_EQ(Cards(*mOtherRuru), pasted);
    // The cards copied stay where they were.
    EXPECT_EQ(mRuru->GetItemCount(), 2);
}

TEST_F(BoardItemsUndoTest, RefusedTokensAndFailedPastesRecordNothing) {
    Beat(1, "A", {100, 100, 240, 100});
    Beat(2, "B", {400, 100, 240, 100});
    mRuru->SelectItemByID(Fixed(1));
    mRuru->SelectItemByID(Fixed(2));
    mRuru->Copy();
    const std::string box = ItemBox();
    // The map runs its cases by name: cut, new card, paste. Each must leave exactly the one card,
    // so none depends on another having run.
    const std::map<std::string, std::function<void()>> edits{
        {"new card",
         [this] {
             EXPECT_TRUE(mOtherRuru->AddNewItem({10, 10}, 2).is_nil());
         }},
        {"paste",
         [this] {
             mOtherRuru->Paste({0, 0});
         }},
        {"cut",
         [this] {
             mOtherRuru->SelectAllItems(nullptr);
             mOtherRuru->Cut();
         }},
    };
    // A card for the cut to refuse to remove.
    mOtherRuru->AddNewItem({600, 600}, 2);
    // Without this the step of the card just added would still be there, and CanUndo could not
    // show that the refused edits recorded nothing.
    mOther.GetUndoMgr().Clear();
    // Set only after the card is added, because this delegate would refuse that card as well.
    mOtherRuru->SetCommandDelegate(&mRefusing);
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        edit();
        EXPECT_EQ(mOtherRuru->GetItemCount(), 1);
        EXPECT_FALSE(mOther.GetUndoMgr().CanUndo());
    }
    // With tokens granted again, the next paste can fail only through its content.
    mOtherRuru->SetCommandDelegate(nullptr);

    // An item box cut short fails as it is read, and adds nothing.
    SetItemBox(box.substr(0, box.size() - 6));
    mOtherRuru->Paste({0, 0});
    // The failure reaches the board's delegate as one call and does not leave Paste as an
    // exception.
    EXPECT_EQ(mOtherDelegate->Calls("exception").size(), 1u);
    EXPECT_EQ(mOtherRuru->GetItemCount(), 1);
    EXPECT_FALSE(mOther.GetUndoMgr().CanUndo());
}

TEST_F(BoardItemsUndoTest, AnUndoAfterItsBoardIsGoneChangesNothing) {
    const QSUUID id = mRuru->AddNewItem({500, 300}, 2);
    ASSERT_FALSE(id.is_nil());
    ASSERT_TRUE(mScript.RemoveBoard(mRuru->GetSubscriberID()));
    const std::weak_ptr<QSBeatDisplayBoard> gone = mRuru;
    // The fixture's own pointer has to go as well; the check below then proves that neither the
    // script nor the recorded step keeps the board alive. mRuru is null from here on.
    mRuru.reset();
    ASSERT_TRUE(gone.expired());

    mScript.GetUndoMgr().Undo();
    // The step would have taken the new item out of the script. With its board gone it leaves the
    // item there, and the redo does not disturb it either.
    EXPECT_NE(mScript.FindListItem(id), nullptr);
    mScript.GetUndoMgr().Redo();
    EXPECT_NE(mScript.FindListItem(id), nullptr);
}
