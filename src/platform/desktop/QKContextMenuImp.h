// Context menus on Qt: the core's items shown as a pop-up menu at a point of the screen, and the
// item the writer chose answered back.
#pragma once

#include "core/commands/QSContextMenu.h"

class QMenu;

class QKContextMenuImp : public QSContextMenuImp {
public:
    // Nothing is shown for a menu known only by its id: the answer is 0.
    int32_t PopupMenu(int32_t menuId, const QSGenericPoint<int>& point) override;
    QSContextMenuItem PopupItems(int32_t menuId, const QSGenericPoint<int>& point,
                                 const QSContextMenuItems& items, bool flag) override;
    // Shows the items at the global point (Qt keeps the menu on the screen) and waits until it
    // closes. The answer is the item carrying the chosen command, searched depth first; a
    // dismissed or empty menu looks up command 0. A command no item carries answers a default
    // item of that command.
    QSContextMenuItem PopupItems(const QSGenericPoint<int>& point, const QSContextMenuItems& items,
                                 bool flag) override;
    std::vector<QSContextMenuItem> GetMenuItems(int32_t menuId, bool flag) override;

    // Fills the menu with the items, sub-items as sub-menus. An item with an empty title, a
    // command of 0 or the title "-" is a separator; separators that lead, trail or follow
    // another are left out. Each item's action carries its command as its data.
    static void BuildMenu(QMenu& menu, const QSContextMenuItems& items);
    // The first item carrying the command, depth first, or a default item of the command: empty
    // title, enabled, unchecked, of the empty kind.
    static QSContextMenuItem FindItem(const QSContextMenuItems& items, int32_t command);
};

class QKContextMenuFactory : public QSContextMenuFactory {
public:
    std::unique_ptr<QSContextMenuImp> CreateContextMenu() override {
        return std::make_unique<QKContextMenuImp>();
    }
};
