// A writer's selection as the session keeps it, and as a range of the shared text.
#pragma once

#include "core/collab/QSSessionUser.h"
#include "core/geometry/QSGenericRange.h"

inline QSUserSelection ToUserSelection(const QSGenericRange<int>& range) {
    QSUserSelection selection;
    selection.start = range.start;
    selection.end = range.end;
    selection.set = range.IsValid();
    return selection;
}

// An unset selection is the unset range.
inline QSGenericRange<int> FromUserSelection(const QSUserSelection& selection) {
    if (!selection.set)
        return QSGenericRange<int>();
    return QSGenericRange<int>(selection.start, selection.end);
}
