#include "formats/compare/QSCommonSubsequence.h"

#include "formats/compare/OldMatrix.h"

#include <cstddef>

namespace {

// Row s holds 0 and then the positions (from 1) of symbol s in the new sequence, ascending;
// row 0 holds two zeros, so that the unmatched symbol finds nothing.
std::vector<std::vector<int>> IndexPositions(const std::vector<int>& newSymbols, int symbolCount) {
    std::vector<std::vector<int>> positions(static_cast<size_t>(symbolCount) + 1,
                                            std::vector<int>{0});
    positions[0].push_back(0);
    for (size_t j = 0; j < newSymbols.size(); ++j)
        positions[static_cast<size_t>(newSymbols[j])].push_back(static_cast<int>(j) + 1);
    return positions;
}

// Level r keeps, for each old index i that can end a common subsequence of length r, the
// smallest new position it can match there, when that position beats every earlier index
// of the level.
void ComputeMatchLevels(const std::vector<int>& oldSymbols,
                        const std::vector<std::vector<int>>& positions, int newCount,
                        OldMatrix& levels) {
    const int m = static_cast<int>(oldSymbols.size());
    // Each pointer indexes an entry of its position row and only moves down within a level;
    // a level stamp stands for resetting every pointer to its row's last entry.
    std::vector<int> pointers(positions.size(), 0);
    std::vector<int> stamps(positions.size(), 0);
    int f = 0;
    for (int r = 1;; ++r) {
        if (f + 1 > m)
            return;
        const OldMatrix::Row& previous = levels.GetRow(r - 1);
        size_t next = 0;
        while (next < previous.size() && previous[next].index <= f)
            ++next;
        int lo = levels.Get(r - 1, f);
        int limit = newCount + 1;
        bool found = false;
        OldMatrix::Row row;
        for (int i = f + 1; i <= m; ++i) {
            const auto s = static_cast<size_t>(oldSymbols[static_cast<size_t>(i - 1)]);
            const std::vector<int>& c = positions[s];
            int& p = pointers[s];
            if (stamps[s] != r) {
                stamps[s] = r;
                p = s == 0 ? 1 : static_cast<int>(c.size()) - 1;
            }
            while (lo < c[static_cast<size_t>(p - 1)])
                --p;
            const int v = c[static_cast<size_t>(p)];
            if (lo < v && v < limit) {
                if (!found)
                    f = i;
                row.push_back({i, v});
                limit = v;
                found = true;
            }
            if (next < previous.size() && previous[next].index == i) {
                if (previous[next].value > 0)
                    lo = previous[next].value;
                ++next;
            }
        }
        if (!found)
            return;
        levels.AppendRow(std::move(row));
    }
}

// From the last old index down, the last index of each level below the one taken after it.
std::vector<int> TraceBack(const OldMatrix& levels, int oldCount) {
    const int length = levels.GetRowCount() - 1;
    std::vector<int> chosen(static_cast<size_t>(length));
    int limit = oldCount;
    int r = length;
    for (; r > 0; --r) {
        const int i = levels.FindLastIndexUpTo(r, limit);
        if (i == 0)
            break;
        chosen[static_cast<size_t>(r - 1)] = i - 1;
        limit = i - 1;
    }
    // Levels that found nothing below the later choice leave the front unset.
    chosen.erase(chosen.begin(), chosen.begin() + r);
    return chosen;
}

} // namespace

std::vector<int> FindCommonSymbols(const std::vector<int>& oldSymbols,
                                   const std::vector<int>& newSymbols, int symbolCount) {
    const std::vector<std::vector<int>> positions = IndexPositions(newSymbols, symbolCount);
    OldMatrix levels;
    ComputeMatchLevels(oldSymbols, positions, static_cast<int>(newSymbols.size()), levels);
    if (levels.GetRowCount() < 2)
        return {};
    return TraceBack(levels, static_cast<int>(oldSymbols.size()));
}
