/*
 * Searches and replaces around one cursor, mPosition, which a search starts from and Find moves to
 * each result. Find repeats the search until a match passes the whole-word test, then selects and
 * shows it. When nothing is left it calls an end hook, and if the hook sets the wrap request, Find
 * calls itself once to go on from the other end. Each search records its range in mSearchRange,
 * from which PrepareWrap and the choice of hook work. ReplaceAll drives the same Find with the
 * hooks turned off. The cursor and end limit begin at -1, so Reset comes before a first Find.
 */
#include "find/QSFindReplace.h"

#include "enginetext/search/QSFindMatching.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>

namespace {

// The text's units around the offsets a search asks for, read a stretch at a time: a search
// does not change the text, and one read of many units costs about as much as one of a unit.
class StretchReader {
public:
    StretchReader(QSFindReplace& engine, long textEnd) : mEngine(engine), mTextEnd(textEnd) {}
    // Holds the units from mStart on; the buffer starts empty, so the first call reads. A miss at
    // offset 10000 in a long text reads 5904 up to 14096, with room on both sides because a
    // comparison steps back through the pattern while the search moves on.
    unsigned short At(long offset) {
        if (offset < mStart || offset >= mStart + static_cast<long>(mUnits.size())) {
            mStart = std::max(0L, offset - kHalf);
            const long end = std::min(mTextEnd, offset + kHalf);
            mUnits = mEngine.GetChars(static_cast<int>(mStart), static_cast<int>(end));
            // An engine may give fewer units than asked for; the single unit is then read
            // directly, so the index below stays inside the buffer.
            if (offset - mStart >= static_cast<long>(mUnits.size()))
                return mEngine.GetCharAt(static_cast<int>(offset));
        }
        return mUnits[static_cast<size_t>(offset - mStart)];
    }

private:
    static constexpr long kHalf = 4096;
    QSFindReplace& mEngine;
    long mTextEnd;
    long mStart = 0;
    std::u16string mUnits;
};

} // namespace

std::u16string QSFindReplace::GetChars(int start, int end) {
    std::u16string units;
    for (int offset = start; offset < end; ++offset)
        units.push_back(GetCharAt(offset));
    return units;
}

void QSFindReplace::Reset() {
    mPosition = GetSelectionRange().end;
    mEndLimit = GetDocumentRange().end;
    mReplaceCount = 0;
    mWrapRequested = false;
}

// For "abcab" the table holds c 2, a 1 and b 0, and 5 for other bytes: later places overwrite
// earlier ones, which leaves the smallest distance.
void QSFindReplace::BuildSkipTable(const std::basic_string<unsigned short>& pattern) {
    const int n = static_cast<int>(pattern.size());
    mSkipTable.fill(n);
    for (int i = 0; i < n; ++i)
        mSkipTable[pattern[static_cast<size_t>(i)] & 0xFF] = n - 1 - i;
}

int QSFindReplace::Search(std::string text, bool matchCase, int direction) {
    const std::basic_string<unsigned short> pattern = QSFindMatching::FoldPattern(text, matchCase);
    const int n = static_cast<int>(pattern.size());
    BuildSkipTable(pattern);
    if (direction == kBackward)
        return SearchBackward(text, matchCase);

    // A new search never finds the selection it starts on.
    const QSGenericRange<int> selection = GetSelectionRange();
    // ReplaceAll relies on this step: it puts the cursor back on the selection's start after each
    // match, and the search moves on from the selection's end.
    if (mPosition == selection.start)
        mPosition = selection.end;
    mSearchRange = QSGenericRange<int>(mPosition, mEndLimit, false);
    // An empty pattern must leave here, since the loop below would index it at -1.
    if (n == 0)
        return mPosition;

    // The search always runs to the text's end; the end limit only chooses Find's end hook.
    const long documentEnd = GetDocumentRange().end;
    StretchReader units(*this, documentEnd);
    // The offset e lies under the pattern's last unit, and i walks back from it while units agree.
    for (long e = static_cast<long>(mPosition) + n - 1;;) {
        int j = n - 1;
        long i = e;
        while (true) {
            if (i >= documentEnd || i < 0)
                return -1;
            const unsigned short c = QSFindMatching::Fold(units.At(i), matchCase);
            if (c != pattern[static_cast<size_t>(j)]) {
                // The shift brings the last equal unit of the pattern under c, less the units
                // already matched. With "abcab", two matches and then a "z" give 5 - 2 = 3, so the
                // pattern starts just after the "z"; an "a" there gives 1 - 2, raised to 1 so that
                // the search always advances.
                e += std::max(1, mSkipTable[c & 0xFF] - (n - 1 - j));
                break;
            }
            if (j == 0)
                return static_cast<int>(i);
            --j;
            --i;
        }
    }
}

