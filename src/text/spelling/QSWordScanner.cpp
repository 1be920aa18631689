#include "text/spelling/QSWordScanner.h"

#include "core/strings/QSStringUtils.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/textinterface/QSTextInterface.h"

#include <algorithm>
#include <array>

namespace {

constexpr uint16_t kReturn = 0x000D;
constexpr uint16_t kSpace = 0x0020;

// The word-break set. It is a constant rather than a set filled by the first scanner, so
// that IsWordBreak answers the same before any scanner exists (the macro parser asks too).
constexpr std::array<uint16_t, 26> kWordBreaks = {
    0x0020, 0x000A, 0x0009, '/', '`', '~', 0x0040, '#', '^', '&',    '*',    '(',    ')',
    '=',    '+',    0x0022, '{', '}', '[', ']',    '|', '&', 0x2026, 0x201C, 0x201D, 0x0000};

constexpr std::array<bool, 128> MakeAsciiBreaks() {
    std::array<bool, 128> table{};
    for (uint16_t unit : kWordBreaks)
        if (unit < 128)
            table[unit] = true;
    return table;
}
constexpr std::array<bool, 128> kAsciiBreaks = MakeAsciiBreaks();

bool InBreakSet(uint16_t unit) {
    if (unit < 128)
        return kAsciiBreaks[unit];
    return unit == 0x2026 || unit == 0x201C || unit == 0x201D;
}

// Reads the text in chunks that grow as the scan goes on, so that a scan costs a few text
// queries rather than one per unit, and a short word does not read far past itself.
class UnitReader {
public:
    UnitReader(QSTextInterface& text, int32_t length) : mText(text), mLength(length) {}

    uint16_t At(int32_t offset) {
        if (offset < mChunkStart || offset >= mChunkStart + static_cast<int32_t>(mChunk.size()))
            Load(offset);
        const int32_t index = offset - mChunkStart;
        return index < static_cast<int32_t>(mChunk.size()) ? mChunk[index] : kSpace;
    }

private:
    static constexpr int32_t kFirstChunkUnits = 32;
    static constexpr int32_t kMaxChunkUnits = 1024;

    void Load(int32_t offset) {
        mChunkStart = offset;
        const int32_t end = std::min(mLength, offset + mChunkUnits);
        mChunk = mText.GetText16(QSRangeSpec(offset, end), 0);
        mChunkUnits = std::min(mChunkUnits * 4, kMaxChunkUnits);
    }

    QSTextInterface& mText;
    int32_t mLength;
    int32_t mChunkStart = 0;
    int32_t mChunkUnits = kFirstChunkUnits;
    std::u16string mChunk;
};

} // namespace

uint16_t GetCharacterAtOffset(QSTextInterface& text, int32_t offset) {
    if (offset == text.GetTextLength())
        return kSpace;
    const std::u16string unit = text.GetText16(QSRangeSpec(offset, offset + 1), 0);
    return unit.empty() ? kSpace : unit[0];
}

QSWordScanner::QSWordScanner(QSTextInterface* text) : mText(text) {}

bool QSWordScanner::IsWordBreak(uint16_t unit, bool withPunctuation) {
    if (InBreakSet(unit))
        return true;
    if (!withPunctuation)
        return false;
    return unit == kReturn || unit == '!' || unit == ',' || unit == '.' || unit == ';' ||
           unit == '?';
}

namespace {

// The first word at or after the position, read through the reader.
QSScannedWord ScanWord(UnitReader& reader, int32_t position, int32_t length) {
    QSScannedWord result;
    // A position before the text reads from its start rather than outside it.
    int32_t offset = std::max(position, 0);
    if (offset >= length) {
        result.mStart = position;
        return result;
    }
    while (offset < length && InBreakSet(reader.At(offset)))
        ++offset;
    if (offset == length) {
        result.mStart = length;
        return result;
    }

    result.mStart = offset;
    result.mFound = true;
    QSStringUtils::UTF16String units(1, reader.At(offset));
    for (int32_t next = offset + 1; next < length && units.size() < QSWordScanner::kMaxWordUnits &&
                                    units.back() != kReturn;
         ++next) {
        const uint16_t unit = reader.At(next);
        if (InBreakSet(unit))
            break;
        units.push_back(unit);
    }
    result.mEnd = result.mStart + static_cast<int32_t>(units.size());
    QSStringUtils::StraightenQuotes(units);
    result.mWord = QSStringUtils::FromUTF16(units.data(), static_cast<int>(units.size()));
    return result;
}

} // namespace

QSScannedWord QSWordScanner::GetNextWord(int32_t position) const {
    if (mText == nullptr)
        return QSScannedWord();
    const int32_t length = mText->GetTextLength();
    UnitReader reader(*mText, length);
    return ScanWord(reader, position, length);
}

std::vector<QSScannedWord> QSWordScanner::GetWordsStartingIn(int32_t start, int32_t end) const {
    std::vector<QSScannedWord> words;
    if (mText == nullptr)
        return words;
    const int32_t length = mText->GetTextLength();
    UnitReader reader(*mText, length);
    for (int32_t at = start;;) {
        QSScannedWord word = ScanWord(reader, at, length);
        if (!word.mFound || word.mStart >= end)
            break;
        at = std::max(word.mEnd, word.mStart + 1);
        words.push_back(std::move(word));
    }
    return words;
}
