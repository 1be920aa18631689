/*
 * Checks how the strip makes, counts and orders its items. The factory tests pin down which item
 * each kind number gives, and the board tests run on a script without scenes, for which the strip
 * shows a single scene card. Beats are added with AddBeatCard, which puts each new one at the
 * front, and the tests on stacking and order build on that. The order is read from GetItemIDs,
 * front-most first, with the script location marker ahead of the beats and the scene cards behind
 * them.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoBeatItem.h"
#include "board/rozovedo/QSRozovEdoScriptLocationItem.h"
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationNames.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

using Rect = QSGenericRect<int>;

TEST(RozovEdoItemFactoryTest, MakesTheItemOfEachDisplayKindWithAnEmptyFrame) {
    QSRozovEdoDisplayBoard::ItemFactory factory;
    struct Case {
        int8_t requested;
        QSItemType made;
    };
    // Request 1 gives the same type as request 4; the others give the type of their own number.
    // Numbers outside 1 to 6 give null, as checked after the loop.
    const Case cases[] = {{1, 4}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        const auto item = std::dynamic_pointer_cast<QSItem>(factory.CreateItem(c.requested));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetItemType(), c.made);
        EXPECT_EQ(item->GetRect(), Rect(0, 0, 0, 0));
    }
    EXPECT_EQ(factory.CreateItem(0), nullptr);
    EXPECT_EQ(factory.CreateItem(7), nullptr);
    // List kinds 0 to 5 map to the display kind one higher, so 5 gives 6. Anything outside that
    // range falls back to 1, shown here by 6 and -1.
    const std::vector<std::pair<int8_t, int8_t>> kinds{{0, 1}, {1, 2}, {2, 3}, {3, 4},
                                                       {4, 5}, {5, 6}, {6, 1}, {-1, 1}};
    for (const auto& [listKind, displayKind] : kinds)
        EXPECT_EQ(factory.GetItemType(listKind), displayKind) << int(listKind);
}

TEST_F(RozovEdoTest, TheBoardShowsTheScriptsStripListAndOneCardForAScriptWithoutScenes) {
    EXPECT_TRUE(mStrip->IsInitialized());
    EXPECT_EQ(mScript.GetListType(mStrip->GetSubscriberID()), QSRozovEdoDisplayBoard::kListType);
    EXPECT_EQ(mStrip->GetDisplayedLevels(), 2);
    EXPECT_EQ(mStrip->GetContentHeight(), 50);
    const auto cards = SceneCards();
    ASSERT_EQ(cards.size(), 1u);
    // The card stands for no scene, and -1 takes the place of a scene index.
    EXPECT_EQ(cards[0].first, -1);
    // Empty means without beats on the strip; the scene card doesn't count.
    EXPECT_TRUE(mStrip->IsEmpty());
}

TEST_F(RozovEdoTest, TheScriptLocationMarkerIsMadeOnceWhenTheScriptHasLoaded) {
    const auto markers = [this] {
        int count = 0;
        for (const QSUUID& id : mStrip->GetItemIDs())
            if (const auto item = mStrip->FindItem(id))
                count += item->GetItemType() == QSRozovEdoScriptLocationItem::kItemType;
        return count;
    };
    EXPECT_EQ(markers(), 0);
    const QSGenericMessage loaded(QSNotificationNames::kScriptLoaded);
    // The notice is sent twice, because a second load message must not add a second marker.
    for (int i = 0; i < 2; ++i)
        mStrip->Notify(QSNotification(&loaded, &mScript));
    EXPECT_EQ(markers(), 1);
    // Front-most of all: the first entry of the order.
    const auto first = mStrip->FindItem(mStrip->GetItemIDs().front());
    EXPECT_EQ(first->GetItemType(), QSRozovEdoScriptLocationItem::kItemType);
    // The point lies on the marker's own left edge and still doesn't hit, so the marker can't take
    // a click from the cards beneath it.
    EXPECT_FALSE(first->HitTest({first->GetRect().x, 1}));
}

TEST_F(RozovEdoTest, OnlyCardsOnTheStripCount) {
    struct Case {
        const char* name;
        double eighths;
        int counted;
    };
    // The limit is exact: 9998 still counts and 9999 no longer does. The -1 is only a signal to
    // this loop to clear the goal.
    const Case cases[] = {{"at the start", 0, 1},
                          {"on the strip", 9998, 1},
                          {"off the strip", 9999, 0},
                          {"no goal", -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSListItem> beat = Beat(1, 1);
        if (c.eighths < 0)
            beat->ClearPageGoal();
        else
            beat->SetSubordinateTo(QSSubordinateTo::kPageGoal, 0, c.eighths);
        // Adding succeeds in all four cases, even where the beat isn't counted afterwards.
        ASSERT_FALSE(mStrip->AddBeatCard(beat).is_nil());
        EXPECT_EQ(mStrip->CountItems(), c.counted);
        EXPECT_EQ(mStrip->IsEmpty(), c.counted == 0);
        // Without this the beat of the first case would still be there, and the second would count
        // 2 instead of 1.
        mScript.RemoveListItem(mStrip->GetSubscriberID(), beat->GetUUID());
    }
}

TEST_F(RozovEdoTest, CreateListItemMakesNothingForKindsWithoutAnItem) {
    for (const QSItemType kind : {QSItemType(0), QSItemType(7), QSItemType(-3)}) {
        const auto made = mStrip->CreateListItem(kind, 0);
        EXPECT_EQ(made.first, nullptr);
        EXPECT_EQ(made.second, nullptr);
    }
    // Kind 1 makes a list item of type 3, whose board item has type 4, which is the factory's
    // pairing of 3 with 4. The second argument comes back as the index.
    const auto scene = mStrip->CreateListItem(1, 5);
    ASSERT_NE(scene.second, nullptr);
    EXPECT_EQ(scene.first->GetType(), 3);
    EXPECT_EQ(scene.second->GetItemType(), 4);
    EXPECT_EQ(scene.second->GetIndex(), 5);
}

TEST_F(RozovEdoTest, ItemsStackByTheirSubordinateNumber) {
    const std::shared_ptr<QSListItem> a = Beat(2, 1);
    const std::shared_ptr<QSListItem> b = Beat(2, 1);
    const std::shared_ptr<QSListItem> c = Beat(3, 1);
    for (const auto& beat : {a, b, c})
        mStrip->AddBeatCard(beat);
    // Each card went to the front: b heads the stack of page 2.
    EXPECT_EQ(mStrip->CountStackedItems(*a, false), 2);
    // With true, the card at the head of the stack gets the full count and the card under it gets
    // 0.
    EXPECT_EQ(mStrip->CountStackedItems(*b, true), 2);
    EXPECT_EQ(mStrip->CountStackedItems(*a, true), 0);
    EXPECT_EQ(mStrip->CountStackedItems(*c, false), 1);
    // This beat is never added to the strip, so it doesn't even count itself.
    const std::shared_ptr<QSListItem> none = Beat(0, 1);
    EXPECT_EQ(mStrip->CountStackedItems(*none, false), 0);
}

TEST_F(RozovEdoTest, PushingKeepsTheOrderWithinTheLayerAndTellsTheDelegates) {
    const std::shared_ptr<QSListItem> a = Beat(1, 1);
    const std::shared_ptr<QSListItem> b = Beat(2, 1);
    mStrip->AddBeatCard(a);
    mStrip->AddBeatCard(b);
    // Keeps only items of type 2, the beats, so the scene card doesn't disturb the comparison.
    const auto beats = [this] {
        std::vector<QSUUID> ids;
        for (const QSUUID& id : mStrip->GetItemIDs())
            if (mStrip->FindItem(id)->GetItemType() == 2)
                ids.push_back(id);
        return ids;
    };
    EXPECT_EQ(beats(), (std::vector<QSUUID>{b->GetUUID(), a->GetUUID()}));
    // Drops the calls made while the beats were added, so that the counts at the end cover the
    // pushes alone.
    mStripDelegate->mCalls.clear();
    mStrip->PushListItemToFront(b->GetUUID());
    EXPECT_EQ(beats(), (std::vector<QSUUID>{b->GetUUID(), a->GetUUID()}));
    mStrip->PushListItemToBack(b->GetUUID());
    EXPECT_EQ(beats(), (std::vector<QSUUID>{a->GetUUID(), b->GetUUID()}));
    // Scene cards stay behind the beats however they are pushed.
    const QSUUID scene = mStrip->GetSceneItemIdList().front();
    mStrip->PushListItemToFront(scene);
    EXPECT_EQ(mStrip->GetItemIDs().back(), scene);
    // One call for b, which was already in front, and one for the scene card, which stayed last:
    // the delegates are told even if the order doesn't change.
    EXPECT_EQ(mStripDelegate->Calls("front").size(), 2u);
    EXPECT_EQ(mStripDelegate->Calls("back").size(), 1u);
}

TEST_F(RozovEdoTest, AZOrderIsRebuiltWithinTheLayers) {
    const std::shared_ptr<QSListItem> a = Beat(1, 1);
    const std::shared_ptr<QSListItem> b = Beat(2, 1);
    mStrip->AddBeatCard(a);
    mStrip->AddBeatCard(b);
    const QSUUID scene = mStrip->GetSceneItemIdList().front();
    // An empty order removes nothing: the two beats and the scene card are all still there.
    mStrip->SetZOrder({});
    EXPECT_EQ(mStrip->GetItemCount(), 3);
    // The nil id and the freshly generated one belong to no item and are left out of the result.
    // The beats keep the order given here, while the scene card, though named first, goes back
    // behind them.
    mStrip->SetZOrder(
        {scene, a->GetUUID(), QSUUIDTools::Nil(), QSUUIDTools::Generate(), b->GetUUID()});
    EXPECT_EQ(mStrip->GetItemIDs(), (std::list<QSUUID>{a->GetUUID(), b->GetUUID(), scene}));
}

} // namespace
