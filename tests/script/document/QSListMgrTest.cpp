/*
 * Exercises a manager that keeps one list of items for each kind and one ordered list for each
 * registered subscriber, with the same shared item standing in both. Creating an item puts it in
 * no list; adding it to a subscriber enters it in that subscriber's list and in its kind's list.
 * The fixture registers two boards for kind 1 before each test, and the identifiers it gets back
 * are what the tests pass to add, look up and remove. Outcomes are reported as integer codes,
 * which the tests compare as plain numbers together with the state of the lists.
 */
#include "script/document/QSListMgr.h"

#include "script/links/QSLinkBase.h"
#include "support/core/FakeDisplayBoard.h"

#include <gtest/gtest.h>

#include <type_traits>

// A list's position index points into its own order: a member-wise copy would remove entries
// from the original's order.
static_assert(!std::is_copy_constructible_v<QSItemList> && !std::is_copy_assignable_v<QSItemList>);
static_assert(!std::is_copy_constructible_v<QSSubscriberList> &&
              !std::is_copy_assignable_v<QSSubscriberList>);

namespace {

std::list<QSUUID> Order(const QSList& list) {
    return list.GetOrder();
}

// Two boards registered for beats, each able to show items.
class QSListMgrTest : public ::testing::Test {
protected:
    // The boards are built by their member initialisers before this body runs, so their pointers
    // and identifiers can be used here. Passing an identifier registers the board under it, while
    // a null pointer leaves the choice to the manager.
    QSListMgrTest() {
        mFirst = mManager.RegisterSubscriber(mFirstBoard.get(), 1, &mFirstBoard->mID);
        mSecond = mManager.RegisterSubscriber(mSecondBoard.get(), 1, &mSecondBoard->mID);
    }

    // An item added to both boards, each showing it with a board item.
    std::shared_ptr<QSListItem> ShownOnBoth() {
        std::shared_ptr<QSListItem> item = mManager.CreateItem(1, nullptr);
        mManager.AddItem(mFirst, item);
        mManager.AddItem(mSecond, item);
        item->CreateDisplayItem(mFirst, 1, mFirstBoard.get());
        item->CreateDisplayItem(mSecond, 1, mSecondBoard.get());
        return item;
    }

    QSListMgr mManager;
    // The manager is given raw pointers to the boards, so the fixture keeps them alive during the
    // test.
    std::shared_ptr<FakeDisplayBoard> mFirstBoard = std::make_shared<FakeDisplayBoard>();
    std::shared_ptr<FakeDisplayBoard> mSecondBoard = std::make_shared<FakeDisplayBoard>();
    QSUUID mFirst;
    QSUUID mSecond;
};

} // namespace

TEST(QSListMgr, ANewManagerHasEightEmptyKindListsAndNoSubscriber) {
    QSListMgr manager;
    EXPECT_EQ(manager.GetListItemTypes(), (std::list<QSListItemType>{0, 1, 2, 3, 4, 5, 6, 7}));
    for (QSListItemType kind = 0; kind <= 7; ++kind) {
        ASSERT_TRUE(manager.GetItemList(kind));
        EXPECT_TRUE(manager.GetItemList(kind)->GetItems().empty());
        EXPECT_EQ(manager.GetItemList(kind)->GetKind(), kind);
    }
    // Kinds run from 0 to 7, so 8 is the first without a list, and asking for it gives null.
    EXPECT_FALSE(manager.GetItemList(8));
    EXPECT_TRUE(manager.GetSubscriberLists().empty());
    EXPECT_TRUE(manager.GetSubscriberID(1).is_nil());
    EXPECT_EQ(manager.GetSubscriberType(QSUUIDTools::Generate()), -1);

    int32_t code = 0;
    // A created item belongs to no list until it is added, so kind 3 is still empty afterwards.
    // The overload that takes an identifier keeps it for the new item.
    std::shared_ptr<QSListItem> item = manager.CreateItem(3, &code);
    EXPECT_EQ(code, 8);
    EXPECT_EQ(item->GetType(), 3);
    EXPECT_TRUE(manager.GetItemList(3)->GetItems().empty());
    const QSUUID id = QSUUIDTools::Generate();
    EXPECT_EQ(manager.CreateItem(1, id, &code)->GetUUID(), id);
}

