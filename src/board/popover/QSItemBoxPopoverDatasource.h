// What a caller asks a card popover to show: the board, which of its list items, the source
// rectangle the popover points at, and what to do when the popover has shown and has closed.
#pragma once

#include "core/base/QSUUID.h"
#include "core/geometry/QSGenericRect.h"

#include <functional>
#include <memory>
#include <set>

class QSDisplayBoard;

struct QSItemBoxPopoverDatasource {
    std::weak_ptr<QSDisplayBoard> mBoard;
    // Each may be empty.
    std::function<std::set<QSUUID>()> mGetListItemIDs;
    // In the positioning view's coordinates.
    std::function<QSGenericRect<int>()> mGetRect;
    std::function<void()> mUpdateCursor;
};
