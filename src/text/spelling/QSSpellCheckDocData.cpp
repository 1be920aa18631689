#include "text/spelling/QSSpellCheckDocData.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <vector>

namespace {

// Where a bound ends up after the edit. An insertion at a range's start pushes the range;
// one at its end leaves it.
int32_t Adjusted(int32_t bound, int32_t offset, int32_t delta, bool isStart) {
    if (delta >= 0) {
        const bool moves = isStart ? bound >= offset : bound > offset;
        return moves ? bound + delta : bound;
    }
    const int32_t removedEnd = offset - delta;
    if (bound >= removedEnd)
        return bound + delta;
    return bound > offset ? offset : bound;
}

} // namespace

void QSSpellCheckDocData::Read(QSIStream& stream) {
    QSRangeRegion ranges;
    ranges.Read(stream);
    std::vector<std::string> words;
    stream.ReadStringVector(words);
    mIgnoredRanges = std::move(ranges);
    mIgnoredWords = std::set<std::string>(words.begin(), words.end());
}

void QSSpellCheckDocData::Write(QSOStream& stream) const {
    mIgnoredRanges.Write(stream);
    stream.WriteStringVector(std::vector<std::string>(mIgnoredWords.begin(), mIgnoredWords.end()));
}

void QSSpellCheckDocData::AdjustForEdit(int32_t offset, int32_t delta) {
    if (delta == 0 || mIgnoredRanges.IsEmpty())
        return;
    std::vector<QSGenericRange<int>> ranges;
    for (const QSGenericRange<int>& range : mIgnoredRanges.GetRanges())
        ranges.emplace_back(Adjusted(range.start, offset, delta, true),
                            Adjusted(range.end, offset, delta, false), range.flag);
    QSRangeRegion adjusted(std::move(ranges));
    adjusted.Normalize();
    mIgnoredRanges = std::move(adjusted);
}
