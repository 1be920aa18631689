#include "core/filters/QSFilterSet.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
// The hash of the members' hashes written one after the other, each followed by ":".
template <typename Key> uint64_t HashOfMembers(std::vector<std::pair<Key, uint64_t>> members) {
    // A set's iteration order follows how it was filled, so that two equal sets may iterate
    // differently: sorted, the members give equal sets equal hashes.
    std::sort(members.begin(), members.end());
    std::string text;
    for (const auto& member : members)
        text += std::to_string(member.second) + ':';
    return std::hash<std::string>{}(text);
}
} // namespace

uint64_t QSFilterSetHasher::operator()(const QSFilterSet& set) const {
    std::vector<std::pair<int, uint64_t>> members;
    members.reserve(set.size());
    for (const QSFilter& filter : set)
        members.emplace_back(0, QSFilterHasher{}(filter));
    return HashOfMembers(std::move(members));
}

uint64_t QSNavCharacterFilterSetHasher::operator()(const QSFilterSet& set) const {
    std::vector<std::pair<int32_t, uint64_t>> members;
    members.reserve(set.size());
    for (const QSFilter& filter : set)
        members.emplace_back(filter.mIndex, QSFilterHasher{}(filter));
    return HashOfMembers(std::move(members));
}
