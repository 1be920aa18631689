// One criterion of what a view shows, with the value chosen for it, as the filter sets that
// views remember hold it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class QSFilter {
public:
    // Empty name and key, index 0, no value.
    QSFilter() = default;
    // A value filter: its key is the value text; empty name, index 0, no value of its own.
    explicit QSFilter(std::string key) : mKey(std::move(key)) {}
    // The value is shared, never copied, by the copies of this filter.
    QSFilter(std::string name, int32_t index, std::string key, std::shared_ptr<QSFilter> value)
        : mName(std::move(name)), mIndex(index), mKey(std::move(key)), mValue(std::move(value)) {}

    // Name, index and key decide; the value does not, so that a set finds the filter of a
    // criterion whatever value was chosen for it.
    bool operator==(const QSFilter& other) const {
        return mIndex == other.mIndex && mName == other.mName && mKey == other.mKey;
    }

    // The kind of criterion ("Trait", "Count").
    std::string mName;
    // Tells filters of one name apart (the first and the second trait).
    int32_t mIndex = 0;
    // What the filter is about; in a value filter, the value text.
    std::string mKey;
    // The value chosen for the criterion; null when there is none.
    std::shared_ptr<QSFilter> mValue;
};

// The hash of a filter: of its name and index alone, so that equal filters hash alike.
struct QSFilterHasher {
    uint64_t operator()(const QSFilter& filter) const;
};
