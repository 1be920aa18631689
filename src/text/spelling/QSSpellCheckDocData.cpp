#include "text/spelling/QSSpellCheckDocData.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <vector>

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
    mIgnoredRanges.AdjustForEdit(offset, delta);
}
