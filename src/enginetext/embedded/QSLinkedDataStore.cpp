/*
 * Keeps two maps in step under one lock: the records by identifier, and the identifiers each
 * holder holds. Lookups take the lock shared, changes take it exclusively. A record is dropped
 * only when a holder lets go of it and no other holder is left.
 */
#include "enginetext/embedded/QSLinkedDataStore.h"

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/embedded/QSImage.h"

#include <mutex>

QSLinkedDataStore& QSLinkedDataStore::Instance() {
    return QSAbstractSingleton<QSLinkedDataStore>::The();
}

const QSUUID& QSLinkedDataStore::GetScrapUUID() {
    // A plain static: one identifier for the life of the process, never replaced.
    static const QSUUID scrap = QSUUIDTools::Generate();
    return scrap;
}

std::shared_ptr<QSLinkedDataBase> QSLinkedDataStore::Find(const QSUUID& id) const {
    const std::shared_lock<std::shared_mutex> guard(mLock);
    const auto found = mRecords.find(id);
    return found != mRecords.end() ? found->second : nullptr;
}

std::shared_ptr<QSImage> QSLinkedDataStore::FindImage(const QSUUID& id) const {
    return std::dynamic_pointer_cast<QSImage>(Find(id));
}

std::shared_ptr<QSImage> QSLinkedDataStore::RegisterImage(const QSUUID& id) {
    const std::unique_lock<std::shared_mutex> guard(mLock);
    // Indexing makes a null entry for an unknown identifier, which is filled at once under the
    // same lock, so two threads registering one identifier get the same record.
    std::shared_ptr<QSLinkedDataBase>& record = mRecords[id];
    if (record == nullptr)
        record = std::make_shared<QSImage>();
    return std::dynamic_pointer_cast<QSImage>(record);
}

void QSLinkedDataStore::Add(const QSUUID& holder, const QSUUID& id) {
    const std::unique_lock<std::shared_mutex> guard(mLock);
    // A set, so adding the same pair twice changes nothing.
    mHolders[holder].insert(id);
}

void QSLinkedDataStore::Remove(const QSUUID& holder, const QSUUID& id) {
    const std::unique_lock<std::shared_mutex> guard(mLock);
    const auto held = mHolders.find(holder);
    // A holder that never held the identifier changes nothing, and the record is not checked.
    if (held == mHolders.end() || held->second.erase(id) == 0)
        return;
    if (held->second.empty())
        mHolders.erase(held);
    DropIfUnheld(id);
}

void QSLinkedDataStore::RemoveText(const QSUUID& holder) {
    const std::unique_lock<std::shared_mutex> guard(mLock);
    const auto held = mHolders.find(holder);
    if (held == mHolders.end())
        return;
    // The holder's entry goes before the records are checked; otherwise DropIfUnheld would still
    // find it there and keep them all.
    const std::unordered_set<QSUUID, QSUUIDHash> ids = std::move(held->second);
    mHolders.erase(held);
    for (const QSUUID& id : ids)
        DropIfUnheld(id);
}

// Looks through every holder. Dropping ends only the store's share: a caller that still has the
// pointer from Find keeps the record alive.
void QSLinkedDataStore::DropIfUnheld(const QSUUID& id) {
    for (const auto& [holder, ids] : mHolders)
        if (ids.count(id) != 0)
            return;
    mRecords.erase(id);
}

std::unordered_set<QSUUID, QSUUIDHash> QSLinkedDataStore::GetHeldBy(const QSUUID& holder) const {
    const std::shared_lock<std::shared_mutex> guard(mLock);
    const auto found = mHolders.find(holder);
    return found != mHolders.end() ? found->second : std::unordered_set<QSUUID, QSUUIDHash>{};
}
