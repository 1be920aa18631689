// What the navigator's tables are made of: cells (the text area's table cells), the descriptors
// of their columns, and the descriptors of the items of their header menus.
#pragma once

#include "text/tables/QSDynamicTableCell.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace QSTableTypes {

using Cell = QSDynamicTableCell;
using Row = QSDynamicTableRow;

// The name of no column: a descriptor of that name is never shown.
inline constexpr const char* kNoColumnName = "DO NOT ADD THIS COLUMN";

enum ColumnAlignment : int32_t { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2, kJustify = 3 };
// Any other kind shows as text.
enum ColumnKind : int32_t { kTextKind = 0, kImageKind = 1, kColorKind = 3, kChoiceKind = 4 };

struct ColumnDesc {
    ColumnDesc() = default;
    ColumnDesc(std::string name, int32_t alignment, int32_t kind, int32_t width)
        : mName(std::move(name)), mAlignment(alignment), mKind(kind), mWidth(width) {}
    bool operator==(const ColumnDesc&) const = default;

    // Also the column's identifier, header title and sort key.
    std::string mName;
    int32_t mAlignment = kAlignLeft;
    int32_t mKind = kTextKind;
    int32_t mWidth = 0;
};

using Columns = std::vector<ColumnDesc>;

// One entry of a header menu as a delegate lists it.
struct MenuItemDesc {
    enum Type : int32_t { kColumn = 0, kCommand = 1, kSubmenu = 2, kSeparator = 3 };

    std::string mTitle;
    int32_t mType = kColumn;
    // The command id of a command, the submenu id of a submenu.
    int32_t mId = 0;
};

} // namespace QSTableTypes
