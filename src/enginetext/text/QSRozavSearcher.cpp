/*
 * Compares a window of the text with the pattern from the window's last character back to its
 * first. Find moves the window forward by the skip table it fills beforehand, while FindBackward
 * moves it down one place at a time. Text and pattern go through the same case and quotation-mark
 * folding, so that units, bytes and table entries agree.
 */
#include "enginetext/text/QSRozavSearcher.h"

#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <cctype>

namespace {

// A text unit beyond 8 bits is none of the pattern's bytes.
constexpr int kNoByte = -1;

// The Windows code page's curly quotation marks stand for the straight ones.
int Folded(int byte) {
    switch (byte) {
    case 0x91:
    case 0x92:
        return 0x27;
    case 0x93:
    case 0x94:
        return 0x22;
    default:
        return byte;
    }
}

// The -1 for a wide unit equals no folded pattern byte, since those lie between 0 and 255.
int FoldedUnit(uint16_t unit) {
    return unit > 0xFF ? kNoByte : Folded(unit);
}

// Where char is signed, 0x91 would be negative without the cast, miss its fold and index before
// the skip table.
int FoldedPatternByte(char byte) {
    return Folded(static_cast<unsigned char>(byte));
}

void UpperCase(std::string& pattern) {
    for (char& byte : pattern)
        byte = static_cast<char>(std::toupper(static_cast<unsigned char>(byte)));
}

} // namespace

QSRozavSearcher::QSRozavSearcher(QSRozavText* text, int32_t startOffset)
    : mText(text), mStartOffset(startOffset), mTextLength(text->GetTextLength()) {}

// A later place of a repeated byte overwrites an earlier one: "ABCA" gives B 2, C 1, A 0 and every
// other byte 4.
void QSRozavSearcher::BuildSkipTable(const std::string& pattern) {
    const int32_t length = static_cast<int32_t>(pattern.size());
    mSkipTable.fill(length);
    for (int32_t i = 0; i < length; ++i)
        mSkipTable[FoldedPatternByte(pattern[i])] = length - 1 - i;
}

uint16_t QSRozavSearcher::TextUnitAt(int32_t offset, bool caseSensitive) {
    const uint16_t unit = mText->GetCharAtPosition(QSPositionSpec(offset));
    return caseSensitive || unit > 0xFF ? unit : static_cast<uint16_t>(std::toupper(unit));
}

int32_t QSRozavSearcher::Mismatch(const std::string& pattern, int32_t windowEnd,
                                  bool caseSensitive, int32_t* matched) {
    const int32_t length = static_cast<int32_t>(pattern.size());
    for (int32_t j = 0; j < length; ++j) {
        const int32_t position = windowEnd - j;
        if (FoldedUnit(TextUnitAt(position, caseSensitive)) !=
            FoldedPatternByte(pattern[length - 1 - j])) {
            *matched = j;
            return position;
        }
    }
    return -1;
}

int32_t QSRozavSearcher::Find(std::string& pattern, bool caseSensitive, int direction) {
    if (!caseSensitive)
        UpperCase(pattern);
    if (direction == kBackward)
        return FindBackward(pattern, caseSensitive);
    BuildSkipTable(pattern);
    mTextLength = mText->GetTextLength();
    const int32_t length = static_cast<int32_t>(pattern.size());
    if (length == 0)
        return mStartOffset;
    for (int32_t windowEnd = mStartOffset + length - 1; windowEnd < mTextLength;) {
        int32_t matched = 0;
        const int32_t position = Mismatch(pattern, windowEnd, caseSensitive, &matched);
        if (position < 0)
            return windowEnd - length + 1;
        const int byte = FoldedUnit(TextUnitAt(position, caseSensitive));
        const int32_t skip = byte == kNoByte ? length : mSkipTable[byte];
        // The difference can be zero or less: with "BAA" over "AAA" two characters match, the
        // third is an A with entry 0, and 0 - 2 would move the window back. Moving at least 1
        // keeps the loop advancing.
        windowEnd += std::max(skip - matched, 1);
    }
    return -1;
}

int32_t QSRozavSearcher::FindBackward(std::string pattern, bool caseSensitive) {
    if (!caseSensitive)
        UpperCase(pattern);
    const int32_t length = static_cast<int32_t>(pattern.size());
    if (length == 0)
        return mStartOffset;
    // With start offset 5 and a pattern of 3, the windows end at 4, 3 and 2 and so begin at 2, 1
    // and 0.
    for (int32_t windowEnd = mStartOffset - 1; windowEnd >= length - 1; --windowEnd) {
        int32_t matched = 0;
        if (Mismatch(pattern, windowEnd, caseSensitive, &matched) < 0)
            return windowEnd - length + 1;
    }
    return -1;
}
