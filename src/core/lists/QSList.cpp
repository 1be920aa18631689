/*
 * Keeps items in a map by identifier, their order in a linked list and, per identifier, its place
 * in that list; Add and Remove change all three together. Replace removes and adds again, which
 * subscriber lists use to move an item to the end.
 */
#include "core/lists/QSList.h"

#include "core/lists/QSListItem.h"

#include <iterator>

QSList::QSList() {
    mItems.max_load_factor(1.0f);
}

int32_t QSList::Add(std::shared_ptr<QSListItem> item) {
    if (!item)
        return kQSListNoItem;
    const QSUUID id = item->GetUUID();
    if (!mItems.emplace(id, std::move(item)).second)
        return kQSListAlreadyPresent;
    // The stored iterator stays usable because std::list keeps it valid while other elements come
    // and go.
    mOrderPositions.emplace(id, mOrder.insert(mOrder.end(), id));
    return kQSListAdded;
}

std::shared_ptr<QSListItem> QSList::Get(const QSUUID& id, int32_t* code) const {
    const auto found = mItems.find(id);
    const bool present = found != mItems.end();
    if (code != nullptr)
        *code = present ? kQSListFound : kQSListNotFound;
    return present ? found->second : nullptr;
}

std::shared_ptr<QSListItem> QSList::GetAt(unsigned index) const {
    if (index >= mOrder.size())
        return nullptr;
    return Get(*std::next(mOrder.begin(), index), nullptr);
}

int32_t QSList::Remove(const QSUUID& id) {
    if (mItems.erase(id) == 0)
        return kQSListNotRemoved;
    const auto position = mOrderPositions.find(id);
    mOrder.erase(position->second);
    mOrderPositions.erase(position);
    return kQSListRemoved;
}

int32_t QSList::Replace(std::shared_ptr<QSListItem> item) {
    if (!item)
        return kQSListNoItem;
    if (Remove(item->GetUUID()) != kQSListRemoved)
        return kQSListNotReplaced;
    return Add(std::move(item));
}

int32_t QSSubscriberList::Add(std::shared_ptr<QSListItem> item) {
    if (!item)
        return kQSListNoItem;
    // Passes a copy, since Replace still needs the pointer.
    const int32_t code = QSList::Add(item);
    if (code != kQSListAlreadyPresent)
        return code;
    // Replace calls the virtual Add and so enters this method again; the item is gone by then, so
    // the second pass adds it and the recursion ends.
    Replace(std::move(item));
    return kQSListAlreadyPresent;
}
