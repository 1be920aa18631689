// Lists of list items keyed by identifier, remembering the order the items were added.
#pragma once

#include "core/base/QSUUID.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

class QSListItem;

// Status codes of the lists and the list manager.
enum : int32_t {
    kQSListAlreadyPresent = 1,
    kQSListNotFound = 2,
    kQSListMgrNotFound = 4,
    kQSListNoItem = 5,
    kQSListNotReplaced = 6,
    kQSListNotRemoved = 7,
    kQSListItemCreated = 8,
    kQSListFound = 9,
    kQSListAdded = 10,
    kQSListRemoved = 12,
};

class QSList {
public:
    using ItemMap = std::unordered_map<QSUUID, std::shared_ptr<QSListItem>, QSUUIDHash>;

    QSList();
    virtual ~QSList() = default;
    // The position index points into this list's own order.
    QSList(const QSList&) = delete;
    QSList& operator=(const QSList&) = delete;

    // Under the item's identifier: 10 added, 1 already present, 5 for an empty pointer.
    virtual int32_t Add(std::shared_ptr<QSListItem> item);
    // 9 and the item, or 2 and empty; the code pointer may be null.
    virtual std::shared_ptr<QSListItem> Get(const QSUUID& id, int32_t* code) const;
    // The item at that position of the order; empty past the end.
    virtual std::shared_ptr<QSListItem> GetAt(unsigned index) const;
    virtual const ItemMap& GetItems() const { return mItems; }
    virtual const std::list<QSUUID>& GetOrder() const { return mOrder; }
    virtual bool IsDefault() const = 0;
    // The kind of list: a subscriber list is 1, an item list the kind of its items.
    virtual int8_t GetKind() const = 0;
    // 12 removed, 7 absent.
    virtual int32_t Remove(const QSUUID& id);
    // Removes the item and adds it again at the end; 6 and nothing added when it was absent.
    virtual int32_t Replace(std::shared_ptr<QSListItem> item);

protected:
    bool mIsDefault = false;

private:
    ItemMap mItems;
    std::list<QSUUID> mOrder;
    // Where each identifier stands in mOrder, so that removal stays fast on long scripts.
    std::unordered_map<QSUUID, std::list<QSUUID>::iterator, QSUUIDHash> mOrderPositions;
};

// The items of one kind.
class QSItemList : public QSList {
public:
    explicit QSItemList(int8_t kind) : mKind(kind) {}

    int8_t GetKind() const override { return mKind; }
    bool IsDefault() const override { return mIsDefault; }

private:
    int8_t mKind;
};

// The items one subscriber (a board) shows. Adding an item it holds moves it to the end.
class QSSubscriberList : public QSList {
public:
    static constexpr int8_t kKind = 1;

    QSSubscriberList() { mIsDefault = true; }

    int32_t Add(std::shared_ptr<QSListItem> item) override;
    bool IsDefault() const override { return mIsDefault; }
    int8_t GetKind() const override { return kKind; }
};
