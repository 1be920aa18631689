// The physical layout of a page's words as text: lines by vertical overlap from the top, each
// word at the column its left edge gives in the page's most common character width, and empty
// lines for the gaps between lines in the page's most common baseline step.
#pragma once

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
};

// The lines, each ended by the end-of-line text. A pitch above 0 is the character width;
// otherwise the words' most common one.
std::string QSPdfLayOut(std::vector<QSPdfLaidWord> words, double pitch, const std::string& eol);
