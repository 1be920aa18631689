/*
 * Stores ranges ordered by start, streams them and moves them along with edits of the text. Add
 * and AdjustForEdit both finish with the virtual Normalize, which is where a derived list can do
 * more than drop empty ranges. Read and the constructor taking ranges do not call it.
 */
#include "text/regions/QSSmartRanges.h"

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int kStoredRangeSize = 8;

// Where a bound ends up after the edit.
int Adjusted(int bound, int offset, int delta, bool isStart) {
    if (delta >= 0) {
        // Inserting 3 units at 5 turns the range 5 to 10 into 8 to 13; at 7 it gives 5 to 13, and
        // at 10 the range is unchanged.
        const bool moves = isStart ? bound >= offset : bound > offset;
        return moves ? bound + delta : bound;
    }
    // Deleting 3 units at 4 removes 4 to 7: a bound at 9 moves to 6, one at 5 falls back to 4 and
    // one at 3 stays. A range from 5 to 6 thus becomes empty and Normalize drops it.
    const int removedEnd = offset - delta;
    if (bound >= removedEnd)
        return bound + delta;
    return bound > offset ? offset : bound;
}

} // namespace

// Nothing to read leaves the list as it was, like every reader of the streams.
template <typename Range> void QSSmartRanges<Range>::Read(QSIStream& stream) {
    if (!stream.CanRead())
        return;
    bool flag = false;
    int32_t count = 0;
    stream.ReadBool(flag).ReadInt32(count);
    // A count the remaining bytes cannot hold is damage, not a reason to allocate.
    const int64_t remaining = int64_t(stream.GetReadEnd()) - stream.Tell();
    // The product is taken in 64 bits, as a large count times 8 would overflow an int.
    if (count < 0 || int64_t(count) * kStoredRangeSize > remaining)
        throw QSException("Corrupted file", 0);
    // Read into a local list, so that a failure on the way leaves the flag and the ranges
    // untouched.
    std::vector<Range> ranges(static_cast<size_t>(count));
    for (Range& range : ranges)
        stream.ReadRange(range);
    mFlag = flag;
    mRanges = std::move(ranges);
}

template <typename Range> void QSSmartRanges<Range>::Write(QSOStream& stream) const {
    stream.WriteBool(mFlag).WriteInt32(int32_t(mRanges.size()));
    for (const Range& range : mRanges)
        stream.WriteRange(range);
}

template <typename Range> void QSSmartRanges<Range>::Normalize() {
    std::erase_if(mRanges, [](const Range& r) { return r.IsEmpty(); });
}

template <typename Range> void QSSmartRanges<Range>::Add(const Range& range) {
    // The search relies on the list being sorted by start; a range with an equal start goes after
    // those already there.
    const auto later = std::upper_bound(
        mRanges.begin(), mRanges.end(), range,
        [](const Range& added, const Range& existing) { return existing.start > added.start; });
    mRanges.insert(later, range);
    Normalize();
}

template <typename Range> bool QSSmartRanges<Range>::Remove(const Range& range) {
    const auto found = std::find_if(mRanges.begin(), mRanges.end(), [&](const Range& r) {
        return r.start == range.start && r.end == range.end;
    });
    if (found == mRanges.end())
        return false;
    mRanges.erase(found);
    return true;
}

template <typename Range> void QSSmartRanges<Range>::AdjustForEdit(int offset, int delta) {
    if (delta == 0 || mRanges.empty())
        return;
    for (Range& r : mRanges)
        r = Range(Adjusted(r.start, offset, delta, true), Adjusted(r.end, offset, delta, false),
                  r.flag);
    Normalize();
}

// The method bodies are visible only in this source file, so another range type needs its own
// instantiation here to link.
template class QSSmartRanges<QSGenericRange<int>>;
