// The process-wide store of the data that embedded objects name by identifier: one record per
// identifier, and for every text that holds such objects (and for the clipboard's scrap) the
// identifiers it holds. Its holder makes it on first use, on the main thread; decoding and
// encoding tasks are handed the store itself, and its lock lets them look records up while the
// main thread registers others.
#pragma once

#include "core/base/QSUUID.h"

#include <memory>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>

class QSImage;
class QSLinkedDataBase;

class QSLinkedDataStore {
public:
    // The store in QSAbstractSingleton<QSLinkedDataStore>; main thread only.
    static QSLinkedDataStore& Instance();
    // The holder under which every registered record is also kept, so that a copied object
    // still finds its data when the text it came from has gone. Made at random on first use.
    static const QSUUID& GetScrapUUID();

    // Null when the store holds no record for the identifier. Any thread.
    std::shared_ptr<QSLinkedDataBase> Find(const QSUUID& id) const;
    // The image record of the identifier; null when there is none, or it holds other data.
    std::shared_ptr<QSImage> FindImage(const QSUUID& id) const;
    // The identifier's image record, made empty when the store has none; null when the
    // identifier names data of another kind.
    std::shared_ptr<QSImage> RegisterImage(const QSUUID& id);

    // Notes that the holder (a text's identifier, or the scrap's) holds the record.
    void Add(const QSUUID& holder, const QSUUID& id);
    // The holder no longer holds the record; a record that no holder holds any more goes.
    void Remove(const QSUUID& holder, const QSUUID& id);
    // The same for every record the holder holds: a text that goes lets go of them all.
    void RemoveText(const QSUUID& holder);
    // The identifiers the holder holds.
    std::unordered_set<QSUUID, QSUUIDHash> GetHeldBy(const QSUUID& holder) const;

private:
    // Under the lock: drops the record when no holder holds it.
    void DropIfUnheld(const QSUUID& id);

    mutable std::shared_mutex mLock;
    std::unordered_map<QSUUID, std::shared_ptr<QSLinkedDataBase>, QSUUIDHash> mRecords;
    std::unordered_map<QSUUID, std::unordered_set<QSUUID, QSUUIDHash>, QSUUIDHash> mHolders;
};
