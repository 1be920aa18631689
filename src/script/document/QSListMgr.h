// The list items of one script, held once per kind and once per subscriber (a board that
// shows a selection of them).
#pragma once

#include "core/base/QSUUID.h"
#include "core/lists/QSList.h"
#include "core/lists/QSListItem.h"

#include <list>
#include <map>
#include <memory>
#include <utility>

// Answers with the status codes of QSList; look-ups of unknown identifiers give an empty
// pointer with code 4.
class QSListMgr {
public:
    using SubscriberLists = std::map<QSUUID, std::shared_ptr<QSSubscriberList>>;

    // One empty item list for each kind 0 to 7.
    QSListMgr();
    virtual ~QSListMgr() = default;

    QSListMgr(const QSListMgr&) = delete;
    QSListMgr& operator=(const QSListMgr&) = delete;

    // A new item of the kind (code 8), added to no list.
    virtual std::shared_ptr<QSListItem> CreateItem(QSListItemType kind, int32_t* code);
    std::shared_ptr<QSListItem> CreateItem(QSListItemType kind, const QSUUID& id, int32_t* code);
    // Adds the item to its kind's list (once) and to the subscriber's list. An unregistered
    // subscriber or a kind without a list gives 4 and changes nothing.
    virtual int32_t AddItem(const QSUUID& subscriber, std::shared_ptr<QSListItem> item);
    // Removes the item from one subscriber, dropping its board item there; from its kind's
    // list too when no other subscriber is registered.
    virtual int32_t RemoveItem(const QSUUID& subscriber, const QSUUID& item);
    // Removes the item from every subscriber and from its kind's list.
    int32_t RemoveItem(const QSUUID& item);

    std::shared_ptr<QSListItem> GetItem(const QSUUID& item, QSListItemType kind,
                                        int32_t* code) const;
    std::shared_ptr<QSListItem> GetSubscriberItem(const QSUUID& subscriber, const QSUUID& item,
                                                  int32_t* code) const;
    // The item in the lowest kind that holds it, with that kind; empty and kind 7 when none.
    std::shared_ptr<QSListItem> GetListItem(QSUUID id, QSListItemType& kind) const;

    std::shared_ptr<QSSubscriberList> GetSubscriberList(const QSUUID& subscriber) const;
    const SubscriberLists& GetSubscriberLists() const { return mSubscriberLists; }
    // -1 when not registered.
    QSListItemType GetSubscriberType(const QSUUID& subscriber) const;
    // The first subscriber (in identifier order) registered for the kind; nil when none.
    QSUUID GetSubscriberID(QSListItemType kind) const;

    // Relates a kind-1 item that has no relation to the navigator, in the given order.
    void EnsureSubordinate(const QSUUID& item, int32_t order);

    std::shared_ptr<QSItemList> GetItemList(QSListItemType kind) const;
    std::list<QSListItemType> GetListItemTypes() const;

    // The subscriber under which the owner shows items of the kind: its existing one, or a
    // new one (under id when given). An owner that has one and gives a new id moves its list
    // to that id.
    QSUUID RegisterSubscriber(const void* owner, QSListItemType kind, const QSUUID* id);
    // True when the identifier was registered.
    bool UnregisterSubscriber(const QSUUID& subscriber);

private:
    // Takes the item out of the subscriber's list and drops its board item there; answers
    // whether the list held it.
    bool RemoveFromSubscriber(const QSUUID& subscriber, QSSubscriberList& list, const QSUUID& item,
                              QSListItemType& kind);
    int32_t RemoveFromKindList(QSListItemType kind, const QSUUID& item);

    std::map<QSListItemType, std::shared_ptr<QSItemList>> mItemLists;
    SubscriberLists mSubscriberLists;
    std::map<QSUUID, QSListItemType> mSubscriberTypes;
    std::multimap<const void*, std::pair<QSListItemType, QSUUID>> mSubscriberOwners;
};
