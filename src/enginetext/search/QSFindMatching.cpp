/*
 * Reduces text units to a form in which a search can compare them directly, and decides word edges
 * and the case of a replacement. Pattern and text must both go through Fold with the same
 * matchCase, or equal text would not compare equal.
 */
#include "enginetext/search/QSFindMatching.h"

#include <unicode/uchar.h>

namespace QSFindMatching {

unsigned short FoldQuote(unsigned short unit) {
    switch (unit) {
    case 0x2018:
    case 0x2019:
        return 0x0027;
    case 0x201C:
    case 0x201D:
        return 0x0022;
    default:
        return unit;
    }
}

unsigned short Fold(unsigned short unit, bool matchCase) {
    const unsigned short folded = FoldQuote(unit);
    return matchCase ? folded : QSStringUtils::ToUpper(folded);
}

QSStringUtils::UTF16String FoldPattern(const std::string& pattern, bool matchCase) {
    QSStringUtils::UTF16String units = QSStringUtils::ToUTF16(pattern);
    for (unsigned short& unit : units)
        unit = Fold(unit, matchCase);
    return units;
}

// Apostrophes stay inside words, so "don't" is one word. An underscore is punctuation and ends a
// word, while a symbol such as "+" does not.
bool IsWordBoundary(unsigned short unit) {
    if (u_isspace(unit) || unit == 0x201C || unit == 0x201D)
        return true;
    return u_ispunct(unit) && unit != 0x0027 && unit != 0x2018 && unit != 0x2019;
}

bool IsWholeWord(const std::function<unsigned short(int)>& charAt, int textLength, bool wholeWords,
                 const QSGenericRange<int>& range) {
    if (!wholeWords)
        return true;
    // The tests for the text's two ends come first, so charAt is not asked for a unit outside the
    // text. "cat" at 3-6 of "concat" fails on the "n" at 2.
    if (range.start != 0 && !IsWordBoundary(charAt(range.start - 1)))
        return false;
    return range.end == textLength || IsWordBoundary(charAt(range.end));
}

std::string MatchReplacementCase(const std::string& found, const std::string& replacement,
                                 bool capitaliseFirst) {
    std::string result = replacement;
    // Without this, replacing "ANNA" by "Anna" would put the capitals straight back.
    if (QSStringUtils::CompareNoCase(found, replacement) == 0)
        return result;
    if (QSStringUtils::IsUpper(found)) {
        // "ANNA" replaced by "bob" gives "BOB", whatever capitaliseFirst says. "Anna" gives "Bob"
        // only with capitaliseFirst.
        QSStringUtils::ToUpper(result);
    } else if (capitaliseFirst && QSStringUtils::GetLength(found) > 1 &&
               QSStringUtils::IsUpper(QSStringUtils::GetCharAt(found, 0)) &&
               !QSStringUtils::IsUpper(QSStringUtils::GetCharAt(found, 1)) && !result.empty()) {
        QSStringUtils::ToUpper(result, 0, 1);
    }
    return result;
}

} // namespace QSFindMatching
