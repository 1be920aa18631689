#include "script/revisions/QSPendingRevisionMarks.h"

#include <algorithm>

namespace {

// Where an offset goes when text is inserted (length > 0) or deleted at the position. An offset at
// the position stays before an insertion, unless it starts what follows it: a stretch does not
// take in text inserted at either of its ends until that text is marked too.
int Moved(int offset, int position, int length, bool starts = false) {
    if (length > 0)
        return offset > position || (starts && offset == position) ? offset + length : offset;
    const int end = position - length;
    if (offset <= position)
        return offset;
    return offset < end ? position : offset + length;
}

} // namespace

void QSPendingRevisionMarks::FollowEdit(int position, int length) {
    if (length == 0)
        return;
    std::vector<QSGenericRange<int>>& inserted = mMarks.mInserted;
    for (QSGenericRange<int>& range : inserted) {
        range.start = Moved(range.start, position, length, true);
        range.end = Moved(range.end, position, length);
    }
    inserted.erase(
        std::remove_if(inserted.begin(), inserted.end(),
                       [](const QSGenericRange<int>& range) { return range.end <= range.start; }),
        inserted.end());
    for (int& place : mMarks.mDeletedAt)
        place = Moved(place, position, length);
    for (auto& [first, second] : mMarks.mBoundaries) {
        first = Moved(first, position, length);
        second = Moved(second, position, length);
    }
}

void QSPendingRevisionMarks::AddInsertion(int position, int length) {
    if (length <= 0)
        return;
    const int end = position + length;
    // Typing adds one character after another: they join the stretch they touch.
    for (QSGenericRange<int>& range : mMarks.mInserted) {
        if (position <= range.end && range.start <= end) {
            range.start = std::min(range.start, position);
            range.end = std::max(range.end, end);
            return;
        }
    }
    mMarks.mInserted.emplace_back(position, end);
}

void QSPendingRevisionMarks::AddDeletion(int position) {
    mMarks.mDeletedAt.push_back(position);
}

void QSPendingRevisionMarks::AddBoundary(int first, int second) {
    mMarks.mBoundaries.emplace_back(first, second);
}

void QSPendingRevisionMarks::Forget(const QSGenericRange<int>& range) {
    std::vector<QSGenericRange<int>> kept;
    for (const QSGenericRange<int>& inserted : mMarks.mInserted) {
        if (inserted.start < range.start)
            kept.emplace_back(inserted.start, std::min(inserted.end, range.start));
        if (inserted.end > range.end)
            kept.emplace_back(std::max(inserted.start, range.end), inserted.end);
    }
    mMarks.mInserted = std::move(kept);
}
