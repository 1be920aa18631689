/*
 * Keeps a region as a list of ranges and supplies merging, overlap tests, clipping and subtraction
 * on it. Intersection builds a new region, while Normalize and Subtract rewrite the list in place.
 */
#include "text/regions/QSRangeRegion.h"

#include <algorithm>

namespace {

// Ends are exclusive: 2..5 and 5..8 do not overlap, but the empty range 3..3 does overlap 2..5.
bool Overlap(const QSGenericRange<int>& r, const QSGenericRange<int>& q) {
    return r.start < q.end && r.end > q.start;
}

} // namespace

void QSRangeRegion::Normalize() {
    QSSmartRanges::Normalize();
    if (mRanges.empty())
        return;
    // The write position compares the first range with itself, so its flag goes too.
    size_t w = 0;
    for (size_t i = 0; i < mRanges.size(); ++i) {
        const QSGenericRange<int> r = mRanges[i];
        QSGenericRange<int>& at = mRanges[w];
        // Both tests are strict, so ranges that merely touch are joined: 2..5 and 5..8 become
        // 2..8.
        if (at.start > r.end || at.end < r.start) {
            mRanges[++w] = r;
        } else {
            at = QSGenericRange<int>(std::min(at.start, r.start), std::max(at.end, r.end));
        }
    }
    mRanges.resize(w + 1);
}

bool QSRangeRegion::Intersects(const QSGenericRange<int>& range) const {
    return std::any_of(mRanges.begin(), mRanges.end(),
                       [&](const QSGenericRange<int>& r) { return Overlap(r, range); });
}

QSRangeRegion QSRangeRegion::Intersection(const QSGenericRange<int>& range) const {
    std::vector<QSGenericRange<int>> parts;
    for (const QSGenericRange<int>& r : mRanges)
        if (Overlap(r, range))
            parts.emplace_back(std::max(r.start, range.start), std::min(r.end, range.end));
    return QSRangeRegion(std::move(parts));
}

void QSRangeRegion::Subtract(const QSGenericRange<int>& range) {
    // An empty range inside a kept one would pass the overlap test and split it, turning 2..10
    // minus 5..5 into 2..5 and 5..10.
    if (range.IsEmpty())
        return;
    std::vector<QSGenericRange<int>> kept;
    kept.reserve(mRanges.size() + 1);
    for (const QSGenericRange<int>& r : mRanges) {
        if (!Overlap(r, range)) {
            kept.push_back(r);
            continue;
        }
        if (r.start < range.start)
            kept.emplace_back(r.start, range.start, r.flag);
        // Both pieces can survive: 2..10 minus 4..6 leaves 2..4 and 6..10, each with the original
        // flag.
        if (r.end > range.end)
            kept.emplace_back(range.end, r.end, r.flag);
    }
    mRanges = std::move(kept);
}
