// Values kept by key in the order of their latest use, as many as a bound the owner works out
// when the map fills: making room gives up the entries used longest ago, one at a time, so the
// ones a pass over the text keeps asking for stay.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

template <typename Key, typename Value>
class QSRecentlyUsedMap {
public:
    // The value kept under the key, now the one used latest; null when there is none.
    Value* Find(const Key& key) {
        const auto found = mIndex.find(key);
        if (found == mIndex.end())
            return nullptr;
        mOrder.splice(mOrder.begin(), mOrder, found->second);
        return &found->second->second;
    }

    // Keeps the value under the key as the one used latest. A new key that finds the map at
    // its bound asks `bound()` for the bound anew, then gives up the entries used longest ago
    // until the new one fits.
    template <typename Bound>
    void Put(const Key& key, Value value, Bound&& bound) {
        if (Value* kept = Find(key)) {
            *kept = std::move(value);
            return;
        }
        if (mOrder.size() >= mBound) {
            mBound = bound();
            while (!mOrder.empty() && mOrder.size() >= mBound) {
                mIndex.erase(mOrder.back().first);
                mOrder.pop_back();
            }
        }
        mOrder.emplace_front(key, std::move(value));
        mIndex[key] = mOrder.begin();
    }

    size_t Size() const { return mOrder.size(); }
    void Clear() {
        mIndex.clear();
        mOrder.clear();
    }

private:
    using Order = std::list<std::pair<Key, Value>>;
    Order mOrder;
    std::unordered_map<Key, typename Order::iterator> mIndex;
    size_t mBound = 0;
};
