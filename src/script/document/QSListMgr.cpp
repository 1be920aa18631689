/*
 * Keeps a list item in the list of its kind and again in the list of each subscriber that shows
 * it. Adding fills the kind's list first and the subscriber's second; removal goes the other way,
 * because the item found with a subscriber tells which kind's list to clear. A registration is
 * spread over three maps that RegisterSubscriber fills together and UnregisterSubscriber clears
 * together, and AddItem works only for an identifier registered before. Look-ups hand out shared
 * pointers, so an item lives on after its removal for whoever still holds one.
 */
#include "script/document/QSListMgr.h"

namespace {
constexpr QSListItemType kFirstKind = 0;
constexpr QSListItemType kLastKind = 7;
} // namespace

QSListMgr::QSListMgr() {
    // Nothing adds a list later, so these eight decide which kinds AddItem takes; GetItemList
    // gives an empty pointer for the rest.
    for (QSListItemType kind = kFirstKind; kind <= kLastKind; ++kind)
        mItemLists.emplace(kind, std::make_shared<QSItemList>(kind));
}

std::shared_ptr<QSListItem> QSListMgr::CreateItem(QSListItemType kind, int32_t* code) {
    return CreateItem(kind, QSUUIDTools::Generate(), code);
}

std::shared_ptr<QSListItem> QSListMgr::CreateItem(QSListItemType kind, const QSUUID& id,
                                                  int32_t* code) {
    if (code != nullptr)
        *code = kQSListItemCreated;
    return std::make_shared<QSListItem>(kind, id);
}

int32_t QSListMgr::AddItem(const QSUUID& subscriber, std::shared_ptr<QSListItem> item) {
    if (!item)
        return kQSListNoItem;
    const std::shared_ptr<QSSubscriberList> subscriberList = GetSubscriberList(subscriber);
    const std::shared_ptr<QSItemList> kindList = GetItemList(item->GetType());
    if (!subscriberList || !kindList)
        return kQSListMgrNotFound;
    int32_t code = kQSListNotFound;
    kindList->Get(item->GetUUID(), &code);
    // An item that another subscriber already shows is in its kind's list, and skipping the add
    // keeps it there once. A failed add returns early, so the subscriber's list never gains an
    // item through here that its kind's list refused.
    if (code == kQSListNotFound) {
        const int32_t added = kindList->Add(item);
        if (added != kQSListAdded)
            return added;
    }
    return subscriberList->Add(std::move(item));
}

bool QSListMgr::RemoveFromSubscriber(const QSUUID& subscriber, QSSubscriberList& list,
                                     const QSUUID& item, QSListItemType& kind) {
    const std::shared_ptr<QSListItem> held = list.Get(item, nullptr);
    if (!held)
        return false;
    // Written only on a hit, so a caller looping over the subscribers keeps the kind found by an
    // earlier one.
    kind = held->GetType();
    held->RemoveDisplayItem(subscriber);
    list.Remove(item);
    return true;
}

int32_t QSListMgr::RemoveFromKindList(QSListItemType kind, const QSUUID& item) {
    const std::shared_ptr<QSItemList> list = GetItemList(kind);
    return list ? list->Remove(item) : kQSListNotRemoved;
}

int32_t QSListMgr::RemoveItem(const QSUUID& item) {
    QSListItemType kind = kFirstKind;
    bool held = false;
    for (const auto& [subscriber, list] : mSubscriberLists)
        held = RemoveFromSubscriber(subscriber, *list, item, kind) || held;
    // An item that no board shows is still found in its own kind's list.
    if (!held)
        GetListItem(item, kind);
    // When no list has the item, GetListItem has left kind at 7, and the answer is the one that
    // list gives for the identifier.
    return RemoveFromKindList(kind, item);
}

int32_t QSListMgr::RemoveItem(const QSUUID& subscriber, const QSUUID& item) {
    int32_t code = kQSListNotRemoved;
    QSListItemType kind = kFirstKind;
    bool onlyThisSubscriber = true;
    for (const auto& [id, list] : mSubscriberLists) {
        if (id != subscriber) {
            onlyThisSubscriber = false;
            continue;
        }
        if (RemoveFromSubscriber(id, *list, item, kind))
            code = kQSListRemoved;
    }
    // Registration decides here, not who shows the item: with A and B registered, removing from A
    // leaves the kind's entry even if B never held it. With no subscriber at all the flag is still
    // true, and the item goes from its kind's list. The kind list's answer then replaces the
    // subscriber's.
    if (onlyThisSubscriber) {
        if (code != kQSListRemoved)
            GetListItem(item, kind);
        code = RemoveFromKindList(kind, item);
    }
    return code;
}

std::shared_ptr<QSListItem> QSListMgr::GetItem(const QSUUID& item, QSListItemType kind,
                                               int32_t* code) const {
    const std::shared_ptr<QSItemList> list = GetItemList(kind);
    std::shared_ptr<QSListItem> found = list ? list->Get(item, nullptr) : nullptr;
    if (code != nullptr)
        *code = found ? kQSListFound : kQSListMgrNotFound;
    return found;
}

