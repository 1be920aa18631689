// One item of a context menu as the core builds it and the platform shows it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The item kinds, in the order of their shared table ("seperator" is the stored spelling).
extern const char* const kQSContextMenuItemKinds[8];

struct QSContextMenuItem {
    // A title of "-" makes a separator; a command id of 0 makes the item invalid.
    bool IsValid() const { return !mTitle.empty() && mCommandId != 0; }

    std::string mTitle;
    int32_t mCommandId = 0;
    bool mEnabled = false;
    bool mChecked = false;
    std::string mKind;
    // The item's image name, or for the kind "color" the swatch colour in hex.
    std::string mValue;
    // Non-empty makes the item a submenu.
    std::vector<std::shared_ptr<QSContextMenuItem>> mSubItems;
};

using QSContextMenuItems = std::vector<std::shared_ptr<QSContextMenuItem>>;

// Item i gets title i and command id -2 - i, enabled; checked from flag i when there is one
// flag per title, else unchecked.
QSContextMenuItems BuildMenuItems(const std::vector<std::string>& titles,
                                  const std::vector<bool>& checked = {});