TEST_F(QSListMgrTest, AddingToTwoBoardsKeepsOneEntryPerList) {
    std::shared_ptr<QSListItem> item = mManager.CreateItem(1, nullptr);
    EXPECT_EQ(mManager.AddItem(mFirst, item), 10);
    // The item is new to this board, so the code is the same as for the first, but its kind list
    // already holds it and must not get a second entry.
    EXPECT_EQ(mManager.AddItem(mSecond, item), 10);
    EXPECT_EQ(mManager.GetItemList(1)->GetItems().size(), 1u);
    EXPECT_EQ(mManager.GetSubscriberList(mFirst)->GetItems().size(), 1u);
    EXPECT_EQ(mManager.GetSubscriberList(mSecond)->GetItems().size(), 1u);

    int32_t code = 0;
    EXPECT_EQ(mManager.GetItem(item->GetUUID(), 1, &code), item);
    EXPECT_EQ(code, 9);
    // The lookup searches the given kind alone: an item of kind 1 is not found under kind 3.
    EXPECT_FALSE(mManager.GetItem(item->GetUUID(), 3, &code));
    EXPECT_EQ(code, 4);
    EXPECT_EQ(mManager.GetSubscriberItem(mSecond, item->GetUUID(), &code), item);
    EXPECT_EQ(code, 9);
    EXPECT_FALSE(mManager.GetSubscriberItem(QSUUIDTools::Generate(), item->GetUUID(), &code));
    EXPECT_EQ(code, 4);
}

TEST_F(QSListMgrTest, AddingAgainMovesTheItemToTheEndOfThatBoard) {
    std::shared_ptr<QSListItem> a = mManager.CreateItem(1, nullptr);
    std::shared_ptr<QSListItem> b = mManager.CreateItem(1, nullptr);
    mManager.AddItem(mFirst, a);
    mManager.AddItem(mFirst, b);
    // Adding it again changes the board's order from a, b to b, a and returns a different code
    // from a first addition. The kind list keeps its order a, b. Positions count from 0, so
    // GetAt(1) is the last entry and GetAt(2) gives null.
    EXPECT_EQ(mManager.AddItem(mFirst, a), 1);
    EXPECT_EQ(Order(*mManager.GetSubscriberList(mFirst)),
              (std::list<QSUUID>{b->GetUUID(), a->GetUUID()}));
    EXPECT_EQ(mManager.GetSubscriberList(mFirst)->GetAt(1), a);
    EXPECT_FALSE(mManager.GetSubscriberList(mFirst)->GetAt(2));
    EXPECT_EQ(Order(*mManager.GetItemList(1)), (std::list<QSUUID>{a->GetUUID(), b->GetUUID()}));
}

TEST_F(QSListMgrTest, BadAdditionsChangeNothing) {
    EXPECT_EQ(mManager.AddItem(mFirst, nullptr), 5);
    std::shared_ptr<QSListItem> item = mManager.CreateItem(1, nullptr);
    // An unknown subscriber has to be refused before the kind list is touched, or the item would
    // be left in a list with no board. In the same way kind 9, which has no list, must leave the
    // board's list empty.
    EXPECT_EQ(mManager.AddItem(QSUUIDTools::Generate(), item), 4);
    EXPECT_TRUE(mManager.GetItemList(1)->GetItems().empty());
    EXPECT_EQ(mManager.AddItem(mFirst, mManager.CreateItem(9, nullptr)), 4);
    EXPECT_TRUE(mManager.GetSubscriberList(mFirst)->GetItems().empty());
}

