// Finds a pattern of 8-bit characters in an engine text, forwards with a skip table or backwards
// one window at a time, with or without regard to case. The Windows code page's curly quotation
// marks count as the straight ones, on both sides.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class QSRozavText;

class QSRozavSearcher {
public:
    static constexpr int kBackward = 1;

    // The text is not owned and must outlive the searcher.
    QSRozavSearcher(QSRozavText* text, int32_t startOffset);
    virtual ~QSRozavSearcher() = default;

    // The offset of the first character of the match, or -1. Ignoring case upper-cases the
    // pattern in place; any direction but kBackward searches forward from the start offset.
    int32_t Find(std::string& pattern, bool caseSensitive, int direction);
    // The last match that lies wholly before the start offset, or -1.
    int32_t FindBackward(std::string pattern, bool caseSensitive);
    // How far the window may move past a text character that is the entry's byte: the distance
    // of the byte's last place in the pattern from the pattern's end, or the pattern's length.
    void BuildSkipTable(const std::string& pattern);

private:
    // The place of the last unmatched text character when the window ending at windowEnd does
    // not hold the pattern, with the characters matched before it; -1 when it does.
    int32_t Mismatch(const std::string& pattern, int32_t windowEnd, bool caseSensitive,
                     int32_t* matched);
    // The text unit at the offset, upper-cased when the search ignores case.
    uint16_t TextUnitAt(int32_t offset, bool caseSensitive);

    QSRozavText* mText;
    // Entries as wide as any pattern's length.
    std::array<int32_t, 256> mSkipTable{};
    int32_t mStartOffset;
    int32_t mTextLength;
};
