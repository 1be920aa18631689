/*
 * Covers the parts of a board the other features rest on: the ordered item map, the calls to its
 * delegates, the notifications it sends and receives, and its tie to a script. Items are grouped
 * by type through a comparator and ordered within a group by pushes to front or back. Delegates
 * are held weakly and visited in an order that depends on which are active. The tests read the
 * results back as card names, as logged delegate calls, or as counts of posted notifications.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <set>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {

// Counts the posts of one notification name, whatever the subject.
class PostCounter : public QSObserver {
public:
    explicit PostCounter(const std::string& name) {
        QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The centre was given a plain pointer to this object, so it must be deregistered before its
    // members are destroyed.
    ~PostCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        ++mCount;
        mLast = notification.GetParam();
        // Other message types fail the cast and leave both lists as they were; the count and the
        // parameter are taken in either case.
        if (const auto* selection =
                dynamic_cast<const QSBeatSelectionChangedMessage*>(notification.GetMessage())) {
            mPrevious = selection->GetPreviousSelection();
            mNext = selection->GetNewSelection();
        }
    }
    int mCount = 0;
    std::string mLast;
    std::deque<QSUUID> mPrevious;
    std::deque<QSUUID> mNext;
};

} // namespace

TEST(QSItemTypeOrder, RanksByTheLastPlaceOfATypeAndPutsUnlistedTypesLast) {
    // The pairs are type and rank, and the lower rank stands first: 2, then 8, then 1. Equal types
    // must compare false in both directions, listed or not, since an ordered map relies on a
    // strict order to find and erase its entries.
    const QSDisplayBoard::QSItemTypeOrder order({{1, 3}, {8, 2}, {2, 1}});
    struct Case {
        QSItemType a, b;
        bool before;
    } cases[] = {
        {2, 8, true},
        {8, 1, true},
        {1, 2, false},
        {1, 1, false},
        // Unlisted kinds come after every listed one, among themselves by value.
        {1, 4, true},
        {4, 1, false},
        {4, 5, true},
        {5, 4, false},
        {4, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(order(c.a, c.b), c.before) << int(c.a) << " " << int(c.b);
}

TEST_F(BoardTest, ATypeListedTwiceTakesTheRankOfItsLastPlace) {
    // Cards (1) listed first and again after links (8): links stand before cards.
    auto board = std::make_shared<TestBoard>(std::vector<QSItemType>{1, 8, 1});
    mScript.AddBoard(1, board);
    AddCard(*board, "card");
    AddCard(*board, "link", {}, 6);
    // In the list 1, 8, 1 the last place of 1 is index 2 and that of 8 is index 1. The link
    // therefore comes first although the card was added earlier; had the first place counted, the
    // card would lead.
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"link", "card"}));
}

TEST_F(BoardTest, PushesOrderItemsWithinTheirTypeGroup) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    auto board = MakeBoard(delegate);
    AddCard(*board, "link", {}, 6);
    AddCard(*board, "a");
    AddCard(*board, "b");
    // Pushed to the back in push order; cards always before links.
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"a", "b", "link"}));
    board->PushListItemToFront(Find("b"));
    // The front means the front of the item's own type group, and the back likewise; the link
    // stays behind the cards through both pushes.
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"b", "a", "link"}));
    board->PushListItemToBack(Find("b"));
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"a", "b", "link"}));
    EXPECT_EQ(board->GetItemCount(), 3);
    // A push of an item already shown moves its entry and adds no second one, so the count stays
    // at 3. The delegate still hears an add for it each time: once from AddCard and once from each
    // push. Only the push to the front also sends a front call.
    EXPECT_EQ(delegate->Calls("add b").size(), 3u);
    EXPECT_EQ(delegate->Calls("front"), (std::vector<std::string>{"front b"}));

    delegate->mCalls.clear();
    board->PushListItemToFront(QSUUIDTools::Nil());
    EXPECT_TRUE(delegate->mCalls.empty());
    EXPECT_EQ(board->GetItemCount(), 3);
}

TEST_F(BoardTest, ScenesOfAnUnlistedKindKeepTheMapOrdered) {
    auto board = std::make_shared<TestBoard>(std::vector<QSItemType>{8});
    mScript.AddBoard(1, board);
    for (const char* name : {"a", "b", "c"})
        AddCard(*board, name);
    AddCard(*board, "link", {}, 6);
    board->PushListItemToFront(Find("c"));
    // Only type 8 is listed, so the cards share the place after it and still keep their push order
    // among themselves.
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"link", "c", "a", "b"}));
    // Removal has to locate the entry in the map; with an inconsistent order for unlisted types
    // the lookup could miss it.
    board->RemoveItemByID(Find("a"));
    EXPECT_EQ(Names(board->GetItemIDs()), (std::vector<std::string>{"link", "c", "b"}));
}

TEST_F(BoardTest, DelegatesAreCalledInactiveFirstAndEveryActiveOneOnceTheLastActiveLast) {
    auto board = std::make_shared<TestBoard>();
    std::vector<std::string> log;
    struct Case {
        std::vector<bool> active;
        std::vector<std::string> order;
    } cases[] = {
        {{}, {}},
        {{false}, {"0"}},
        {{true, false}, {"1", "0"}},
        {{true, false, true}, {"1", "0", "2"}},
    };
    // The numbers are positions of adding. With active, inactive, active, the inactive 1 comes
    // first, then the active ones as they were added: 0, then 2. No delegate is visited twice, and
    // the empty case must make no call at all.
    for (const Case& c : cases) {
        auto fresh = std::make_shared<TestBoard>();
        std::vector<std::shared_ptr<RecordingBoardDelegate>> delegates;
        for (std::size_t i = 0; i < c.active.size(); ++i) {
            delegates.push_back(std::make_shared<RecordingBoardDelegate>(std::to_string(i)));
            delegates.back()->mActive = c.active[i];
            fresh->AddDelegate(delegates.back());
        }
        std::vector<std::string> order;
        fresh->ForEachBoardDelegate([&](QSDisplayBoardDelegate& d) {
            // The downcast holds because this loop adds RecordingBoardDelegate objects and nothing
            // else.
            order.push_back(static_cast<RecordingBoardDelegate&>(d).mName);
        });
        EXPECT_EQ(order, c.order);
    }
    // A delegate that went away is dropped and never called.
    auto gone = std::make_shared<RecordingBoardDelegate>("gone");
    board->AddDelegate(gone);
    gone.reset();
    // The board keeps no ownership, so the reset above destroyed the delegate, but its dead entry
    // still counts here. It is dropped during the next pass over the delegates, after which
    // HasDelegates turns false.
    EXPECT_TRUE(board->HasDelegates());
    int calls = 0;
    board->ForEachBoardDelegate([&](QSDisplayBoardDelegate&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(board->HasDelegates());
    // An empty function is rejected even when there is no delegate left to call it for.
    EXPECT_THROW(board->ForEachBoardDelegate({}), std::bad_function_call);
}

TEST_F(BoardTest, TheActiveDelegatesVisibleAreaWins) {
    auto board = std::make_shared<TestBoard>();
    EXPECT_FALSE(board->HasVisibleArea());
    auto first = std::make_shared<RecordingBoardDelegate>();
    auto active = std::make_shared<RecordingBoardDelegate>();
    active->mActive = true;
    board->AddDelegate(active);
    board->AddDelegate(first);
    first->mVisibleArea = {true, {0, 0, 10, 20}};
    // The active delegate was added first but reports no area yet, so the board falls back to the
    // inactive one. As soon as the active one has an area, it takes precedence.
    EXPECT_EQ(board->GetActiveVisibleArea(), QSGenericRect<int>(0, 0, 10, 20));
    active->mVisibleArea = {true, {5, 5, 30, 40}};
    EXPECT_EQ(board->GetActiveVisibleArea(), QSGenericRect<int>(5, 5, 30, 40));
    EXPECT_TRUE(board->HasVisibleArea());
}

TEST_F(BoardTest, FindsTheFrontMostShownItemAtAPoint) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    auto board = MakeBoard(delegate);
    AddCard(*board, "under", {0, 0, 100, 100});
    AddCard(*board, "over", {50, 50, 100, 100});
    // AddCard puts new cards at the back, so over has to be pushed forward to cover under. The
    // point (60, 60) lies in the square from 50 to 100 that both share.
    board->PushListItemToFront(Find("over"));
    bool found = false;
    EXPECT_EQ(board->FindItemAtPoint({60, 60}, &found)->GetUUID(), Find("over"));
    EXPECT_TRUE(found);
    EXPECT_EQ(delegate->FindItemsAtPoint(*board, {60, 60}).size(), 2u);
    board->FindItem(Find("over"))->SetShown(false);
    EXPECT_EQ(board->FindItemAtPoint({60, 60}, nullptr)->GetUUID(), Find("under"));
    EXPECT_FALSE(board->HasItemAtPoint({200, 10}));

    // Without delegates nothing is found.
    auto bare = std::make_shared<TestBoard>();
    mScript.AddBoard(1, bare);
    AddCard(*bare, "under");
    // Set to true beforehand, so the false below proves that the lookup writes the flag on failure
    // too.
    found = true;
    EXPECT_EQ(bare->FindItemAtPoint({1, 1}, &found), nullptr);
    EXPECT_FALSE(found);
}

TEST_F(BoardTest, AnUpdatedListItemReachesTheDelegatesOnlyOutsideAGesture) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    auto board = MakeBoard(delegate);
    const QSUUID a = AddCard(*board, "a", {0, 0, 240, 100});
    delegate->mCalls.clear();
    const QSDidUpdateItem message(a, board->GetSubscriberID());
    // Each of these modes holds the update back. It is not kept for later either: after the return
    // to mode 0 a single new message gives exactly one update call.
    for (int mode : {1, 2, 3, 4}) {
        board->SetTrackingMode(mode);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }
    EXPECT_TRUE(delegate->Calls("update").empty());
    board->SetTrackingMode(0);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    EXPECT_EQ(delegate->Calls("update"), (std::vector<std::string>{"update a"}));
    // The base delegate grows the plane to hold the item.
    EXPECT_EQ(board->GetDisplayArea(), QSGenericRect<int>(0, 0, 240, 100));
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kThemeChanged, nullptr);
    EXPECT_EQ(delegate->Calls("theme").size(), 1u);
}

TEST_F(BoardTest, ABoardWaitsForItsScriptToLoadAndForgetsItWhenItGoes) {
    struct InitCounting : TestBoard {
        void InitFromScript() override { ++mInits; }
        int mInits = 0;
    };
    auto loaded = std::make_shared<InitCounting>();
    mScript.AddBoard(1, loaded);
    EXPECT_EQ(loaded->mInits, 1);
    // Adding the same board again must not build its items a second time.
    mScript.AddBoard(1, loaded);
    EXPECT_EQ(loaded->mInits, 1);
    EXPECT_EQ(mScript.GetBoard(1, 0), loaded);
    EXPECT_EQ(mScript.GetBoard(0, 0), nullptr);
    // The two misses differ: a kind without boards gives null, while an index past the boards of a
    // known kind throws.
    EXPECT_THROW(mScript.GetBoard(1, 1), std::runtime_error);

    auto board = std::make_shared<InitCounting>();
    {
        // This script has not announced that it is loaded, unlike the fixture's, where adding the
        // board initialises it at once. It is destroyed at the end of the block while the board
        // lives on.
        QSScript script;
        script.AddBoard(1, board);
        EXPECT_EQ(board->GetScript(), &script);
        // The board kinds build their items when "Script is loaded" arrives.
        EXPECT_EQ(board->mInits, 0);
    }
    // The board must drop its pointer when the script goes; the getters below then have to answer
    // with null or an empty list and must not reach for the old script.
    EXPECT_EQ(board->GetScript(), nullptr);
    EXPECT_EQ(board->GetUndoMgr(), nullptr);
    EXPECT_TRUE(board->GetSelectedItemIDs().empty());
    EXPECT_EQ(board->FindListItem(QSUUIDTools::Generate()), nullptr);
}

TEST_F(BoardTest, RemovingTheLastItemAlsoInvalidatesTheDisplay) {
    auto board = std::make_shared<TestBoard>();
    mScript.AddBoard(1, board);
    PostCounter updates(QSUpdateBoardMessage::kName);
    board->PostItemsRemoved({QSUUIDTools::Generate()});
    // An empty board posts twice: the update for the removal and one more for the display. With a
    // card on it, the next call adds just one, from 2 to 3. What counts is whether the board is
    // empty now, as the identifier passed was never on it.
    EXPECT_EQ(updates.mCount, 2);
    AddCard(*board, "a");
    board->PostItemsRemoved({QSUUIDTools::Generate()});
    EXPECT_EQ(updates.mCount, 3);
}

TEST_F(BoardTest, EnablingTellsTheDelegatesEvenWithoutAChange) {
    std::shared_ptr<RecordingBoardDelegate> delegate;
    auto board = MakeBoard(delegate);
    board->SetEnabled(true);
    board->SetEnabled(false);
    EXPECT_FALSE(board->IsEnabled());
    EXPECT_EQ(delegate->mCalls, (std::vector<std::string>{"enabled", "disabled"}));
}
