// The page numbers of a script text: with pages locked, a page is named by its locked label and
// a label names its page; the locked-page manager's questions go to the text and its revision
// marks.
#include "script/text/QSSPTextPageNumbers.h"

#include "core/strings/QSStringUtils.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdio>

// A linked script text's manager takes precedence, so both texts work from one set of locked
// labels. The cast gives null when there is no linked text or it is of another kind, and the
// text's own manager serves.
QSLockedPageMgr& QSSPTextPageNumbers::GetLockedPageMgr() {
    if (auto* linked = dynamic_cast<QSSPText*>(mText.GetLinkedText().get()))
        return linked->GetTextData().GetLockedPageMgr();
    return mText.GetTextData().GetLockedPageMgr();
}

// Gives a page index counted from 0. Unlocked, -2 means no number was read, and -1 means other
// characters follow it or the page does not exist.
int QSSPTextPageNumbers::ParsePageNumber(const std::string& text) {
    QSLockedPageMgr& pages = GetLockedPageMgr();
    if (pages.ArePagesLocked()) {
        const QSPositionSpec start(pages.FindPageByLabel(text));
        // The label at the found position is compared with the text, ignoring case. When they
        // differ, the answer is the page count, one past the last index.
        if (!QSStringUtils::EqualsNoCase(pages.GetPageLabel(start, true), text))
            return mText.Pages().GetPageCount(true);
        return mText.Pages().GetPageAt(start, true);
    }
    int number = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%d%n", &number, &used) != 1)
        return -2;
    // Blanks and tabs may follow the number: "3 " is read as 3, while "3a" gives -1.
    if (text.find_first_not_of(" \t", static_cast<size_t>(used)) != std::string::npos)
        return -1;
    // With a first page number of 1, "3" gives index 2, and "0" is raised to index 0.
    const int page = std::max(0, number - GetFirstPageNumber());
    return page < mText.Pages().GetPageCount(true) ? page : -1;
}

std::string QSSPTextPageNumbers::FormatPageNumberAt(QSRozavText& text,
                                                    const QSPositionSpec& position) {
    QSLockedPageMgr& pages = GetLockedPageMgr();
    // The qualified call runs the base class's own numbering without virtual dispatch.
    if (!pages.ArePagesLocked())
        return mText.QSMultiPageText::FormatPageNumberAt(text, position);
    return pages.GetPageLabel(position, true);
}

std::string QSSPTextPageNumbers::FormatPageNumber(int page) {
    QSLockedPageMgr& pages = GetLockedPageMgr();
    if (!pages.ArePagesLocked())
        return mText.QSMultiPageText::FormatPageNumber(page);
    // A locked page goes by the label at its first character.
    return pages.GetPageLabel(QSPositionSpec(mText.GetPageRange(page).start), true);
}

bool QSSPTextPageNumbers::IsPageLabelSuffixed(int page) {
    QSLockedPageMgr& pages = GetLockedPageMgr();
    if (!pages.ArePagesLocked())
        return false;
    const std::string label =
        pages.GetPageLabel(QSPositionSpec(mText.GetPageRange(page).start), true);
    int number = 0;
    char word[2] = {};
    // Both fields must be read: "12A" gives 2 and counts as suffixed, while "12" gives 1. The
    // width of 1 keeps the word within its two characters, the second being the terminator.
    return std::sscanf(label.c_str(), "%d%1s", &number, word) == 2;
}

QSRangeSpecAccessor& QSSPTextPageNumbers::GetRangeAccessor() {
    return mText;
}

int QSSPTextPageNumbers::GetPageCount() {
    return mText.Pages().GetPageCount(true);
}

int QSSPTextPageNumbers::GetPageAt(int offset, bool layOut) {
    return mText.Pages().GetPageAt(QSPositionSpec(offset), layOut);
}

int QSSPTextPageNumbers::GetFirstPageNumber() {
    // The header manager counts from 0, so a stored 0 is page number 1. ParsePageNumber subtracts
    // this value to get back to an index.
    return mText.GetHeaderMgr().GetFirstPage() + 1;
}

void QSSPTextPageNumbers::CloseDualDialoguesInEdit() {
    mText.DualDialogues().CloseDualDialoguesInEdit();
}

void QSSPTextPageNumbers::RecomputeRange(const QSRangeSpec& range) {
    mText.RecomputeRange(range);
}

int QSSPTextPageNumbers::GetHighestRevisionInRange(const QSGenericRange<int>& range) {
    return mText.RevisionMarks().GetHighestRevisionInRange(range);
}

int QSSPTextPageNumbers::GetRevisionIDAt(int index) {
    return mText.RevisionMarks().GetRevisionIDAt(index);
}

int QSSPTextPageNumbers::GetRevisionIndex(int revisionID) {
    return mText.RevisionMarks().GetRevisionIndex(revisionID);
}
