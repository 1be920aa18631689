// Context menus: the core hands a list of items to the platform, which shows them and
// answers the chosen one.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericPoint.h"

#include <memory>

// The platform's pop-up menu. The answer is a copy of the chosen item (submenus searched
// too), or an invalid item when nothing was chosen. The flag arguments are the platform's.
class QSContextMenuImp {
public:
    virtual ~QSContextMenuImp() = default;
    virtual int32_t PopupMenu(int32_t menuId, const QSGenericPoint<int>& point) = 0;
    virtual QSContextMenuItem PopupItems(int32_t menuId, const QSGenericPoint<int>& point,
                                         const QSContextMenuItems& items, bool flag) = 0;
    virtual QSContextMenuItem PopupItems(const QSGenericPoint<int>& point,
                                         const QSContextMenuItems& items, bool flag) = 0;
    virtual std::vector<QSContextMenuItem> GetMenuItems(int32_t menuId, bool flag) = 0;
};

// Installed by the platform layer into QSAbstractSingleton<QSContextMenuFactory>.
class QSContextMenuFactory {
public:
    virtual ~QSContextMenuFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSContextMenuImp> CreateContextMenu() = 0;
};

// Without an installed factory every pop-up answers nothing chosen.
class QSContextMenu {
public:
    QSContextMenu();
    ~QSContextMenu();

    QSContextMenu(const QSContextMenu&) = delete;
    QSContextMenu& operator=(const QSContextMenu&) = delete;

    QSContextMenuItem PopupItems(const QSContextMenuItems& items, const QSGenericPoint<int>& point,
                                 bool flag);
    // A menu id of 0 uses the form without an id.
    QSContextMenuItem PopupItems(int32_t menuId, const QSGenericPoint<int>& point,
                                 const QSContextMenuItems& items, bool flag);
    int32_t PopupMenu(int32_t menuId, const QSGenericPoint<int>& point);
    std::vector<QSContextMenuItem> GetMenuItems(int32_t menuId, bool flag);

private:
    std::unique_ptr<QSContextMenuImp> mImp;
};
