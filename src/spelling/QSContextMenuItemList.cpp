/*
 * Keeps titles unique by comparing an offered item with the list before appending it; separators
 * skip that comparison, so they can repeat.
 */
#include "spelling/QSContextMenuItemList.h"

#include <algorithm>

bool HasContextMenuItemWithTitle(const QSContextMenuItems& items,
                                 const std::shared_ptr<QSContextMenuItem>& item) {
    // A null item matches nothing, so AddUniqueContextMenuItem must test for null itself before it
    // appends.
    if (!item)
        return false;
    return std::any_of(items.begin(), items.end(),
                       [&item](const std::shared_ptr<QSContextMenuItem>& entry) {
                           return entry && entry->mTitle == item->mTitle;
                       });
}

bool AddUniqueContextMenuItem(QSContextMenuItems& items,
                              const std::shared_ptr<QSContextMenuItem>& item) {
    if (!item || HasContextMenuItemWithTitle(items, item))
        return false;
    items.push_back(item);
    return true;
}

void AddContextMenuSeparator(QSContextMenuItems& items) {
    auto separator = std::make_shared<QSContextMenuItem>();
    // Once a separator is in the list, AddUniqueContextMenuItem refuses an item titled "-".
    separator->mTitle = "-";
    separator->mCommandId = 0;
    separator->mEnabled = true;
    separator->mChecked = false;
    separator->mKind = "seperator";
    items.push_back(std::move(separator));
}
