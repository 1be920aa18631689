// Splits a UTF-8 text into runs by the writing system of its letters and names for each run the
// font that can show it, so that typed, pasted and imported text in any of those writing
// systems gets a font that has its glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A stretch of the text in UTF-16 code units, [mStart, mEnd).
struct QSCharsetRun {
    int mStart = 0;
    int mEnd = 0;
    // One of the QSDefaultFontNames; empty when the run's letters belong to no requested set.
    std::string_view mFontName;

    bool operator==(const QSCharsetRun& other) const = default;
};

// The detected text and its runs, which cover it from start to end; no run is empty.
struct QSCharsetResult {
    std::string mText;
    std::vector<QSCharsetRun> mRuns;
};

class QSCharsetDetector {
public:
    // The character sets, one bit each, as masks combine them.
    static constexpr int kLatinScriptSet = 1;
    static constexpr int kLatinInterfaceSet = 2;
    static constexpr int kCJKSet = 4;
    static constexpr int kDevanagariSet = 8;
    static constexpr int kCyrillicSet = 16;
    static constexpr int kTamilSet = 32;

    // The masks callers pass; without a Latin set, Latin letters take no font.
    static constexpr int kAllSets = -1;
    static constexpr int kAllButLatinScript = -2;
    static constexpr int kAllButLatinInterface = -3;
    static constexpr int kNoLatin = -4;

    // Each constructor detects at once; an empty text gives an empty result.
    QSCharsetDetector();
    explicit QSCharsetDetector(const std::string& text);
    explicit QSCharsetDetector(int mask);
    QSCharsetDetector(const std::string& text, int mask);
    virtual ~QSCharsetDetector() = default;

    // Valid as long as the detector lives, until the next Detect.
    const QSCharsetResult& GetResult() const { return mResult; }
    // Detects another text with the same sets. Malformed UTF-8 counts as U+FFFD, which is no
    // letter.
    const QSCharsetResult& Detect(const std::string& text);

private:
    // The highest-priority requested set whose ranges hold the unit, or kNoCharset.
    int FindCharset(unsigned short unit) const;

    static constexpr int kNoCharset = -1;

    // One range of a requested set; the set is its index in the table, which is also its
    // priority, so that when both Latin sets are asked for, the script font wins.
    struct RequestedRange {
        uint32_t mStart;
        uint32_t mEnd; // inclusive
        int mCharset;
    };
    // Sorted by start, so that a lookup stops at the first range that begins above the unit.
    std::vector<RequestedRange> mRanges;
    QSCharsetResult mResult;
};
