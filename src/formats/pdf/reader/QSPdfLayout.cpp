#include "formats/pdf/reader/QSPdfLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>

namespace {

using Line = std::vector<size_t>;

// The most common of the values, each rounded to a tenth; 0 for none.
double MostCommon(const std::vector<double>& values) {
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

// The line step of a page from the steps between its lines: the most common one, or a step a
// half or a third of it that the page also takes. A page of short paragraphs, the last page of
// a script for one, steps mostly over an empty line.
double LineStep(const std::vector<double>& steps) {
    const double common = MostCommon(steps);
    double step = common;
    for (const double candidate : steps) {
        if (candidate <= 0 || candidate >= step)
            continue;
        const double times = common / candidate;
        if ((times >= 1.95 && times <= 2.05) || (times >= 2.95 && times <= 3.05))
            step = candidate;
    }
    return step;
}

long Characters(const std::string& utf8) {
    return long(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

double CharacterWidth(const std::vector<QSPdfLaidWord>& words) {
    std::vector<double> widths;
    for (const QSPdfLaidWord& word : words)
        if (word.mLength > 0)
            widths.push_back((word.mXMax - word.mXMin) / word.mLength);
    return MostCommon(widths);
}

double Bottom(const std::vector<QSPdfLaidWord>& words, const Line& line) {
    double bottom = words[line.front()].mYMax;
    for (const size_t i : line)
        bottom = std::max(bottom, words[i].mYMax);
    return bottom;
}

// The height a word's line takes: its font size, or its box's height when it has none.
double SizeOf(const QSPdfLaidWord& word) {
    return word.mFontSize > 0 ? word.mFontSize : word.mYMax - word.mYMin;
}

// Lines by baseline from the top, each from the left. Words of one font on one baseline share
// their box's bottom, and the bottoms of neighbouring lines lie a line step apart, however far
// their boxes reach up: some producers give boxes taller than the line step, so that boxes of
// neighbouring lines overlap. A word joins the line whose first word's bottom lies within a
// third of the smaller font size of its own; a line's words never chain it further down.
std::vector<Line> PrintedLines(const std::vector<QSPdfLaidWord>& words) {
    std::vector<size_t> order(words.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return words[a].mYMax < words[b].mYMax; });
    std::vector<Line> lines;
    for (const size_t i : order) {
        const QSPdfLaidWord& word = words[i];
        if (!lines.empty()) {
            const QSPdfLaidWord& first = words[lines.back().front()];
            const double size = std::min(SizeOf(word), SizeOf(first));
            if (word.mYMax - first.mYMax <= size / 3) {
                lines.back().push_back(i);
                continue;
            }
        }
        lines.push_back({i});
    }
    for (Line& line : lines)
        std::stable_sort(line.begin(), line.end(),
                         [&](size_t a, size_t b) { return words[a].mXMin < words[b].mXMin; });
    return lines;
}

// Where the line's words part at gaps of at least the given width: the index in the line of
// each part's first word after the first part.
std::vector<size_t> Parts(const std::vector<QSPdfLaidWord>& words, const Line& line, double gap) {
    std::vector<size_t> starts;
    for (size_t k = 1; k < line.size(); ++k)
        if (words[line[k]].mXMin - words[line[k - 1]].mXMax >= gap)
            starts.push_back(k);
    return starts;
}

// A cue: a few words in capitals, with a letter among them.
bool IsCue(const std::vector<QSPdfLaidWord>& words, Line::const_iterator begin,
           Line::const_iterator end) {
    if (end - begin > 5)
        return false;
    bool letter = false;
    for (auto it = begin; it != end; ++it)
        for (const char c : words[*it].mText) {
            if (std::islower(static_cast<unsigned char>(c)))
                return false;
            letter = letter || std::isupper(static_cast<unsigned char>(c));
        }
    return letter;
}

// The stretches of the span that no word of the line covers.
std::vector<std::pair<double, double>> Uncovered(std::vector<std::pair<double, double>> free,
                                                 const std::vector<QSPdfLaidWord>& words,
                                                 const Line& line) {
    for (const size_t i : line) {
        std::vector<std::pair<double, double>> left;
        for (const auto& [from, to] : free) {
            if (words[i].mXMin > from)
                left.emplace_back(from, std::min(to, words[i].mXMin));
            if (words[i].mXMax < to)
                left.emplace_back(std::max(from, words[i].mXMax), to);
        }
        free = std::move(left);
    }
    return free;
}

struct SideBySide {
    // Printed lines, the cue line's included; 0 when the line starts no such block.
    size_t mLines = 0;
    // Words left of it are the left speech's.
    double mSplit = 0;
};

// Lines from the cue line on that print two speeches side by side: the cue line holds two cues
// far apart, neither at the page's left edge, and each line under it, to the first empty line,
// leaves a stretch between the cues that no word of the block covers: the columns' gutter.
SideBySide SideBySideLines(const std::vector<QSPdfLaidWord>& words,
                           const std::vector<Line>& lines, size_t at, double width,
                           double left) {
    const Line& cues = lines[at];
    const std::vector<size_t> parts = Parts(words, cues, 4 * width);
    if (parts.size() != 1 || words[cues.front()].mXMin < left + 2 * width ||
        !IsCue(words, cues.begin(), cues.begin() + long(parts[0])) ||
        !IsCue(words, cues.begin() + long(parts[0]), cues.end()))
        return {};
    std::vector<std::pair<double, double>> gutter = {
        {words[cues[parts[0] - 1]].mXMax, words[cues[parts[0]]].mXMin}};
    size_t end = at + 1;
    for (; end < lines.size(); ++end) {
        // An empty line ends the block: the baselines lie more than a line and a half apart.
        const double size = SizeOf(words[lines[end - 1].front()]);
        if (Bottom(words, lines[end]) - Bottom(words, lines[end - 1]) > 1.5 * size)
            break;
        std::vector<std::pair<double, double>> narrowed = Uncovered(gutter, words, lines[end]);
        const bool wide = std::any_of(narrowed.begin(), narrowed.end(), [&](const auto& stretch) {
            return stretch.second - stretch.first >= width;
        });
        if (!wide)
            break;
        gutter = std::move(narrowed);
    }
    if (end - at < 2)
        return {};
    const auto widest =
        std::max_element(gutter.begin(), gutter.end(), [](const auto& a, const auto& b) {
            return a.second - a.first < b.second - b.first;
        });
    return {end - at, (widest->first + widest->second) / 2};
}

} // namespace

std::vector<QSPdfReadingLine> QSPdfReadingLines(const std::vector<QSPdfLaidWord>& words) {
    if (words.empty())
        return {};
    const std::vector<Line> printed = PrintedLines(words);
    const double width = CharacterWidth(words);
    double left = words.front().mXMin;
    for (const QSPdfLaidWord& word : words)
        left = std::min(left, word.mXMin);
    std::vector<QSPdfReadingLine> lines;
    for (size_t at = 0; at < printed.size();) {
        const SideBySide block =
            width > 0 ? SideBySideLines(words, printed, at, width, left) : SideBySide();
        if (block.mLines == 0) {
            lines.push_back({printed[at++], std::nullopt});
            continue;
        }
        double edge = block.mSplit;
        for (size_t n = at; n < at + block.mLines; ++n)
            for (const size_t i : printed[n])
                edge = std::min(edge, words[i].mXMin);
        for (size_t n = at; n < at + block.mLines; ++n) {
            Line leftPart;
            Line rightPart;
            for (const size_t i : printed[n])
                (words[i].mXMin < block.mSplit ? leftPart : rightPart).push_back(i);
            for (Line* part : {&leftPart, &rightPart})
                if (!part->empty())
                    lines.push_back({std::move(*part), edge});
        }
        at += block.mLines;
    }
    return lines;
}

std::string QSPdfLayOut(const std::vector<QSPdfLaidWord>& words, double pitch,
                        double lineSpacing, const std::string& eol) {
    const std::vector<QSPdfReadingLine> lines = QSPdfReadingLines(words);
    if (lines.empty())
        return {};
    double left = words.front().mXMin;
    for (const QSPdfLaidWord& word : words)
        left = std::min(left, word.mXMin);
    const double width = pitch > 0 ? pitch : CharacterWidth(words);
    std::vector<double> bottoms;
    for (const QSPdfReadingLine& line : lines)
        bottoms.push_back(Bottom(words, line.mWords));
    std::vector<double> steps;
    for (size_t i = 1; i < lines.size(); ++i)
        steps.push_back(bottoms[i] - bottoms[i - 1]);
    const double step = lineSpacing > 0 ? lineSpacing : LineStep(steps);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0 && step > 0) {
            const long empty = std::lround((bottoms[i] - bottoms[i - 1]) / step) - 1;
            for (long n = 0; n < empty; ++n)
                text += eol;
        }
        // Columns count characters, not the bytes of their UTF-8 form.
        long used = 0;
        const double origin = lines[i].mOrigin.value_or(left);
        for (const size_t index : lines[i].mWords) {
            const QSPdfLaidWord& word = words[index];
            const long column = width > 0 ? std::lround((word.mXMin - origin) / width) : 0;
            const long at = std::max(column, used == 0 ? 0L : used + 1);
            text.append(size_t(at - used), ' ');
            text += word.mText;
            used = at + Characters(word.mText);
        }
        text += eol;
    }
    return text;
}
