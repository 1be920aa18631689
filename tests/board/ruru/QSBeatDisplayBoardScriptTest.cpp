/*
 * Checks how the board follows its script: attaching, waiting for it to load, and taking up beats
 * that are added or removed elsewhere. The fixture attaches the board to mScript, creates beats
 * that have no card yet, and sends the script's notices through the notification centre, to which
 * the board reacts. What the board does is read from its cards, from the calls its delegate
 * records and from the update messages it sends out in turn.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/lists/QSList.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "support/board/BoardFixture.h"
#include "support/core/FakePreferences.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using qs::test::BoardTest;

namespace {

using Rect = QSGenericRect<int>;

// Also writes down the start and end of the board's initialisation, and may fail on a card.
class InitRecordingDelegate : public RecordingBoardDelegate {
public:
    // Both write to the same list as the inherited records, so the tests can check that the cards
    // are added between the two.
    void WillInitFromScript(QSDisplayBoard&, QSScript*) override { mCalls.push_back("will init"); }
    void DidInitFromScript(QSDisplayBoard&, QSScript*) override { mCalls.push_back("did init"); }
    void DidAddItem(QSDisplayBoard& board, const QSUUID& id) override {
        // Throws before the base class records anything, so a failed card leaves no "add" entry.
        if (mFailOnAdd)
            throw std::runtime_error("no room for the card");
        RecordingBoardDelegate::DidAddItem(board, id);
    }
    bool mFailOnAdd = false;
};

// Counts the board-update messages of one kind.
class UpdateCounter : public QSObserver {
public:
    // The status is kept as a string, so messages are compared by text and not by pointer.
    // Counting starts when the counter is made, so cards added before that do not count.
    explicit UpdateCounter(const char* status) : mStatus(status) {
        QSNotificationCenter::The().AddObserver(this, QSUpdateBoardMessage::kName, nullptr);
    }
    // The centre holds a bare pointer to the counter, which must not outlive it.
    ~UpdateCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
        if (message != nullptr && message->GetUpdate() == mStatus)
            ++mCount;
    }
    std::string mStatus;
    int mCount = 0;
};

class BeatDisplayBoardScriptTest : public BoardTest {
protected:
    BeatDisplayBoardScriptTest() {
        // The board is attached before it gets its delegate, so the initialisation that attaching
        // sets off is not in mCalls when a test begins.
        mScript.AddBoard(1, mBoard);
        mBoard->AddDelegate(mDelegate);
    }

    // A beat (or another kind) of the script that the board does not show.
    std::shared_ptr<QSListItem> NewItem(const std::string& name, QSListItemType kind = 1) {
        // The name is registered with the fixture and the delegate, so that lists of ids and
        // recorded calls can both be compared by name.
        const QSUUID id = QSUUIDTools::Generate();
        mIDs[id] = name;
        mDelegate->Name(id, name);
        return mScript.CreateListItem(kind, id);
    }
    void Announce(const char* status, const std::list<QSUUID>& ids) {
        // The message is a local whose address is passed on, so it must be delivered before this
        // method returns. The script is the sender, as for a real change.
        const QSBeatStatusChangedMessage message(status, ids);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, &mScript));
    }

    // Declared ahead of the board, so the fake preferences are in place when the board is built
    // and remain until it is gone.
    FakePreferences mPreferences;
    std::shared_ptr<QSBeatDisplayBoard> mBoard = std::make_shared<QSBeatDisplayBoard>();
    std::shared_ptr<InitRecordingDelegate> mDelegate = std::make_shared<InitRecordingDelegate>();
};

} // namespace

TEST_F(BeatDisplayBoardScriptTest, AttachesAsTheScriptsRuruRiredAndInitialisesAtOnceWhenLoaded) {
    EXPECT_EQ(mBoard->GetSubscriberID(), mScript.GetListID(0));
    EXPECT_EQ(mScript.GetListType(mBoard->GetSubscriberID()), 0);
    EXPECT_TRUE(mBoard->IsInitialized());
    mBoard->AttachScript(nullptr);
    // Attaching null is ignored: the board keeps the script it has.
    EXPECT_EQ(mBoard->GetScript(), &mScript);
}

TEST_F(BeatDisplayBoardScriptTest, WaitsForTheScriptToLoadThenTellsItsDelegatesOfEveryCard) {
    QSPreference().SetBool(QSPreferenceKeys::kSnapToGrid, false);
    QSScript loading;
    auto board = std::make_shared<QSBeatDisplayBoard>();
    auto delegate = std::make_shared<InitRecordingDelegate>();
    // Added before the script this time, unlike in the fixture, so that the delegate hears the
    // whole initialisation.
    board->AddDelegate(delegate);
    loading.AddBoard(1, board);
    EXPECT_FALSE(board->IsInitialized());
    const QSUUID id = QSUUIDTools::Generate();
    delegate->Name(id, "a");
    board->CreateDefaultItem(loading.CreateListItem(1, id), nullptr);
    // Drops what creating the card recorded, leaving only the calls of the initialisation.
    delegate->mCalls.clear();

    // Another script's loading is not this one's.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptLoaded, &mScript);
    // The notice came with mScript as its sender, so a board attached to another script must not
    // act on it.
    EXPECT_FALSE(board->IsInitialized());
    loading.SetLoaded(true);
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptLoaded, &loading);
    EXPECT_TRUE(board->IsInitialized());
    EXPECT_FALSE(board->IsSnapToGrid());
    // The card was there before loading, yet it is announced again as added, between the start and
    // the end.
    EXPECT_EQ(delegate->mCalls, (std::vector<std::string>{"will init", "add a", "did init"}));
}

TEST_F(BeatDisplayBoardScriptTest, TheDelegatesHearTheEndOfInitialisingAlsoWhenItFails) {
    mBoard->CreateDefaultItem(NewItem("a"), nullptr);
    mDelegate->mCalls.clear();
    // Switched on only once the card exists, so the failure falls into InitFromScript and not into
    // the setup.
    mDelegate->mFailOnAdd = true;
    EXPECT_THROW(mBoard->InitFromScript(), std::runtime_error);
    // The exception reaches the caller, but the end is still announced, so a delegate that
    // prepared itself at the start can finish.
    EXPECT_EQ(mDelegate->mCalls, (std::vector<std::string>{"will init", "did init"}));
}

TEST_F(BeatDisplayBoardScriptTest, ABeatAddedElsewhereGetsACardOnTopThatIsSelected) {
    const QSUUID shown = mBoard->CreateDefaultItem(NewItem("a"), nullptr)->mListItem->GetUUID();
    const std::shared_ptr<QSListItem> beat = NewItem("b");
    const std::shared_ptr<QSListItem> point = NewItem("p", 4);
    mDelegate->mCalls.clear();
    UpdateCounter added(QSBoardMessageTexts::kAdd);

    // Four cases in one notice: a beat already shown, a new beat, a new item of kind 4 and an id
    // the script does not know.
    Announce(QSBoardMessageTexts::kBeatAdded,
             {shown, beat->GetUUID(), point->GetUUID(), QSUUIDTools::Generate()});
    // Two cards are added, but one message covers them both.
    EXPECT_EQ(added.mCount, 1);
    // The selected card comes to the front.
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (std::vector<std::string>{"b", "p", "a"}));
    // The card of a holds the corner at 0,0, so the new one takes the next point, 32 further along
    // both axes.
    EXPECT_EQ(mBoard->FindItem(beat->GetUUID())->GetRect(), Rect(32, 32, 240, 100));
    EXPECT_EQ(mBoard->FindItem(point->GetUUID())->GetItemType(), 5);
    // Of the two new cards, only the beat is selected, not the item of kind 4.
    EXPECT_EQ(Names(mBoard->GetSelectedItemIDs()), std::vector<std::string>{"b"});
    // The card shown before is only updated.
    EXPECT_EQ(mDelegate->Calls("update a").size(), 1u);
}

TEST_F(BeatDisplayBoardScriptTest, ARefusedCardAddsNothing) {
    mBoard->SetCommandDelegate(&mRefusing);
    const std::shared_ptr<QSListItem> beat = NewItem("b");
    UpdateCounter added(QSBoardMessageTexts::kAdd);
    Announce(QSBoardMessageTexts::kBeatAdded, {beat->GetUUID()});
    EXPECT_EQ(mRefusing.mRefused, 1);
    EXPECT_EQ(mBoard->GetItemCount(), 0);
    // Card data left behind would bring the refused beat onto the board at the next synchronising.
    EXPECT_FALSE(mBoard->HasDisplayDataFor(beat));
    EXPECT_EQ(added.mCount, 0);
}

TEST_F(BeatDisplayBoardScriptTest, ABeatRemovedElsewhereTakesItsCardOnlyOnceItKeepsNoneHere) {
    const std::shared_ptr<QSListItem> a = NewItem("a");
    const std::shared_ptr<QSListItem> b = NewItem("b");
    mBoard->CreateDefaultItem(a, nullptr);
    mBoard->CreateDefaultItem(b, nullptr);
    UpdateCounter removed(QSBoardMessageTexts::kRemove);

    // Both still keep their cards, and an unknown beat is none of the board's.
    Announce(QSBoardMessageTexts::kBeatRemoved, {a->GetUUID(), QSUUIDTools::Generate()});
    EXPECT_EQ(removed.mCount, 0);
    EXPECT_EQ(mBoard->GetItemCount(), 2);

    // Takes away the beat's card data for this board, which is what the board goes by when a
    // removal is announced.
    a->RemoveDisplayItem(mBoard->GetSubscriberID());
    Announce(QSBoardMessageTexts::kBeatRemoved, {a->GetUUID(), b->GetUUID()});
    EXPECT_EQ(removed.mCount, 1);
    // b was named in the same notice but still has its card data, so it stays.
    EXPECT_EQ(Names(mBoard->GetItemIDs()), std::vector<std::string>{"b"});
}

TEST_F(BeatDisplayBoardScriptTest, SynchronisingDropsBeatsThatLeftTheScriptAndShowsThoseWithCards) {
    const std::shared_ptr<QSListItem> gone = NewItem("gone");
    const std::shared_ptr<QSListItem> link = NewItem("link", 6);
    const std::shared_ptr<QSListItem> point = NewItem("point", 4);
    const std::shared_ptr<QSListItem> waiting = NewItem("waiting");
    for (const auto& item : {gone, link, point})
        mBoard->CreateDefaultItem(item, nullptr);
    // Taken from the list without a notice, so the board learns of it only by synchronising.
    mScript.GetList(1)->Remove(gone->GetUUID());
    // A beat that keeps a card for the board without being on it, and one that keeps none.
    waiting->GetOrCreateDisplayItem(mBoard->GetSubscriberID(), 2, mBoard.get());
    // Has no card data for this board, so it must not appear below.
    NewItem("plain");

    mBoard->SynchronizeWithScript();
    // The front card comes first: the one just taken up lies on top, and the other two keep their
    // order.
    EXPECT_EQ(Names(mBoard->GetItemIDs()), (std::vector<std::string>{"waiting", "point", "link"}));
    EXPECT_EQ(mBoard->FindItem(waiting->GetUUID())->GetRect(), Rect(0, 0, 240, 100));
    // Null is a permitted argument and simply has no card data.
    EXPECT_FALSE(mBoard->HasDisplayDataFor(nullptr));
}
