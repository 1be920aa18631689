/*
 * Turns each descriptor into one menu item according to its type. A submenu is filled depth first:
 * the table's delegate lists its entries and the same method runs on them before the submenu
 * itself is finished.
 */
#include "navigator/tables/QSTableContextMenu.h"

#include "navigator/tables/QSDynamicTable.h"
#include "navigator/tables/QSDynamicTableDelegate.h"

QSContextMenuItems
QSTableContextMenu::BuildItems(const std::vector<QSTableTypes::MenuItemDesc>& descriptors) {
    QSContextMenuItems items;
    if (mTable == nullptr)
        return items;
    for (const QSTableTypes::MenuItemDesc& descriptor : descriptors) {
        auto item = std::make_shared<QSContextMenuItem>();
        item->mTitle = descriptor.mTitle;
        switch (descriptor.mType) {
        case QSTableTypes::MenuItemDesc::kCommand:
            item->mCommandId = descriptor.mId;
            item->mEnabled = true;
            item->mKind = kCommandKind;
            break;
        case QSTableTypes::MenuItemDesc::kSubmenu:
            // Without a delegate the submenu keeps no items and comes out disabled.
            if (const auto delegate = mTable->GetDelegate())
                item->mSubItems = BuildItems(delegate->GetSubmenu(descriptor.mId, *mTable));
            item->mCommandId = descriptor.mId;
            item->mEnabled = !item->mSubItems.empty();
            break;
        case QSTableTypes::MenuItemDesc::kSeparator:
            item->mTitle = "-";
            item->mKind = kSeparatorKind;
            break;
        default:
            // The counter lives in the object, so nested submenus and later calls carry on from
            // it: 2147483647, then 2147483646. An unknown type lands here too.
            item->mCommandId = mNextColumnId--;
            item->mEnabled = true;
            item->mChecked = mTable->HasColumn(descriptor.mTitle);
            break;
        }
        items.push_back(std::move(item));
    }
    return items;
}
