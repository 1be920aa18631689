// Building a context menu's item list without repeated titles, and with separators between its
// groups.
#pragma once

#include "core/commands/QSContextMenuItem.h"

#include <memory>

// Whether an entry of the list itself (not of a submenu) has the item's title, byte for byte.
bool HasContextMenuItemWithTitle(const QSContextMenuItems& items,
                                 const std::shared_ptr<QSContextMenuItem>& item);
// Appends the item unless the list has its title; answers whether it went in.
bool AddUniqueContextMenuItem(QSContextMenuItems& items,
                              const std::shared_ptr<QSContextMenuItem>& item);
// Appends a separator ("-", command 0, enabled, kind "seperator") every time.
void AddContextMenuSeparator(QSContextMenuItems& items);
