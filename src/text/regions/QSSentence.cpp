/*
 * Turns a sentence's offset and byte length into text ranges, clamping lengths to the int range.
 */
#include "text/regions/QSSentence.h"

#include "text/ranges/QSRangeSpecInternals.h"

#include <cstdint>

namespace {

// Texts longer than the int range cannot name offsets anyway.
int ByteCount(std::size_t size) {
    return qs::rangespec::ClampToInt(std::int64_t(size));
}

} // namespace

QSGenericRange<int> QSSentence::GetRange() const {
    return QSGenericRange<int>(mOffset, qs::rangespec::Add(mOffset, ByteCount(mText.size())));
}

QSGenericRange<int> QSSentence::GetTrimmedRange() const {
    if (mText.empty())
        return QSGenericRange<int>(0, 0);
    const std::size_t last = mText.find_last_not_of(" \r");
    // "Hi. \r" at offset 5 keeps 3 bytes and gives (5, 8); a text of nothing but blanks gives an
    // empty range at the offset.
    const int kept = last == std::string::npos ? 0 : ByteCount(last + 1);
    return QSGenericRange<int>(mOffset, qs::rangespec::Add(mOffset, kept));
}
