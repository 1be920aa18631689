/*
 * Keeps one flag per page and a current index that walks over the selected pages, forwards or from
 * the last one back. The constructor marks every page, narrows the marks by the typed range if
 * there is one, and then settles on the first selected page in the walk's direction. An index of
 * -1 means the walk is over, and Next leaves it so until Start or GoTo sets it again. A range that
 * cannot be read leaves a message in mError.
 */
#include "printing/QSPageNavigator.h"

#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "printing/QSPrintingStrings.h"

#include <algorithm>

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLabelCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsSeparator(char c) {
    return c == ',' || c == ' ' || c == '\t';
}

// The whole character at the start, so that a refused character is quoted as it was typed.
std::string_view FirstCharacter(std::string_view text) {
    // Read as unsigned, since where char is signed the bytes above 0x7F are negative and would
    // fail the tests below. A lead byte of 0xC3 gives length 2.
    const auto lead = static_cast<unsigned char>(text.front());
    size_t length = 1;
    if (lead >= 0xF0)
        length = 4;
    else if (lead >= 0xE0)
        length = 3;
    else if (lead >= 0xC0)
        length = 2;
    return text.substr(0, std::min(length, text.size()));
}
} // namespace

QSPageNavigator::QSPageNavigator(int count, bool reverse, const std::string& rangeText,
                                 QSRozavText& text)
    : mFlags(static_cast<size_t>(std::max(count, 0)), kSelected), mReverse(reverse) {
    if (!rangeText.empty())
        Parse(rangeText, text, text.Pages().GetPageCount(true));
    Start();
}

void QSPageNavigator::Start() {
    if (mReverse) {
        // With no pages the index is -1, which GoTo turns into the ended state.
        GoTo(GetCount() - 1, true);
    } else if (mFlags.empty()) {
        mCurrent = -1;
    } else {
        mCurrent = 0;
        if (!IsSelected(0))
            Next();
    }
}

// Without skip the walk may rest on a page that is left out; with it, Next moves on in the walk's
// direction.
void QSPageNavigator::GoTo(int index, bool skip) {
    if (index < 0 || index >= GetCount()) {
        mCurrent = -1;
        return;
    }
    mCurrent = index;
    if (skip && !IsSelected(index))
        Next();
}

void QSPageNavigator::Next() {
    if (mCurrent == -1)
        return;
    const int step = mReverse ? -1 : 1;
    do {
        mCurrent += step;
        if (mCurrent < 0 || mCurrent >= GetCount()) {
            mCurrent = -1;
            return;
        }
    } while (!IsSelected(mCurrent));
}

int QSPageNavigator::CountSelected() const {
    return static_cast<int>(std::count(mFlags.begin(), mFlags.end(), kSelected));
}

void QSPageNavigator::Select(int index) {
    SetRange(index, index, kSelected);
}

void QSPageNavigator::Deselect(int index) {
    SetRange(index, index, kLeftOut);
}

void QSPageNavigator::SelectRange(int first, int last) {
    SetRange(first, last, kSelected);
}

void QSPageNavigator::DeselectRange(int first, int last) {
    SetRange(first, last, kLeftOut);
}

bool QSPageNavigator::IsSelected(int index) const {
    return index >= 0 && index < GetCount() && mFlags[static_cast<size_t>(index)] == kSelected;
}

// Takes the ends in either order and trims them to the pages there are: 7 to 2 among 5 pages sets
// 2, 3 and 4. mCurrent does not move, even when its page is left out.
void QSPageNavigator::SetRange(int first, int last, int32_t flag) {
    const int from = std::max(std::min(first, last), 0);
    const int to = std::min(std::max(first, last), GetCount() - 1);
    for (int index = from; index <= to; ++index)
        mFlags[static_cast<size_t>(index)] = flag;
}

void QSPageNavigator::Parse(std::string_view range, QSRozavText& text, int textPages) {
    if (textPages > 0)
        DeselectRange(0, textPages - 1);

    // What the end of the range means: nothing more, the pending label, or every page from the
    // last label on.
    enum class Mode { kNothing, kToLastPage, kPendingLabel };
    // Where labels count plainly from 1, "3-5,8" goes: 3 sets last to 2, the dash and 5 select 2
    // to 4, the comma closes the range, and 8 waits as index 7 until the end of the text selects
    // it. As last begins at 0, "-5" selects 0 to 4.
    int last = 0;
    bool afterDash = false;
    bool pending = false;
    Mode mode = Mode::kNothing;
    while (!range.empty()) {
        const char c = range.front();
        if (c == '-') {
            range.remove_prefix(1);
            afterDash = true;
            pending = false;
            mode = Mode::kToLastPage;
        } else if (IsDigit(c)) {
            int page = 0;
            if (!ReadPage(range, text, textPages, page))
                return;
            if (afterDash) {
                SelectRange(last, page);
                mode = Mode::kNothing;
                afterDash = false;
                pending = false;
            } else {
                // Held back rather than selected at once, because a dash may follow and make it
                // the start of a range.
                last = page;
                pending = true;
                mode = Mode::kPendingLabel;
            }
        } else if (IsSeparator(c)) {
            range.remove_prefix(1);
            mode = Mode::kNothing;
            afterDash = false;
            if (pending)
                Select(last);
            pending = false;
        } else {
            mError = QSStringResourceMgr::GetString(QSPrintingStrings::kInvalidPageRangeCharacter) +
                     std::string(FirstCharacter(range)) + "'";
            // Pages already selected stay selected, and the constructor still calls Start.
            return;
        }
    }
    if (mode == Mode::kPendingLabel)
        Select(last);
    else if (mode == Mode::kToLastPage && textPages > 0)
        SelectRange(last, textPages - 1);
}

bool QSPageNavigator::ReadPage(std::string_view& range, QSRozavText& text, int textPages,
                               int& page) {
    // Letters are taken along so that 12A is read whole.
    const auto end = std::find_if_not(range.begin(), range.end(), IsLabelCharacter);
    const std::string label(range.begin(), end);
    range.remove_prefix(label.size());
    // The text turns any number into a page index, so a label beyond its pages (or before the
    // first) names no page either.
    page = text.ParsePageNumber(label);
    if (page >= 0 && page < textPages)
        return true;
    mError = QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundStart) + "\"" + label +
             "\"" + QSStringResourceMgr::GetString(QSPrintingStrings::kPageNotFoundEnd);
    return false;
}
