/*
 * Checks how cards are made, removed, selected, ordered and fitted to pasted text on a beat board,
 * and how each step shows in the script behind it. A card and its list item share one identifier,
 * so the tests look the same identifier up on the board and in the script. Commands are put to a
 * delegate that may refuse them, and a refusal has to leave both sides as they were. What the
 * board tells its own delegate is recorded as text and compared call by call.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "RuruRiredTest.h"
#include "board/items/QSBeatItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSPreference.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using qs::test::RuruRiredTest;

namespace {
using Rect = QSGenericRect<int>;
using Texts = std::vector<std::string>;

// The beat notices the script posts, as "status: count".
class BeatNotices : public QSObserver {
public:
    // Registered by address for the observer's lifetime, so it sees only the notices posted after
    // it is made; the destructor has to remove it.
    BeatNotices() {
        QSNotificationCenter::The().AddObserver(this, QSBeatStatusChangedMessage::kName, nullptr);
    }
    ~BeatNotices() override { QSNotificationCenter::The().RemoveObserver(this, {}); }
    void Notify(const QSNotification& n) override {
        const auto* message = dynamic_cast<const QSBeatStatusChangedMessage*>(n.GetMessage());
        if (message != nullptr)
            mSeen.push_back(message->GetStatus() + ": " +
                            std::to_string(message->GetItems().size()));
    }
    Texts mSeen;
};
} // namespace

TEST_F(RuruRiredTest, NewCardsAreMadeInFrontOfTheOthersAndBeingEdited) {
    AddCard(*mBoard, "old", {0, 0, 240, 100});
    struct Case {
        const char* name;
        int kind;
        QSListItemType listType;
        int itemType;
    } cases[] = {
        {"a beat", 2, 1, 2},
        {"a link", 8, 6, 8},
        {"a kind from a collaborator out of range", -1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSUUID wanted = QSUUIDTools::Generate();
        // The identifier asked for is the one used, so a caller that chose it can find the card
        // again.
        EXPECT_EQ(mBoard->AddNewItemAt({100, 50}, c.kind, wanted), wanted);
        const std::shared_ptr<QSItem> card = mBoard->FindItem(wanted);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetItemType(), c.itemType);
        // A link's place follows its cards, and it is never edited.
        if (c.itemType != 8) {
            // The point becomes the top left corner and the size is the default of 240 by 100.
            EXPECT_EQ(card->GetRect(), Rect(100, 50, 240, 100));
            EXPECT_TRUE(card->IsEditing());
        }
        ASSERT_NE(mScript.FindListItem(wanted), nullptr);
        EXPECT_EQ(mScript.FindListItem(wanted)->GetType(), c.listType);
        // Front-most among the cards; links come after every card.
        const std::list<QSUUID> ids = mBoard->GetItemIDs();
        EXPECT_EQ(c.itemType == 8 ? ids.back() : ids.front(), wanted);
    }
    // Without an identifier the board makes one itself.
    const QSUUID generated = mBoard->AddNewItem({5, 5}, 2);
    EXPECT_FALSE(generated.is_nil());
    EXPECT_EQ(mBoard->FindItem(generated)->GetRect(), Rect(5, 5, 240, 100));
    // The old card, the three cases and the generated card.
    EXPECT_EQ(mBoard->GetItemCount(), 5);
}

TEST_F(RuruRiredTest, ARefusedCardLeavesNeitherBoardNorScriptChanged) {
    mBoard->SetCommandDelegate(&mRefusing);
    const QSUUID id = QSUUIDTools::Generate();
    // A nil identifier is the sign that no card was made. The list item must not be left behind
    // either, so both the script's items and the order of its list are checked.
    EXPECT_EQ(mBoard->AddNewItemInRect({10, 10, 240, 100}, 2, id), QSUUIDTools::Nil());
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_TRUE(mBoard->IsEmpty());
    EXPECT_EQ(mScript.FindListItem(id), nullptr);
    EXPECT_TRUE(mScript.GetList(1)->GetOrder().empty());

    mBoard->SetCommandDelegate(nullptr);
    // Nobody refuses here; a nil identifier is itself enough for the request to be turned down.
    EXPECT_EQ(mBoard->AddNewItemInRect({10, 10, 240, 100}, 2, QSUUIDTools::Nil()),
              QSUUIDTools::Nil());
    EXPECT_TRUE(mBoard->IsEmpty());
}

TEST_F(RuruRiredTest, AnIdentifierTheScriptKnowsKeepsItsOneItem) {
    const std::shared_ptr<QSListItem> beat = mScript.CreateListItem(1, QSUUIDTools::Generate());
    beat->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Known");
    const QSUUID id = beat->GetUUID();
    EXPECT_EQ(mBoard->AddNewItemInRect({10, 10, 240, 100}, 2, id), id);
    // The pointers are compared, not the contents: the card has to use the very item the script
    // holds, or edits on one side would be lost to the other.
    EXPECT_EQ(mBoard->FindListItem(id), beat);
    EXPECT_EQ(mScript.FindListItem(id), beat);
    // Twice, as a collaborator's command may come: still one card of the one item.
    EXPECT_EQ(mBoard->AddNewItemInRect({50, 50, 240, 100}, 2, id), id);
    EXPECT_EQ(mBoard->FindListItem(id), beat);
    EXPECT_EQ(mBoard->GetItemCount(), 1);
    // The second request moves the card to its new place instead of being ignored.
    EXPECT_EQ(mBoard->FindItem(id)->GetRect(), Rect(50, 50, 240, 100));
}

TEST_F(RuruRiredTest, TheDefaultCardFollowsTheListItemsKind) {
    AddCard(*mBoard, "at origin", {0, 0, 240, 100});
    struct Case {
        QSListItemType listType;
        bool framed;
        int itemType;
        Rect rect;
    } cases[] = {
        {1, true, 2, {300, 400, 200, 80}},
        {4, true, 5, {300, 400, 200, 80}},
        {6, true, 8, {300, 400, 200, 80}},
        // Without a frame the card takes the next free place of the diagonal.
        {1, false, 2, {32, 32, 240, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.listType) + (c.framed ? " framed" : ""));
        const std::shared_ptr<QSListItem> item =
            mScript.CreateListItem(c.listType, QSUUIDTools::Generate());
        const Rect frame(300, 400, 200, 80);
        // A null frame leaves the place to the board. With a card at the origin, the next place on
        // the diagonal is 32, 32, at the default size.
        const std::shared_ptr<QSItem> card =
            mBoard->CreateDefaultItem(item, c.framed ? &frame : nullptr);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->GetItemType(), c.itemType);
        // A link's place is not its own, so the frame given for it is not compared.
        if (c.itemType != 8) {
            EXPECT_EQ(card->GetRect(), c.rect);
        }
        EXPECT_TRUE(mBoard->FindItemEntry(item->GetUUID()));
    }
    // No item gives no card, and no failure.
    EXPECT_EQ(mBoard->CreateDefaultItem(nullptr, nullptr), nullptr);
}

TEST_F(RuruRiredTest, RemovingACardDeletesItsBeatFromTheScriptAndEveryBoard) {
    std::shared_ptr<RecordingBoardDelegate> otherDelegate;
    const std::shared_ptr<qs::test::TestBoard> other = MakeBoard(otherDelegate);
    const QSUUID beat = AddCard(*mBoard, "beat", {0, 0, 240, 100});
    // A second board over the same script shows the same beat, so that removing it on one board
    // can be seen to reach the other.
    AddCard(*other, "beat", {0, 0, 240, 100});
    const QSUUID kept = AddCard(*mBoard, "kept", {300, 0, 240, 100});
    BeatNotices notices;

    mBoard->SetCommandDelegate(&mRefusing);
    // Refused: the card stays and the script posts nothing, so the refusal has to come before
    // anything is deleted.
    mBoard->RemoveItemByID(beat);
    EXPECT_TRUE(mBoard->FindItemEntry(beat));
    EXPECT_TRUE(notices.mSeen.empty());

    mBoard->SetCommandDelegate(nullptr);
    mBoard->RemoveItemByID(beat);
    EXPECT_FALSE(mBoard->FindItemEntry(beat));
    EXPECT_FALSE(other->FindItemEntry(beat));
    EXPECT_EQ(mScript.FindListItem(beat), nullptr);
    EXPECT_TRUE(mBoard->FindItemEntry(kept));
    // One notice for one beat, although two boards lost a card.
    EXPECT_EQ(notices.mSeen, Texts{"Beat Status Changed: Removed: 1"});
    EXPECT_EQ(otherDelegate->Calls("remove"), Texts{"remove beat 0,0,240,100"});
    // The card is offered once: the script's second request finds it gone already.
    EXPECT_EQ(mDelegate->Calls("remove"), Texts{"remove beat 0,0,240,100"});
}

TEST_F(RuruRiredTest, SelectAllSelectsEveryCardUnlessACardIsBeingEdited) {
    AddCard(*mBoard, "a", {0, 0, 240, 100});
    AddCard(*mBoard, "b", {300, 0, 240, 100});
    AddCard(*mBoard, "c", {600, 0, 240, 100});
    bool selected = false;
    mBoard->SelectAllItems(&selected);
    EXPECT_TRUE(selected);
    // The selection runs from the last card added to the first.
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), (Texts{"c", "b", "a"}));

    mBoard->UnSelectAllItems();
    mBoard->SelectItemByID(Find("b"));
    // While a card is edited the request is meant for its text, so the delegate is asked to select
    // text and the cards keep their selection. The flag was left true above, so it has to be
    // written as false and not merely left alone.
    mBoard->FindItem(Find("b"))->StartEditing();
    mDelegate->mCalls.clear();
    mBoard->SelectAllItems(&selected);
    EXPECT_FALSE(selected);
    EXPECT_EQ(mDelegate->mCalls, Texts{"select text"});
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), Texts{"b"});
}

TEST_F(RuruRiredTest, LinksAreNeverSelectable) {
    const QSUUID beat = AddCard(*mBoard, "beat", {0, 0, 240, 100});
    const QSUUID link = AddCard(*mBoard, "link", {}, 6);
    EXPECT_TRUE(mBoard->IsItemSelectable(mScript.FindListItem(beat)));
    EXPECT_FALSE(mBoard->IsItemSelectable(mScript.FindListItem(link)));
}

TEST_F(RuruRiredTest, TheZOrderIsTheOrderGivenOfTheCardsTheBoardKnows) {
    AddCard(*mBoard, "a", {0, 0, 240, 100});
    AddCard(*mBoard, "b", {300, 0, 240, 100});
    AddCard(*mBoard, "c", {600, 0, 240, 100});
    const QSUUID link = AddCard(*mBoard, "link", {}, 6);
    mDelegate->mCalls.clear();

    // An empty order is ignored altogether; read literally it would drop all the cards.
    mBoard->SetZOrder({});
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (Texts{"a", "b", "c", "link"}));
    EXPECT_TRUE(mDelegate->mCalls.empty());

    // Links stay behind the cards; an unknown identifier, a nil one and a repeat are dropped,
    // and so is a card the order leaves out.
    mBoard->SetZOrder(
        {link, Find("c"), QSUUIDTools::Generate(), QSUUIDTools::Nil(), Find("a"), Find("c")});
    // From link, c, unknown, nil, a, c: the first c and the a keep their order, the link moves
    // behind them, and b is gone because the order never named it.
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (Texts{"c", "a", "link"}));
    EXPECT_EQ(mDelegate->mCalls, Texts{"z-order"});
}

TEST_F(RuruRiredTest, ThePreferenceSetsSnappingWithoutAToken) {
    FakePreferences preferences;
    mBoard->SetCommandDelegate(&mRefusing);
    // The result tells whether snapping changed: it goes on with nothing stored, then off by the
    // stored value, and the third call finds nothing to change.
    EXPECT_TRUE(mBoard->ApplySnapToGridPreference());
    EXPECT_TRUE(mBoard->IsSnapToGrid());
    QSPreference().SetBool(QSPreferenceKeys::kSnapToGrid, false);
    EXPECT_TRUE(mBoard->ApplySnapToGridPreference());
    EXPECT_FALSE(mBoard->IsSnapToGrid());
    EXPECT_FALSE(mBoard->ApplySnapToGridPreference());
    // Applying a preference is no command, so the refusing delegate must never have been asked.
    EXPECT_EQ(mRefusing.mRefused, 0);
}

class FitToPastedContentTest : public RuruRiredTest {
protected:
    FitToPastedContentTest() {
        const QSUUID id = AddCard(*mBoard, "beat", {100, 100, 240, 100});
        mCard = mBoard->FindItem(id);
        auto scrap = std::make_shared<QSSPScrapText>();
        scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
        mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
        // The local scrap pointer ends with the constructor, so from here on the text lives
        // through what the beat's content value holds.
        mText = scrap->GetText();
    }
    // Lines of 12 units on the fixed-width device.
    void Lines(int count) {
        std::string text = "line";
        // Starts at 1 because the first line is already there: a count of 1 gives a single line
        // with no return.
        for (int i = 1; i < count; ++i)
            text += "\rline";
        mText->InsertText(text, qs::textinterface::range::SELECTION, false, false);
    }

    // A member, so the fixed widths are in force before the constructor's body makes the text.
    qs::test::ScopedFixedWidthLayout mLayout;
    std::shared_ptr<QSItem> mCard;
    // Owns nothing; it is for typing into the card's content and reading its width.
    QSRozavText* mText = nullptr;
};

TEST_F(FitToPastedContentTest, TextTallerThanTheCardMakesItGrow) {
    // The content field leaves 44 of the card's height around it.
    Lines(10);
    mBoard->FitItemToPastedContent(*mCard, "public.utf8-plain-text");
    // Ten lines of 12 are 120, and 44 around them make 164. Plain text leaves the width alone.
    EXPECT_EQ(mCard->GetRect(), Rect(100, 100, 240, 164));
}

TEST_F(FitToPastedContentTest, AShortTextNeverShrinksTheCard) {
    Lines(1);
    mBoard->FitItemToPastedContent(*mCard, "public.rtf");
    // One line needs only 12 + 44 = 56, less than the card's 100, so the height stays.
    EXPECT_EQ(mCard->GetRect(), Rect(100, 100, 240, 100));
}

TEST_F(FitToPastedContentTest, ScriptTextWidensTheCardToTheScriptsLine) {
    Lines(2);
    const int line = mScript.GetSPText()->Pages().GetPageAreaBounds().width;
    // The field of a card 240 wide is 217 wide; the script's line has to be wider, or there would
    // be no widening to see.
    ASSERT_GT(line, 217);
    mBoard->FitItemToPastedContent(*mCard, "com.quillstone.scrap.rozav");
    // The card keeps its margins around a field as wide as the script's line.
    EXPECT_EQ(mCard->GetRect(), Rect(100, 100, 240 - 217 + line, 100));
    // The text has to be laid out at the new width too, or its lines would still break at the old
    // one.
    EXPECT_EQ(mText->Pages().GetPageAreaBounds().width, line);
}