// Tries each end offset k from the cursor down, so the nearest match that ends at or before the
// cursor wins. With the cursor at 10 and three units, the first candidate is 7 to 10.
int QSFindReplace::SearchBackward(std::string text, bool matchCase) {
    const QSGenericRange<int> selection = GetSelectionRange();
    if (mPosition == selection.end)
        mPosition = selection.start;
    const std::basic_string<unsigned short> pattern = QSFindMatching::FoldPattern(text, matchCase);
    const int n = static_cast<int>(pattern.size());
    mSearchRange = QSGenericRange<int>(0, mPosition, false);
    StretchReader units(*this, std::max(0, GetDocumentRange().end));
    for (int k = mPosition; k >= 1 && k - n >= 0; --k) {
        int j = n - 1;
        while (j >= 0 && QSFindMatching::Fold(units.At(k - n + j), matchCase) ==
                             pattern[static_cast<size_t>(j)])
            --j;
        if (j < 0)
            return k - n;
    }
    return -1;
}

int QSFindReplace::FindIncludingEmbeddedRefs(std::string text, bool matchCase, int direction) {
    return Search(text, matchCase, direction);
}

void QSFindReplace::SelectStart() {
    SetSelection(QSRangeSpec(0));
}

// In a text of 100 units, a forward pass that ended at 60 goes on with 60 to 100, and one that
// ended at 100 starts again with 0 to 100. Clearing the request first keeps it from starting
// another wrap.
int QSFindReplace::PrepareWrap(int direction) {
    mWrapRequested = false;
    const QSGenericRange<int> document = GetDocumentRange();
    if (direction == kBackward) {
        const int end = mSearchRange.start == document.start ? document.end : mSearchRange.start;
        mSearchRange = QSGenericRange<int>(document.start, end, false);
        mPosition = mSearchRange.end;
    } else if (mSearchRange.end == document.end) {
        mSearchRange = QSGenericRange<int>(document.start, document.end, false);
        mPosition = document.start;
    } else {
        mSearchRange = QSGenericRange<int>(mSearchRange.end, document.end, false);
        mPosition = mSearchRange.start;
    }
    return mPosition;
}

bool QSFindReplace::Find(const std::string& text, bool matchCase, bool wholeWords, int direction,
                         bool noWrap) {
    if (text.empty())
        return false;
    // The length must be in units, as offsets are: "é" takes two bytes in UTF-8 but one UTF-16
    // unit.
    const std::basic_string<unsigned short> units = QSFindMatching::FoldPattern(text, true);
    const int n = static_cast<int>(units.size());
    bool wrapped = false;
    if (mWrapRequested) {
        PrepareWrap(direction);
        wrapped = true;
    }
    while (true) {
        const int p = FindIncludingEmbeddedRefs(text, matchCase, direction);
        mPosition = p;
        if (p == -1)
            break;
        // Backward, the cursor stays on the match's start, because the next pass takes matches
        // that end there or earlier.
        if (direction != kBackward)
            mPosition = p + n;
        if (IsWholeWordMatch(wholeWords, QSGenericRange<int>(p, p + n))) {
            SetSelection(QSRangeSpec(p, p + n));
            ShowSelection();
            return true;
        }
    }
    // A pass that has already wrapped stops here without calling a hook, which limits the
    // recursion to one level.
    if (noWrap || mWrapRequested || wrapped)
        return false;
    const QSGenericRange<int> document = GetDocumentRange();
    if (direction == kBackward) {
        if (mSearchRange.start == document.start)
            ReachedDocumentStart();
        else
            ReachedRangeStart();
    } else if (mSearchRange.end < document.end) {
        ReachedRangeEnd();
    } else {
        ReachedDocumentEnd();
    }
    return mWrapRequested ? Find(text, matchCase, wholeWords, direction, false) : false;
}

bool QSFindReplace::Replace(const std::string& find, const std::string& replacement,
                            int /*direction*/) {
    if (find.empty())
        return false;
    // ReplaceSelection does not tell how far the text grew, so the change in length does: "horse"
    // for "cat" moves the cursor and end limit by 2.
    const int before = GetDocumentRange().end;
    const bool replaced = ReplaceSelection(replacement, find);
    const int delta = GetDocumentRange().end - before;
    mPosition += delta;
    mEndLimit += delta;
    mReplaceCount = replaced ? 1 : 0;
    return true;
}

int QSFindReplace::ReplaceAll(const std::string& find, const std::string& replacement,
                              bool matchCase, bool wholeWords) {
    if (find.empty())
        return 0;
    BeginBatch();
    const int savedPosition = mPosition;
    const int savedEnd = GetDocumentRange().end;
    const QSGenericRange<int> savedRange = mSearchRange;
    mPosition = 0;
    mReplaceCount = 0;
    mSearchRange = GetDocumentRange();
    // With a caret at 0 the search begins at 0; a wider selection starting there would be stepped
    // over and its matches missed.
    SelectStart();
    while (Find(find, matchCase, wholeWords, kForward, true)) {
        // A match the text refuses to change stays selected, and the next search starts past
        // it; only replacements made are counted.
        if (ReplaceSelection(replacement, find))
            ++mReplaceCount;
        mPosition = GetSelectionRange().start;
    }
    // The old cursor moves by the whole change in length: 50 becomes 60 when the text grew by 10,
    // and the result never falls below 0.
    mPosition =
        savedPosition == 0 ? 0 : std::max(0, savedPosition + GetDocumentRange().end - savedEnd);
    mSearchRange = savedRange;
    EndBatch();
    SetSelection(QSRangeSpec(mPosition));
    ShowSelection();
    return mReplaceCount;
}
