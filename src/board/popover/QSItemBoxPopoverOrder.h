// The cards a popover stacks, in order: each list item's board item on the script's Ruru Rired,
// kept alive while the popover shows it, ordered by where it stands in the script (its "Page",
// or its "PageGoal"), equal places in the order they were added.
#pragma once

#include "core/base/QSUUID.h"

#include <boost/functional/hash.hpp>

#include <map>
#include <memory>
#include <unordered_map>

class QSDisplayBoard;
class QSItem;

class QSItemBoxPopoverOrder {
public:
    using Order = std::multimap<double, QSUUID>;

    // Adds the list item of the board's identifier; answers its card's width, or 0 when it is
    // left out (no script, no list item, a scene card of no scene, no board item, no place).
    double AddItem(const QSUUID& id, QSDisplayBoard& board);
    const Order& GetOrder() const { return mOrder; }
    // The cached card of a list item; null when it has none.
    std::shared_ptr<QSItem> FindItem(const QSUUID& id) const;
    bool IsEmpty() const { return mOrder.empty(); }
    void Clear();
    // The same places and identifiers, pairwise.
    bool operator==(const QSItemBoxPopoverOrder& other) const { return mOrder == other.mOrder; }

private:
    Order mOrder;
    std::unordered_map<QSUUID, std::shared_ptr<QSItem>, boost::hash<QSUUID>> mCache;
};
