#include "core/strings/QSCharsetDetector.h"

#include "core/strings/QSDefaultFontNames.h"
#include "core/strings/QSStringUtils.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

struct CodePointRange {
    uint32_t mStart;
    uint32_t mEnd; // inclusive
};

struct Charset {
    int mBit;
    const char* mFontName;
    std::span<const CodePointRange> mRanges;
};

// Every range lies in the Basic Multilingual Plane, so one code unit is enough to test.
constexpr CodePointRange kLatinRanges[] = {{0x0000, 0x024F}};
constexpr CodePointRange kCJKRanges[] = {
    {0x2E80, 0xA4CF}, {0xAC00, 0xD7FF}, {0xF900, 0xFAFF}, {0xFF00, 0xFFEF}, {0xFE30, 0xFE6F}};
constexpr CodePointRange kDevanagariRanges[] = {{0x0900, 0x097F}, {0xA8E0, 0xA8FF}};
constexpr CodePointRange kCyrillicRanges[] = {
    {0x0400, 0x052F}, {0x1C80, 0x1C8F}, {0x2DE0, 0x2DFF}, {0xA640, 0xA69F}, {0xFE20, 0xFE2F}};
constexpr CodePointRange kTamilRanges[] = {{0x0B80, 0x0BFF}};

// In the order of their bits. Cyrillic shares the CJK font and Tamil the Devanagari one; the
// two Latin sets differ only in their font.
constexpr Charset kCharsets[] = {
    {QSCharsetDetector::kLatinScriptSet, QSDefaultFontNames::kScriptFont, kLatinRanges},
    {QSCharsetDetector::kLatinInterfaceSet, QSDefaultFontNames::kInterfaceFont, kLatinRanges},
    {QSCharsetDetector::kCJKSet, QSDefaultFontNames::kCJKFont, kCJKRanges},
    {QSCharsetDetector::kDevanagariSet, QSDefaultFontNames::kDevanagariFont, kDevanagariRanges},
    {QSCharsetDetector::kCyrillicSet, QSDefaultFontNames::kCJKFont, kCyrillicRanges},
    {QSCharsetDetector::kTamilSet, QSDefaultFontNames::kDevanagariFont, kTamilRanges},
};

// ICU's alphabetic property, with the ASCII letters answered without the call: script text is
// mostly ASCII, and there only A-Z and a-z are alphabetic.
bool IsAlphabetic(unsigned short unit) {
    if (unit < 0x80)
        return static_cast<unsigned>((unit | 0x20) - 'a') < 26;
    return u_isalpha(unit);
}

} // namespace

QSCharsetDetector::QSCharsetDetector() : QSCharsetDetector(std::string(), kAllSets) {}

QSCharsetDetector::QSCharsetDetector(const std::string& text) : QSCharsetDetector(text, kAllSets) {}

QSCharsetDetector::QSCharsetDetector(int mask) : QSCharsetDetector(std::string(), mask) {}

QSCharsetDetector::QSCharsetDetector(const std::string& text, int mask) {
    for (size_t i = 0; i < std::size(kCharsets); ++i) {
        if (!(mask & kCharsets[i].mBit))
            continue;
        for (const CodePointRange& range : kCharsets[i].mRanges)
            mRanges.push_back({range.mStart, range.mEnd, static_cast<int>(i)});
    }
    std::sort(mRanges.begin(), mRanges.end(),
              [](const RequestedRange& a, const RequestedRange& b) { return a.mStart < b.mStart; });
    Detect(text);
}

int QSCharsetDetector::FindCharset(unsigned short unit) const {
    int found = kNoCharset;
    for (const RequestedRange& range : mRanges) {
        if (range.mStart > unit)
            break;
        if (unit <= range.mEnd && (found == kNoCharset || range.mCharset < found))
            found = range.mCharset;
    }
    return found;
}

const QSCharsetResult& QSCharsetDetector::Detect(const std::string& text) {
    mResult.mText.clear();
    mResult.mRuns.clear();
    if (text.empty())
        return mResult;

    const QSStringUtils::UTF16String units = QSStringUtils::ToUTF16(text);
    const auto close = [this](size_t start, size_t end, int charset) {
        const std::string_view font =
            charset == kNoCharset ? std::string_view() : kCharsets[charset].mFontName;
        mResult.mRuns.push_back({static_cast<int>(start), static_cast<int>(end), font});
    };
    // Only letters choose a set; digits, spaces, punctuation and surrogate halves stay in the
    // run they follow, and whatever comes before the first letter is in a run of no set.
    size_t start = 0;
    int current = kNoCharset;
    for (size_t i = 0; i < units.size(); ++i) {
        const unsigned short unit = units[i];
        if (!IsAlphabetic(unit))
            continue;
        const int found = FindCharset(unit);
        if (found == current)
            continue;
        if (i > 0)
            close(start, i, current);
        start = i;
        current = found;
    }
    close(start, units.size(), current);
    mResult.mText = text;
    return mResult;
}
