// Objects re-created from the data of engine embed records, kept while the record's data stays
// the same, so that an object read on every save or every layout is read once. Keyed by the
// record and checked against its bytes: a record given new data, or a new record where a
// disposed one stood, never answers the old object.
#pragma once

#include "engine/memory/PgEngineMemory.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

template <typename Value> class QSEmbedDataCache {
public:
    explicit QSEmbedDataCache(size_t capacity) : mCapacity(capacity) {}

    // The value kept for the record with these data bytes, or null.
    std::shared_ptr<Value> Find(mem_reference embed, const std::string& bytes) const {
        const std::lock_guard lock(mMutex);
        for (const Entry& entry : mEntries)
            if (entry.mEmbed == embed && entry.mBytes == bytes)
                return entry.mValue;
        return nullptr;
    }

    // Keeps the value for the record, in place of what it kept for it before; the oldest
    // entry gives way once the cache is full.
    void Keep(mem_reference embed, std::string bytes, std::shared_ptr<Value> value) {
        const std::lock_guard lock(mMutex);
        for (Entry& entry : mEntries)
            if (entry.mEmbed == embed) {
                entry.mBytes = std::move(bytes);
                entry.mValue = std::move(value);
                return;
            }
        Entry entry{embed, std::move(bytes), std::move(value)};
        if (mEntries.size() < mCapacity) {
            mEntries.push_back(std::move(entry));
            return;
        }
        mEntries[mNextReplaced] = std::move(entry);
        mNextReplaced = (mNextReplaced + 1) % mCapacity;
    }

private:
    struct Entry {
        mem_reference mEmbed;
        std::string mBytes;
        std::shared_ptr<Value> mValue;
    };

    mutable std::mutex mMutex;
    size_t mCapacity;
    std::vector<Entry> mEntries;
    size_t mNextReplaced = 0;
};
