// What revision mode still has to mark after an edit: the text inserted, the places of text
// deleted and the boundaries where a mark may have begun or ended. The engine reports each edit
// while it is still changing its runs, so the marks wait until the edit is done; until then they
// follow every further edit of the text.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <utility>
#include <vector>

class QSPendingRevisionMarks {
public:
    struct Marks {
        std::vector<QSGenericRange<int>> mInserted;
        std::vector<int> mDeletedAt;
        // Two offsets whose marks are compared once the marks are made.
        std::vector<std::pair<int, int>> mBoundaries;
    };

    bool IsEmpty() const {
        return mMarks.mInserted.empty() && mMarks.mDeletedAt.empty() && mMarks.mBoundaries.empty();
    }
    // An insertion (length > 0) or deletion at the position moves what waits; inserted text that
    // goes is forgotten.
    void FollowEdit(int position, int length);
    // Text of the length inserted at the position, after FollowEdit has taken the edit.
    void AddInsertion(int position, int length);
    void AddDeletion(int position);
    void AddBoundary(int first, int second);
    // The range is marked otherwise: what waits inside it is left out.
    void Forget(const QSGenericRange<int>& range);
    // Everything that waits, in the order it came; nothing waits afterwards.
    Marks Take() { return std::exchange(mMarks, Marks()); }

private:
    Marks mMarks;
};
