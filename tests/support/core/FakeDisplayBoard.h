// A display board for tests whose factory makes plain board items for the kinds it is told.
#pragma once

#include "core/lists/QSDisplayBoard.h"
#include "core/lists/QSItem.h"

#include <set>

class FakeDisplayBoard : public QSDisplayBoard, public QSDisplayItemFactory {
public:
    explicit FakeDisplayBoard(std::set<int8_t> kinds = {1, 2}) : mKinds(std::move(kinds)) {}

    QSUUID GetSubscriberID() const override { return mID; }
    QSDisplayItemFactory* GetItemFactory() override { return this; }
    const std::deque<QSUUID>& GetSelectedItemIDs() const override { return mSelected; }
    void AlignSelectedItemsToGrid() override { ++mAligned; }

    std::shared_ptr<QSItem> CreateItem(int8_t itemKind) override {
        return mKinds.count(itemKind) != 0 ? std::make_shared<QSItem>() : nullptr;
    }
    void ItemCreated(QSItem&, QSDisplayBoard& board) override {
        if (&board == this)
            ++mCreated;
    }

    QSUUID mID = QSUUIDTools::Generate();
    std::set<int8_t> mKinds;
    std::deque<QSUUID> mSelected;
    int mCreated = 0;
    int mAligned = 0;
};