TEST_F(QSListMgrTest, RemovingAnItemEverywhere) {
    std::shared_ptr<QSListItem> item = ShownOnBoth();
    // Removal by identifier alone clears the item from both boards, from its own display items and
    // from its kind list. A second call finds nothing and returns another code.
    EXPECT_EQ(mManager.RemoveItem(item->GetUUID()), 12);
    EXPECT_TRUE(mManager.GetSubscriberList(mFirst)->GetItems().empty());
    EXPECT_TRUE(mManager.GetSubscriberList(mSecond)->GetItems().empty());
    EXPECT_TRUE(item->GetDisplayBoardIDs().empty());
    EXPECT_TRUE(mManager.GetItemList(1)->GetItems().empty());
    EXPECT_EQ(mManager.RemoveItem(item->GetUUID()), 7);
}

TEST_F(QSListMgrTest, RemovingAnItemThatNoBoardShows) {
    std::shared_ptr<QSListItem> item = ShownOnBoth();
    // Both boards stay registered, so taking the item off each of them still leaves its entry in
    // the kind list. That is the state the removal below needs.
    mManager.RemoveItem(mFirst, item->GetUUID());
    mManager.RemoveItem(mSecond, item->GetUUID());
    ASSERT_EQ(mManager.GetItemList(1)->GetItems().size(), 1u);
    // Found in its own kind's list, not only in kind 0's.
    EXPECT_EQ(mManager.RemoveItem(item->GetUUID()), 12);
    EXPECT_TRUE(mManager.GetItemList(1)->GetItems().empty());
}

TEST_F(QSListMgrTest, RemovingFromOneBoardWhileAnotherIsRegistered) {
    std::shared_ptr<QSListItem> item = ShownOnBoth();
    // Removing from one board drops that board's entry and display item, and leaves the other
    // board and the kind list as they were.
    EXPECT_EQ(mManager.RemoveItem(mFirst, item->GetUUID()), 12);
    EXPECT_TRUE(mManager.GetSubscriberList(mFirst)->GetItems().empty());
    EXPECT_FALSE(item->FindDisplayItem(mFirst));
    EXPECT_TRUE(item->FindDisplayItem(mSecond));
    EXPECT_EQ(mManager.GetItemList(1)->GetItems().size(), 1u);

    EXPECT_TRUE(mManager.UnregisterSubscriber(mFirst));
    EXPECT_FALSE(mManager.UnregisterSubscriber(mFirst));
    // The only board left: the item leaves its kind list with it.
    EXPECT_EQ(mManager.RemoveItem(mSecond, item->GetUUID()), 12);
    EXPECT_TRUE(mManager.GetItemList(1)->GetItems().empty());
}

TEST_F(QSListMgrTest, FindingAnItemInTheLowestKindThatHoldsIt) {
    std::shared_ptr<QSListItem> item = mManager.CreateItem(3, nullptr);
    const QSUUID sceneBoard = mManager.RegisterSubscriber(this, 3, nullptr);
    mManager.AddItem(sceneBoard, item);
    QSListItemType kind = -1;
    // The kind is an output: it names the list where the item was found, here 3. After a failed
    // search it holds 7, the last kind tried, so callers must test the returned item and not the
    // kind.
    EXPECT_EQ(mManager.GetListItem(item->GetUUID(), kind), item);
    EXPECT_EQ(kind, 3);
    EXPECT_FALSE(mManager.GetListItem(QSUUIDTools::Generate(), kind));
    EXPECT_EQ(kind, 7);
}

