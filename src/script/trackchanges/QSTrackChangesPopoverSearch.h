// The walk of previous and next over a text's tracked changes: the first change met in a range,
// forward or backward, looking into the columns of dual dialogues.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <optional>

class QSRozavText;

namespace QSTrackChangesPopoverSearch {

struct QSFoundChange {
    // In the text searched; for a change in a dual dialogue's columns, the object's range.
    QSGenericRange<int> outer;
    // In the columns, counted over the left column's text followed by the right's; the none
    // value outside one.
    QSGenericRange<int> inner;
};

// The first change in the range, forward from its start or backward from its end. A dual
// dialogue at innerAt is searched after (forward) or before (backward) the inner range in its
// columns; every other one in the whole of its columns, left column first going forward and
// right column first going backward. Going backward, a dual dialogue whose columns are each
// one change is that one change.
std::optional<QSFoundChange> FindTrackedChange(QSRozavText& text, const QSGenericRange<int>& range,
                                               bool forward, int innerAt,
                                               const QSGenericRange<int>& inner);

} // namespace QSTrackChangesPopoverSearch
