// A display board for tests whose factory makes plain board items for the kinds it is told.
#pragma once

#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSDisplayDataBase.h"

#include <set>

// Acts as board and item factory in one, so GetItemFactory returns the board itself. CreateItem
// makes a plain item for a kind in mKinds and null for others: with the default set, kind 2 gives
// an item and kind 3 none. The remaining calls leave counts, a selection and the script pointer to
// inspect.
class FakeDisplayBoard : public QSDisplayBoardBase, public QSDisplayItemFactory {
public:
    explicit FakeDisplayBoard(std::set<int8_t> kinds = {1, 2}) : mKinds(std::move(kinds)) {}

    const QSUUID& GetSubscriberID() const override { return mID; }
    QSDisplayItemFactory* GetItemFactory() override { return this; }
    const std::deque<QSUUID>& GetSelectedItemIDs() override { return mSelected; }
    void AlignSelectedItemsToGrid() override { ++mAligned; }
    void AttachScript(QSScript* script) override { mScript = script; }
    void AttachScript(QSScript* script, const QSUUID& subscriber) override {
        mScript = script;
        mID = subscriber;
    }
    void RemoveItemByID(QSUUID) override {}
    // Newest first, with no check for duplicates: selecting A, then B, then A leaves A, B, A.
    void SelectItemByID(const QSUUID& id) override { mSelected.push_front(id); }
    void UnSelectAllItems() override { mSelected.clear(); }

    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t itemKind) override {
        return mKinds.count(itemKind) != 0 ? std::make_shared<QSDisplayDataBase>() : nullptr;
    }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase& board) override {
        // Items reported for another board do not count.
        if (&board == this)
            ++mCreated;
    }

    QSUUID mID = QSUUIDTools::Generate();
    QSScript* mScript = nullptr;
    std::set<int8_t> mKinds;
    std::deque<QSUUID> mSelected;
    int mCreated = 0;
    int mAligned = 0;
};
