/*
 * Saves and reloads a text's ignored ranges and words, and shifts the ranges as the text is
 * edited.
 */
#include "text/spelling/QSSpellCheckDocData.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <vector>

QSSpellCheckDocData::QSSpellCheckDocData() {
    mIgnoredRanges.SetFlag(true);
}

void QSSpellCheckDocData::Read(QSIStream& stream) {
    QSSmartRanges<QSGenericRange<int>> ranges;
    // This local replaces mIgnoredRanges whole, so it needs the flag the constructor sets.
    ranges.SetFlag(true);
    stream.ReadObject(ranges);
    std::vector<std::string> words;
    stream.ReadStringVector(words);
    // Assigned only after both reads, so an exception from either leaves the old ranges in place.
    mIgnoredRanges = std::move(ranges);
    mIgnoredWords = std::set<std::string>(words.begin(), words.end());
}

void QSSpellCheckDocData::Write(QSOStream& stream) const {
    stream.WriteObject(mIgnoredRanges);
    stream.WriteStringVector(std::vector<std::string>(mIgnoredWords.begin(), mIgnoredWords.end()));
}

void QSSpellCheckDocData::AdjustForEdit(int32_t offset, int32_t delta) {
    mIgnoredRanges.AdjustForEdit(offset, delta);
}
