/*
 * Shows the core's items as a QMenu and turns the writer's choice back into an item. PopupItems
 * builds the menu with BuildMenu, has RecordChoices connect the actions to one local number, runs
 * the menu and looks the number up with FindItem. The command number is the only link between the
 * two sides, so items that share one cannot be told apart in the answer.
 */
#include "platform/desktop/QKContextMenuImp.h"

#include "core/prefs/QSColor.h"
#include "text/qt/QKColorPill.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace {

constexpr const char* kColorKind = "color";

bool IsSeparator(const QSContextMenuItem& item) {
    return item.mTitle.empty() || item.mCommandId == 0 || item.mTitle == "-";
}

// The kind decides how the value is read: as a hex colour for a colour item, otherwise as the name
// of a theme icon.
QIcon ImageOf(const QSContextMenuItem& item) {
    if (item.mKind == kColorKind)
        return QIcon(QKColorPill::PillWithColor(QSColor::FromHexString(item.mValue)));
    return QIcon::fromTheme(QString::fromStdString(item.mValue));
}

// Walks from the top again after each removal, so that a run of separators goes down to one.
void CleanUpSeparators(QMenu& menu) {
    bool removed = true;
    while (removed) {
        removed = false;
        // Separator, A, separator, separator, B, separator loses its first, then the second of the
        // pair, then its last, and ends as A, separator, B.
        const QList<QAction*> actions = menu.actions();
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (!actions[i]->isSeparator())
                continue;
            const bool first = i == 0;
            const bool last = i + 1 == actions.size();
            if (first || last || actions[i - 1]->isSeparator()) {
                menu.removeAction(actions[i]);
                // removeAction only takes the action off the menu; without the delete it would
                // live on until its parent goes.
                delete actions[i];
                removed = true;
                // The list is a snapshot that still holds the deleted action, so the walk needs a
                // fresh one.
                break;
            }
        }
    }
}

const QSContextMenuItem* FindCarrier(const QSContextMenuItems& items, int32_t command) {
    for (const auto& item : items) {
        if (!item)
            continue;
        if (item->mCommandId == command)
            return item.get();
        if (const QSContextMenuItem* sub = FindCarrier(item->mSubItems, command))
            return sub;
    }
    return nullptr;
}

// Every item, sub-items too, records its command when chosen and closes the whole menu, as the
// writer's choice of an item in any of its sub-menus ends the pop-up.
void RecordChoices(QMenu& top, const QMenu& menu, int32_t& chosen) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // An item that opens a sub-menu is not connected itself; only the items inside it can be
        // chosen.
        if (const QMenu* sub = action->menu()) {
            RecordChoices(top, *sub, chosen);
            continue;
        }
        // Both references are to locals of PopupItems, which stay alive through the exec in which
        // the actions fire.
        QObject::connect(action, &QAction::triggered, &top, [&top, &chosen, action] {
            chosen = action->data().toInt();
            top.close();
        });
    }
}

} // namespace

void QKContextMenuImp::BuildMenu(QMenu& menu, const QSContextMenuItems& items) {
    for (const auto& entry : items) {
        if (!entry)
            continue;
        const QSContextMenuItem& item = *entry;
        if (IsSeparator(item)) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(item.mTitle));
        if (!item.mValue.empty())
            action->setIcon(ImageOf(item));
        action->setCheckable(item.mChecked);
        action->setChecked(item.mChecked);
        action->setEnabled(item.mEnabled);
        action->setData(item.mCommandId);
        if (!item.mSubItems.empty()) {
            // The parent menu owns the sub-menu, because setMenu takes no ownership. The recursive
            // call also cleans up the sub-menu's own separators.
            auto* sub = new QMenu(&menu);
            BuildMenu(*sub, item.mSubItems);
            action->setMenu(sub);
        }
    }
    CleanUpSeparators(menu);
}

QSContextMenuItem QKContextMenuImp::FindItem(const QSContextMenuItems& items, int32_t command) {
    if (const QSContextMenuItem* carrier = FindCarrier(items, command))
        return *carrier;
    QSContextMenuItem fallback;
    fallback.mCommandId = command;
    fallback.mEnabled = true;
    return fallback;
}

int32_t QKContextMenuImp::PopupMenu(int32_t, const QSGenericPoint<int>&) {
    return 0;
}

QSContextMenuItem QKContextMenuImp::PopupItems(int32_t, const QSGenericPoint<int>& point,
                                               const QSContextMenuItems& items, bool flag) {
    return PopupItems(point, items, flag);
}

QSContextMenuItem QKContextMenuImp::PopupItems(const QSGenericPoint<int>& point,
                                               const QSContextMenuItems& items, bool) {
    QMenu menu;
    BuildMenu(menu, items);
    int32_t chosen = 0;
    if (!menu.isEmpty()) {
        RecordChoices(menu, menu, chosen);
        menu.exec(QPoint(point.x, point.y));
    }
    // A dismissed menu leaves 0 here, which can find a separator that carries command 0.
    return FindItem(items, chosen);
}

std::vector<QSContextMenuItem> QKContextMenuImp::GetMenuItems(int32_t, bool) {
    return {};
}
