// Turns a delegate's descriptors of a header menu into menu items: column items carry their
// check mark and command ids counting down from the largest 32-bit value (submenus included),
// command items keep the delegate's ids, and a submenu without items is disabled.
#pragma once

#include "core/commands/QSContextMenu.h"
#include "navigator/tables/QSTableTypes.h"

#include <cstdint>
#include <limits>
#include <vector>

class QSDynamicTable;

class QSTableContextMenu : public QSContextMenu {
public:
    static constexpr int32_t kFirstColumnId = std::numeric_limits<int32_t>::max();
    static constexpr const char* kSeparatorKind = "seperator";
    static constexpr const char* kCommandKind = "command";

    // Without a table no items are built.
    explicit QSTableContextMenu(QSDynamicTable* table) : mTable(table) {}

    QSContextMenuItems BuildItems(const std::vector<QSTableTypes::MenuItemDesc>& descriptors);

private:
    QSDynamicTable* mTable;
    int32_t mNextColumnId = kFirstColumnId;
};
