// The level table of the longest-common-subsequence search, kept sparse: each level holds only
// the old indexes that reach it, with the position in the new sequence they match, in ascending
// index order. Every other cell of the full table would be zero, and the search reads no zero
// cell it could not tell from a missing entry.
#pragma once

#include <cstddef>
#include <vector>

class OldMatrix {
public:
    struct Entry {
        int index; // in the old sequence, from 1
        int value; // the matched position in the new sequence, from 1
    };
    using Row = std::vector<Entry>;

    // Level 0, which holds no entry.
    OldMatrix() : mRows(1) {}
    OldMatrix(const OldMatrix&) = delete;
    OldMatrix& operator=(const OldMatrix&) = delete;
    virtual ~OldMatrix() = default;

    void AppendRow(Row row) { mRows.push_back(std::move(row)); }
    int GetRowCount() const { return static_cast<int>(mRows.size()); }
    const Row& GetRow(int level) const { return mRows[static_cast<std::size_t>(level)]; }
    // The cell of the full table: the value kept for the index on the level, else 0.
    int Get(int level, int index) const;
    // The largest index of the level's entries that is at most the limit; 0 when none is.
    int FindLastIndexUpTo(int level, int limit) const;

private:
    std::vector<Row> mRows;
};
