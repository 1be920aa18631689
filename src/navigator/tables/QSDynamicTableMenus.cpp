// The row menu and the header menu of a navigator table.
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSContextMenu.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/tables/QSCharactersDynamicTableDelegate.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableDelegate.h"
#include "navigator/tables/QSTableContextMenu.h"

void QSDynamicTable::ShowContextMenu(int row, int column, const QSGenericPoint<int>& where) {
    if (!mDelegate)
        return;
    // The delegate takes column before row, the reverse of this method's own parameters; both are
    // ints, so a swap would compile unnoticed.
    const QSContextMenuItems items = mDelegate->GetContextMenuItems(column, row, *this);
    if (items.empty())
        return;
    QSContextMenu menu;
    const QSContextMenuItem chosen = menu.PopupItems(items, where, false);
    if (chosen.IsValid())
        mDelegate->HandleContextCommand(chosen.mCommandId, *this, column, row);
}

// The characters table builds its own; every other table lists its menu columns with their
// check marks, a "-" being a separator. The default sort column is disabled, so it is never
// hidden from here.
QSContextMenuItems QSDynamicTable::BuildHeaderMenu(int column) {
    if (!mDelegate)
        return {};
    const std::string fixed = mDelegate->GetDefaultSortColumn();
    // This branch returns before the separator handling below, so the characters delegate must
    // mark its own separators. Only the disabling of the default sort column is shared.
    if (auto* characters = dynamic_cast<QSCharactersDynamicTableDelegate*>(mDelegate.get())) {
        QSContextMenuItems items = characters->BuildTraitHeaderMenu(column, *this);
        for (const auto& item : items) {
            if (item->mTitle == fixed)
                item->mEnabled = false;
        }
        return items;
    }
    // The two lists run in parallel: shown[i] is the check mark of titles[i], so both must grow
    // together.
    std::vector<std::string> titles;
    std::vector<bool> shown;
    for (const QSTableTypes::ColumnDesc& column : GetMenuColumns()) {
        titles.push_back(column.mName);
        shown.push_back(HasColumn(column.mName));
    }
    QSContextMenuItems items = BuildMenuItems(titles, shown);
    for (const auto& item : items) {
        if (item->mTitle == "-") {
            item->mKind = QSTableContextMenu::kSeparatorKind;
            item->mEnabled = false;
        }
        if (item->mTitle == fixed)
            item->mEnabled = false;
    }
    return items;
}

void QSDynamicTable::ShowHeaderMenu(const QSGenericPoint<int>& where, int column) {
    const QSContextMenuItems items = BuildHeaderMenu(column);
    if (items.empty())
        return;
    QSContextMenu menu;
    const QSContextMenuItem chosen = menu.PopupItems(items, where, false);
    // An entry that merely opens a submenu is not a choice in itself and is dropped here;
    // HeaderMenuChosen repeats the other two tests.
    if (!chosen.mTitle.empty() && chosen.mKind != QSTableContextMenu::kSeparatorKind &&
        chosen.mSubItems.empty())
        HeaderMenuChosen(chosen, column);
}

// Works as a toggle on the title: one the table does not show is added, one it shows is removed.
// Picker entries such as "Show Character..." are not column titles, so they take the adding branch
// and the delegate decides which column results.
void QSDynamicTable::HeaderMenuChosen(const QSContextMenuItem& item, int column) {
    if (item.mTitle.empty() || item.mKind == QSTableContextMenu::kSeparatorKind || !mDelegate)
        return;
    if (!HasColumn(item.mTitle)) {
        // Read before the column is added and the rows are rebuilt, so it is the row selected when
        // the menu was used, whatever the rebuild does to the selection.
        const int selected = GetSelectedRow();
        bool startEditing = false;
        const QSTableTypes::ColumnDesc made =
            item.mKind == QSTableContextMenu::kCommandKind || !item.mSubItems.empty()
                ? mDelegate->MakeColumnFromCommand(item, *this, column, startEditing)
                : mDelegate->MakeColumn(item.mTitle, startEditing);
        // The delegate answers kNoColumnName when there is nothing to add, for instance after a
        // cancelled character pick; the table then keeps its columns.
        if (made.mName != QSTableTypes::kNoColumnName) {
            AddColumn(made);
            RebuildRows();
            ScrollToLastColumn();
            QSNotificationCenter::The().PostNotification(kColumnAdded, item.mTitle, this);
            // The new column is the last one: if nine were shown, the count is now ten and its
            // index 9.
            if (startEditing)
                SelectCell(selected, GetColumnCount() - 1);
        }
    } else {
        // The delegate drops the title from its own lists first, and SaveColumns follows
        // RemoveColumn so that the column is not stored as still shown.
        mDelegate->ColumnRemoved(item.mTitle);
        RemoveColumn(item.mTitle);
        SaveColumns();
        if (mName == kCharacters)
            TrackAnalyticsEvent(QSUsageEvents::kEventShowHideTrait,
                                QSUsageEvents::kCategoryCharacterTraits, "");
    }
    SaveLayout();
}
