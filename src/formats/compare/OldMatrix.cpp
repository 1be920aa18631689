/*
 * Looks up cells of the sparse level table with one binary search per call, which relies on each
 * row being in ascending index order.
 */
#include "formats/compare/OldMatrix.h"

#include <algorithm>

namespace {

OldMatrix::Row::const_iterator FirstAfter(const OldMatrix::Row& row, int index) {
    return std::upper_bound(
        row.begin(), row.end(), index,
        [](int wanted, const OldMatrix::Entry& entry) { return wanted < entry.index; });
}

} // namespace

int OldMatrix::Get(int level, int index) const {
    const Row& row = GetRow(level);
    const auto after = FirstAfter(row, index);
    if (after == row.begin())
        return 0;
    // With entries at 2, 5 and 9, index 5 finds its own entry; index 6 also lands on 5 and gives
    // 0.
    const Entry& entry = *(after - 1);
    return entry.index == index ? entry.value : 0;
}

int OldMatrix::FindLastIndexUpTo(int level, int limit) const {
    const Row& row = GetRow(level);
    const auto after = FirstAfter(row, limit);
    return after == row.begin() ? 0 : (after - 1)->index;
}
