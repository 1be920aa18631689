/*
 * Checks the two list classes through their shared interface: the kind a list answers, and how
 * Replace treats an item whose UUID is or is not in the list.
 */
#include "core/lists/QSList.h"

#include "core/lists/QSListItem.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<QSListItem> NewItem() {
    return std::make_shared<QSListItem>(1, QSUUIDTools::Generate());
}

} // namespace

TEST(QSList, EachListAnswersItsKind) {
    EXPECT_EQ(QSSubscriberList().GetKind(), 1);
    EXPECT_EQ(QSItemList(6).GetKind(), 6);
}

TEST(QSList, ReplacingAnAbsentItemAddsNothing) {
    QSItemList items(1);
    QSSubscriberList subscribed;
    // The base pointer runs the same checks on both classes; NewItem generates a fresh UUID, so
    // the replacement matches nothing held.
    for (QSList* list : {static_cast<QSList*>(&items), static_cast<QSList*>(&subscribed)}) {
        const std::shared_ptr<QSListItem> held = NewItem();
        list->Add(held);
        EXPECT_EQ(list->Replace(NewItem()), kQSListNotReplaced);
        EXPECT_EQ(list->GetItems().size(), 1u);
        EXPECT_EQ(list->GetOrder(), (std::list<QSUUID>{held->GetUUID()}));
    }
}

TEST(QSList, ReplacingAHeldItemMovesItToTheEnd) {
    QSItemList list(1);
    const std::shared_ptr<QSListItem> first = NewItem();
    const std::shared_ptr<QSListItem> second = NewItem();
    list.Add(first);
    list.Add(second);
    // Another object with the same UUID, so Get must return the new pointer.
    const auto standIn = std::make_shared<QSListItem>(1, first->GetUUID());
    EXPECT_EQ(list.Replace(standIn), kQSListAdded);
    EXPECT_EQ(list.GetOrder(), (std::list<QSUUID>{second->GetUUID(), first->GetUUID()}));
    EXPECT_EQ(list.Get(first->GetUUID(), nullptr), standIn);
}
