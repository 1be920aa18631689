// The revision manager's ranking of a range by its marked runs, which it walks as the marks do.
#include "script/revisions/QSRevisionMgr.h"

#include "script/text/QSSPText.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>

int QSRevisionMgr::GetHighestRevisionIndexInRange(QSSPText& text,
                                                  const QSGenericRange<int>& range) const {
    int highest = -1;
    QSSPTextRevisionMarks::VisitRuns(text, QSRangeSpec(range.start, range.end),
                                     [this, &highest](const QSGenericRange<int>&, int id) {
                                         if (id != 0)
                                             highest = std::max(highest, FindRevisionIndex(id));
                                         return false;
                                     });
    return highest;
}
