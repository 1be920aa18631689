/*
 * Keeps a text range on its characters while text is inserted or removed around it.
 * DidInsertDelete moves the saved selection and the saved visible range this way, and leaves the
 * announced selection alone.
 */
#include "script/text/QSSPTextCommandDelegate.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Offsets are computed wide, so that a received delta near the limits cannot overflow.
int Narrow(std::int64_t value) {
    // A negative result becomes 0, and the top is one below the largest int.
    return static_cast<int>(
        std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max() - 1));
}

} // namespace

QSGenericRange<int> QSSPTextCommandDelegate::AdjustRange(const QSGenericRange<int>& range,
                                                         int offset, int delta) {
    if (!range.IsValid() || delta == 0)
        return range;
    const std::int64_t s = range.start;
    const std::int64_t e = range.end;
    const std::int64_t p = offset;
    const std::int64_t n = delta;
    QSGenericRange<int> result = range;
    if (n > 0) {
        // With 10 to 20 and five characters inserted, offset 15 gives 10 to 25, offset 20 changes
        // nothing, and offset 10 falls through to give 15 to 25. A caret at the offset moves too.
        if (s < e && s <= p && p <= e) {
            if (p == e)
                return range;
            if (s < p) {
                result.end = Narrow(e + n);
                return result;
            }
        }
        if (s >= p) {
            result.start = Narrow(s + n);
            result.end = Narrow(e + n);
        }
        return result;
    }
    const std::int64_t q = p - n;
    const std::int64_t length = q - p;
    if (p >= s && q <= e) {
        result.end = Narrow(e - length);
    } else if (p <= s && s <= q) {
        // Removing 5 to 12 from 10 to 20 gives 5 to 13. A range wholly removed collapses to p.
        result.start = Narrow(p);
        result.end = Narrow(e - (std::min(e, q) - p));
    } else if (p <= e && e <= q) {
        result.end = Narrow(p);
    } else if (q < s) {
        result.start = Narrow(s - length);
        result.end = Narrow(e - length);
    }
    return result;
}

void QSSPTextCommandDelegate::DidInsertDelete(QSSPText*, int offset, int delta) {
    mSavedSelection = AdjustRange(mSavedSelection, offset, delta);
    mSavedVisibleRange = AdjustRange(mSavedVisibleRange, offset, delta);
}
