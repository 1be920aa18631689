/*
 * Turns positioned words into plain text in one pass down the page and a second pass that prints.
 * The first pass groups the sorted words into lines and gathers their character widths; the
 * baseline steps then follow from the finished lines. The second pass uses both measures to place
 * blank lines and spaces.
 */
#include "formats/pdf/QSPdfLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Line {
    double mTop = 0;
    double mBottom = 0;
    // Points into the layout's own word vector, which must not be sorted or resized once lines
    // exist.
    std::vector<const QSPdfLaidWord*> mWords;
};

// The most common of the values, each rounded to a tenth; 0 for none.
double MostCommon(const std::vector<double>& values) {
    // Keys are tenths, so 4.98 and 5.04 both count as 50 and give 5.0. The map runs upwards and
    // only a higher count wins, so a tie goes to the smallest value.
    std::map<long, int> counts;
    for (const double value : values)
        if (value > 0)
            ++counts[std::lround(value * 10)];
    long best = 0;
    int bestCount = 0;
    for (const auto& [value, count] : counts)
        if (count > bestCount) {
            best = value;
            bestCount = count;
        }
    return double(best) / 10;
}

// Counts the bytes that do not continue a UTF-8 sequence: a two-byte letter counts once.
long Characters(const std::string& utf8) {
    return long(std::count_if(utf8.begin(), utf8.end(),
                              [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string QSPdfLayOut(std::vector<QSPdfLaidWord> words, double pitch, const std::string& eol) {
    if (words.empty())
        return {};
    std::stable_sort(words.begin(), words.end(),
                     [](const auto& a, const auto& b) { return a.mYMin < b.mYMin; });
    std::vector<Line> lines;
    double left = words.front().mXMin;
    std::vector<double> widths;
    for (const QSPdfLaidWord& word : words) {
        left = std::min(left, word.mXMin);
        if (word.mLength > 0)
            widths.push_back((word.mXMax - word.mXMin) / word.mLength);
        // Compared with the line's grown extent; a word that merely touches it starts a new line.
        if (!lines.empty() && word.mYMin < lines.back().mBottom &&
            word.mYMax > lines.back().mTop) {
            Line& line = lines.back();
            line.mTop = std::min(line.mTop, word.mYMin);
            line.mBottom = std::max(line.mBottom, word.mYMax);
            line.mWords.push_back(&word);
        } else {
            lines.push_back({word.mYMin, word.mYMax, {&word}});
        }
    }
    const double width = pitch > 0 ? pitch : MostCommon(widths);
    std::vector<double> steps;
    for (size_t i = 1; i < lines.size(); ++i)
        steps.push_back(lines[i].mBottom - lines[i - 1].mBottom);
    const double step = MostCommon(steps);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line& line = lines[i];
        if (i > 0 && step > 0) {
            // With a step of 12, baselines 36 apart give 3 - 1 = 2 empty lines.
            const long empty = std::lround((line.mBottom - lines[i - 1].mBottom) / step) - 1;
            for (long n = 0; n < empty; ++n)
                text += eol;
        }
        std::stable_sort(line.mWords.begin(), line.mWords.end(),
                         [](const auto* a, const auto* b) { return a->mXMin < b->mXMin; });
        // Columns count characters, not the bytes of their UTF-8 form.
        long used = 0;
        for (const QSPdfLaidWord* word : line.mWords) {
            const long column = width > 0 ? std::lround((word->mXMin - left) / width) : 0;
            // Keeps at least one space between words: with 5 columns used, a word meant for column
            // 3 goes to 6.
            const long at = std::max(column, used == 0 ? 0L : used + 1);
            text.append(size_t(at - used), ' ');
            text += word->mText;
            used = at + Characters(word->mText);
        }
        text += eol;
    }
    return text;
}