TEST_F(QSListMgrTest, RegisteringSubscribers) {
    EXPECT_EQ(mManager.GetSubscriberType(mFirst), 1);
    // With two subscribers of one kind the lower identifier is returned, not the one registered
    // first. Which board has it is not fixed, so the test works it out.
    const QSUUID lower = mFirst < mSecond ? mFirst : mSecond;
    EXPECT_EQ(mManager.GetSubscriberID(1), lower);

    int owner = 0;
    // Owner and kind together name a subscriber: registering the same pair again returns the same
    // identifier, while the same owner with kind 6 gets another.
    const QSUUID id = mManager.RegisterSubscriber(&owner, 3, nullptr);
    EXPECT_EQ(mManager.RegisterSubscriber(&owner, 3, nullptr), id);
    EXPECT_EQ(mManager.RegisterSubscriber(&owner, 3, &id), id);
    EXPECT_EQ(mManager.GetSubscriberType(id), 3);
    EXPECT_NE(mManager.RegisterSubscriber(&owner, 6, nullptr), id);

    std::shared_ptr<QSListItem> item = mManager.CreateItem(3, nullptr);
    mManager.AddItem(id, item);
    const QSUUID moved = QSUUIDTools::Generate();
    // Giving a known owner and kind a new identifier moves the registration. The old identifier
    // stops working, and the list goes along with its item, which is now found under the new one.
    EXPECT_EQ(mManager.RegisterSubscriber(&owner, 3, &moved), moved);
    EXPECT_EQ(mManager.GetSubscriberType(id), -1);
    EXPECT_FALSE(mManager.GetSubscriberList(id));
    EXPECT_EQ(mManager.GetSubscriberItem(moved, item->GetUUID(), nullptr), item);
    EXPECT_EQ(mManager.RegisterSubscriber(&owner, 3, nullptr), moved);
}

TEST_F(QSListMgrTest, EnsureSubordinate) {
    std::shared_ptr<QSListItem> free = mManager.CreateItem(1, nullptr);
    std::shared_ptr<QSListItem> related = mManager.CreateItem(1, nullptr);
    related->SetSubordinateTo(QSSubordinateTo::kScene, 3, 2.0);
    mManager.AddItem(mFirst, free);
    mManager.AddItem(mFirst, related);
    // A relation is filled in where there is none and otherwise left alone: the free item gets the
    // navigator with order 4, while the related one keeps its scene and order 3.
    mManager.EnsureSubordinate(free->GetUUID(), 4);
    mManager.EnsureSubordinate(related->GetUUID(), 4);
    EXPECT_EQ(free->GetSubordinateTo().GetKind(), QSSubordinateTo::kNavigator);
    EXPECT_EQ(free->GetSubordinateTo().GetOrder(), 4);
    EXPECT_EQ(free->GetSubordinateNumber(), 0.0);
    EXPECT_EQ(related->GetSubordinateTo().GetKind(), QSSubordinateTo::kScene);
    EXPECT_EQ(related->GetSubordinateTo().GetOrder(), 3);
}

namespace {
// The link keeps the target's identifier and a reference to the manager, not the item, and
// searches anew on each call. The manager must therefore outlive the link.
class ListLink : public qs::link::LinkBase {
public:
    ListLink(QSListMgr& manager, const QSUUID& id) : LinkBase(id), mManager(manager) {}
    std::shared_ptr<QSListItem> Resolve() override {
        QSListItemType kind = 0;
        return mManager.GetListItem(GetTargetUUID(), kind);
    }

private:
    QSListMgr& mManager;
};
} // namespace

TEST_F(QSListMgrTest, LinksResolveByIdentifier) {
    std::shared_ptr<QSListItem> item = mManager.CreateItem(1, nullptr);
    mManager.AddItem(mFirst, item);
    ListLink link(mManager, item->GetUUID());
    EXPECT_EQ(link.GetState(), 0);
    EXPECT_EQ(link.Resolve(), item);
    EXPECT_TRUE(link == ListLink(mManager, item->GetUUID()));
    mManager.RemoveItem(item->GetUUID());
    // The test still holds the item, but the link asks the manager, which no longer lists it, so
    // the result is null.
    EXPECT_FALSE(link.Resolve());
}