std::shared_ptr<QSListItem> QSListMgr::GetSubscriberItem(const QSUUID& subscriber,
                                                         const QSUUID& item, int32_t* code) const {
    const std::shared_ptr<QSSubscriberList> list = GetSubscriberList(subscriber);
    std::shared_ptr<QSListItem> found = list ? list->Get(item, nullptr) : nullptr;
    if (code != nullptr)
        *code = found ? kQSListFound : kQSListMgrNotFound;
    return found;
}

std::shared_ptr<QSListItem> QSListMgr::GetListItem(QSUUID id, QSListItemType& kind) const {
    kind = kFirstKind;
    for (QSListItemType candidate = kFirstKind; candidate <= kLastKind; ++candidate) {
        // Set before the look-up so that it is right at the early return: an item of kind 3 passes
        // 0, 1 and 2 and comes back with 3.
        kind = candidate;
        if (const std::shared_ptr<QSItemList> list = GetItemList(candidate))
            if (std::shared_ptr<QSListItem> item = list->Get(id, nullptr))
                return item;
    }
    return nullptr;
}

std::shared_ptr<QSSubscriberList> QSListMgr::GetSubscriberList(const QSUUID& subscriber) const {
    const auto found = mSubscriberLists.find(subscriber);
    return found != mSubscriberLists.end() ? found->second : nullptr;
}

QSListItemType QSListMgr::GetSubscriberType(const QSUUID& subscriber) const {
    const auto found = mSubscriberTypes.find(subscriber);
    return found != mSubscriberTypes.end() ? found->second : QSListItemType(-1);
}

QSUUID QSListMgr::GetSubscriberID(QSListItemType kind) const {
    for (const auto& [subscriber, subscriberKind] : mSubscriberTypes)
        if (subscriberKind == kind)
            return subscriber;
    return QSUUIDTools::Nil();
}

void QSListMgr::EnsureSubordinate(const QSUUID& item, int32_t order) {
    const std::shared_ptr<QSListItem> found = GetItem(item, 1, nullptr);
    // A relation set earlier wins, so a call with another order leaves such an item as it is.
    if (found && found->GetSubordinateTo().GetKind() == QSSubordinateTo::kNone)
        found->SetSubordinateTo(QSSubordinateTo::kNavigator, order, 0.0);
}

std::shared_ptr<QSItemList> QSListMgr::GetItemList(QSListItemType kind) const {
    const auto found = mItemLists.find(kind);
    return found != mItemLists.end() ? found->second : nullptr;
}

std::list<QSListItemType> QSListMgr::GetListItemTypes() const {
    std::list<QSListItemType> kinds;
    for (const auto& entry : mItemLists)
        kinds.push_back(entry.first);
    return kinds;
}

QSUUID QSListMgr::RegisterSubscriber(const void* owner, QSListItemType kind, const QSUUID* id) {
    // One owner may show several kinds, each under its own identifier, so its entries are searched
    // for the kind.
    const auto [first, last] = mSubscriberOwners.equal_range(owner);
    for (auto entry = first; entry != last; ++entry) {
        if (entry->second.first != kind)
            continue;
        // A copy, because UnregisterSubscriber below erases the entry it comes from.
        const QSUUID existing = entry->second.second;
        // Moving a registration onto its own identifier would unregister it.
        if (id == nullptr || *id == existing)
            return existing;
        mSubscriberTypes[*id] = kind;
        // Both identifiers share the list until the old one is erased, which is how the items
        // survive the move. The new entries must therefore be in place before UnregisterSubscriber
        // runs.
        mSubscriberLists[*id] = mSubscriberLists[existing];
        mSubscriberOwners.emplace(owner, std::make_pair(kind, *id));
        UnregisterSubscriber(existing);
        return *id;
    }
    const QSUUID subscriber = id != nullptr ? *id : QSUUIDTools::Generate();
    mSubscriberTypes[subscriber] = kind;
    mSubscriberLists[subscriber] = std::make_shared<QSSubscriberList>();
    mSubscriberOwners.emplace(owner, std::make_pair(kind, subscriber));
    return subscriber;
}

bool QSListMgr::UnregisterSubscriber(const QSUUID& subscriber) {
    // The map is keyed by owner, so the identifier has to be searched for. Erasing invalidates the
    // iterator, hence the break. The items of the dropped list stay in their kinds' lists.
    for (auto entry = mSubscriberOwners.begin(); entry != mSubscriberOwners.end(); ++entry) {
        if (entry->second.second == subscriber) {
            mSubscriberOwners.erase(entry);
            break;
        }
    }
    mSubscriberLists.erase(subscriber);
    return mSubscriberTypes.erase(subscriber) != 0;
}
