// The page numbers of a script text: the locked labels (12A, 12-13) while pages are locked, else
// the paged text's numbers; and what the locked-page manager asks of the text it serves. The
// script text owns one, gives it to its locked-page manager and routes its page-number overrides
// here.
#pragma once

#include "core/geometry/QSGenericRange.h"
#include "script/pages/QSLockedPageText.h"

#include <string>

class QSLockedPageMgr;
class QSPositionSpec;
class QSRangeSpec;
class QSRangeSpecAccessor;
class QSRozavText;
class QSSPText;

class QSSPTextPageNumbers : public QSLockedPageText {
public:
    explicit QSSPTextPageNumbers(QSSPText& text) : mText(text) {}
    QSSPTextPageNumbers(const QSSPTextPageNumbers&) = delete;
    QSSPTextPageNumbers& operator=(const QSSPTextPageNumbers&) = delete;

    // The index of the page the text names: the label's page, or the page count for a label
    // the manager does not know; unlocked, -1 for a number followed by a word or past the last
    // page.
    int ParsePageNumber(const std::string& text);
    std::string FormatPageNumberAt(QSRozavText& text, const QSPositionSpec& position);
    std::string FormatPageNumber(int page);
    // A linked text uses the manager of the text it copies.
    QSLockedPageMgr& GetLockedPageMgr();
    // Whether the locked label of the page has letters after its number, as 12A has.
    bool IsPageLabelSuffixed(int page);

    // --- What the locked-page manager asks of its text.
    QSRangeSpecAccessor& GetRangeAccessor() override;
    int GetPageCount() override;
    int GetPageAt(int offset, bool layOut) override;
    int GetFirstPageNumber() override;
    // Closes the dual dialogue open for editing, wherever the selection is.
    void CloseDualDialoguesInEdit() override;
    void RecomputeRange(const QSRangeSpec& range) override;
    // Through the revision manager: -1 without one.
    int GetHighestRevisionInRange(const QSGenericRange<int>& range) override;
    int GetRevisionIDAt(int index) override;
    int GetRevisionIndex(int revisionID) override;

private:
    QSSPText& mText; // owns this
};
