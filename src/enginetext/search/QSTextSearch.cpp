/*
 * Finds a folded pattern in a text by comparing backwards from the pattern's last unit and
 * shifting by a skip table. FindNextInText repeats that search until a match passes the whole-word
 * test, and ReplaceAllInText drives it from the start of the text, replacing as it goes. The
 * position handed from call to call carries the progress.
 */
#include "enginetext/search/QSTextSearch.h"

#include "enginetext/search/QSFindMatching.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <array>

namespace QSTextSearch {

namespace {

unsigned short CharAt(QSRozavText* text, int offset) {
    return text ? text->GetCharAtPosition(QSPositionSpec(offset)) : u' ';
}

int TextLength(QSRozavText* text) {
    return text ? text->GetTextLength() : 0;
}

// Indexed by the low byte of a folded unit: the distance from the pattern's end of the last
// unit with that low byte. Units that share a low byte share the smallest distance, which only
// shortens a shift, so no match is skipped.
using SkipTable = std::array<int, 256>;

// For the folded pattern "CAT" the table holds 2 for C, 1 for A, 0 for T and 3 for the rest. Later
// units overwrite earlier ones, which leaves the smallest distance.
SkipTable BuildSkipTable(const QSStringUtils::UTF16String& pattern) {
    const int n = static_cast<int>(pattern.size());
    SkipTable table;
    table.fill(n);
    for (int i = 0; i < n; ++i)
        table[pattern[static_cast<size_t>(i)] & 0xFF] = n - 1 - i;
    return table;
}

} // namespace

int HorspoolFind(const std::string& pattern, QSRozavText* text, bool matchCase,
                 QSGenericRange<int>& outRange, int endLimit, int start) {
    const QSStringUtils::UTF16String units = QSFindMatching::FoldPattern(pattern, matchCase);
    const int n = static_cast<int>(units.size());
    // Set before the early return, so the out range is filled in on every path.
    outRange = QSGenericRange<int>(start, endLimit, false);
    if (n == 0)
        return start;
    const SkipTable table = BuildSkipTable(units);
    // e: the text offset aligned with the pattern's last unit.
    for (long e = static_cast<long>(start) + n - 1; e < endLimit;) {
        int j = n - 1;
        long i = e;
        while (true) {
            if (i >= endLimit)
                return -1;
            const unsigned short c =
                QSFindMatching::Fold(CharAt(text, static_cast<int>(i)), matchCase);
            if (c != units[static_cast<size_t>(j)]) {
                const int s = table[c & 0xFF];
                // The units already matched are taken off the shift. For "CAT" in "SCAT", e starts
                // at 2, where A differs from T and shifts by 1; at 3 all units match and the
                // answer is 1. The minimum of 1 matters when the unit's last place in the pattern
                // lies right of j: the difference is then zero or negative, and the search would
                // stall or go back.
                e += std::max(1, s - (n - 1 - j));
                break;
            }
            if (j == 0)
                return static_cast<int>(i);
            --j;
            --i;
        }
    }
    return -1;
}

bool IsWholeWordInText(QSRozavText* text, bool wholeWords, const QSGenericRange<int>& range) {
    return QSFindMatching::IsWholeWord([text](int offset) { return CharAt(text, offset); },
                                       TextLength(text), wholeWords, range);
}

bool FindNextInText(const std::string& pattern, QSGenericRange<int>& outRange, int& position,
                    QSRozavText* text, bool matchCase, bool wholeWords) {
    const int n = QSStringUtils::GetLength(pattern);
    if (n == 0)
        return false;
    // A null text has length 0, so no pattern is found in it.
    const int endLimit = TextLength(text);
    while (true) {
        const int found = HorspoolFind(pattern, text, matchCase, outRange, endLimit, position);
        if (found < 0)
            return false;
        // Moved on before the word test, so a rejected match is not found again.
        position = found + n;
        if (IsWholeWordInText(text, wholeWords, QSGenericRange<int>(found, position)))
            return true;
    }
}

int ReplaceAllInText(const std::string& pattern, const std::string& replacement, QSRozavText* text,
                     QSGenericRange<int>& outRange, bool capitaliseFirst, bool wholeWords) {
    const int n = QSStringUtils::GetLength(pattern);
    if (n == 0 || text == nullptr)
        return 0;
    // Each search overwrites the out range, so its start has to be kept here for the end.
    const int s0 = outRange.start;
    int position = 0;
    int count = 0;
    text->SetSelectionRange(QSRangeSpec(0), false);
    while (FindNextInText(pattern, outRange, position, text, false, wholeWords)) {
        const QSRangeSpec match(position - n, position);
        const std::string found = text->GetText(match, 0);
        const std::string inserted =
            QSFindMatching::MatchReplacementCase(found, replacement, capitaliseFirst);
        text->InsertText(inserted, match, capitaliseFirst, true);
        // The replacement may differ in length from the match, so the next search starts from the
        // selection that the insertion leaves, not from the old match end. FindNextInText also
        // reads the text's length afresh on each call.
        position = text->GetSelection().start;
        ++count;
    }
    outRange = QSGenericRange<int>(s0, text->GetTextLength(), false);
    return count;
}

} // namespace QSTextSearch
