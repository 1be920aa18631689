// What the locked-page manager asks of the script text it serves: positions, pages and the
// revisions that mark them. The script text's page numbers implement it.
#pragma once

#include "core/geometry/QSGenericRange.h"

class QSRangeSpec;
class QSRangeSpecAccessor;

class QSLockedPageText {
public:
    virtual ~QSLockedPageText() = default;

    // Resolves the positions and ranges the manager is given, and answers page ranges, the
    // selection and paragraphs of the text.
    virtual QSRangeSpecAccessor& GetRangeAccessor() = 0;
    // The number of pages once the whole text is paginated.
    virtual int GetPageCount() = 0;
    // The zero-based page that holds the offset, with its lines laid out first when asked.
    virtual int GetPageAt(int offset, bool layOut) = 0;
    // The number printed on the first page.
    virtual int GetFirstPageNumber() = 0;
    // Closes a dual dialogue that is open for editing, so that pages hold whole paragraphs.
    virtual void CloseDualDialoguesInEdit() = 0;
    // Lays the range out again once page starts have changed.
    virtual void RecomputeRange(const QSRangeSpec& range) = 0;

    // The highest index in the script's revision list of the revision-marked text and of the
    // tracked deletions in the range; -1 for none.
    virtual int GetHighestRevisionInRange(const QSGenericRange<int>& range) = 0;
    // The ID of the revision at an index of that list; -1 out of range.
    virtual int GetRevisionIDAt(int index) = 0;
    // The index in that list of the revision with the ID; -1 for none.
    virtual int GetRevisionIndex(int revisionID) = 0;
};
