/*
 * Forwards menu requests to an implementation object that the installed factory makes once, in the
 * constructor. A factory installed later does not reach a menu that already exists. Without an
 * implementation the calls answer an invalid item, 0 or an empty list, so callers need no check of
 * their own.
 */
#include "core/commands/QSContextMenu.h"

#include "core/base/QSAbstractSingleton.h"

QSContextMenu::QSContextMenu() {
    if (QSContextMenuFactory* factory = QSAbstractSingleton<QSContextMenuFactory>::Instance())
        mImp = factory->CreateContextMenu();
}

QSContextMenu::~QSContextMenu() = default;

QSContextMenuItem QSContextMenu::PopupItems(const QSContextMenuItems& items,
                                            const QSGenericPoint<int>& point, bool flag) {
    // The argument order changes here: the items come first in this overload, the point first in
    // the implementation's.
    return mImp ? mImp->PopupItems(point, items, flag) : QSContextMenuItem();
}

QSContextMenuItem QSContextMenu::PopupItems(int32_t menuId, const QSGenericPoint<int>& point,
                                            const QSContextMenuItems& items, bool flag) {
    if (!mImp)
        return QSContextMenuItem();
    if (menuId == 0)
        return mImp->PopupItems(point, items, flag);
    return mImp->PopupItems(menuId, point, items, flag);
}

int32_t QSContextMenu::PopupMenu(int32_t menuId, const QSGenericPoint<int>& point) {
    return mImp ? mImp->PopupMenu(menuId, point) : 0;
}

std::vector<QSContextMenuItem> QSContextMenu::GetMenuItems(int32_t menuId, bool flag) {
    return mImp ? mImp->GetMenuItems(menuId, flag) : std::vector<QSContextMenuItem>();
}
