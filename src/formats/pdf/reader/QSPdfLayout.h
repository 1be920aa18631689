// The physical layout of a page's words as text: lines by baseline from the top, each word at
// the column its left edge gives in the page's most common character width, and empty lines for
// the gaps between lines in the page's most common baseline step.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct QSPdfLaidWord {
    std::string mText;
    double mXMin = 0;
    double mYMin = 0;
    double mXMax = 0;
    double mYMax = 0;
    // Characters, for the character width.
    int mLength = 0;
    // 0 when the file gives none: the box's height stands for it.
    double mFontSize = 0;
};

// One line of the text: indices into the words from the left, and where its columns count
// from when not from the page's leftmost word.
struct QSPdfReadingLine {
    std::vector<size_t> mWords;
    std::optional<double> mOrigin;
};

// The words' lines in reading order. Two speeches printed side by side under their two cues
// read column by column: the left cue, the right cue, then each printed line's left part
// before its right part, every part a line of its own at the printed line's height; their
// columns count from the left speech's edge, so that the left speech stands at column 0.
std::vector<QSPdfReadingLine> QSPdfReadingLines(const std::vector<QSPdfLaidWord>& words);

// The lines, each ended by the end-of-line text. A pitch above 0 is the character width and a
// line spacing above 0 the line step; otherwise the words' most common ones.
std::string QSPdfLayOut(const std::vector<QSPdfLaidWord>& words, double pitch,
                        double lineSpacing, const std::string& eol);
