/*
 * Holds the table of kind names and builds plain menu items from parallel lists of titles and
 * checked flags.
 */
#include "core/commands/QSContextMenuItem.h"

const char* const kQSContextMenuItemKinds[8] = {"seperator", "color",   "spelling", "",
                                                "thesaurus", "command", "popup",    "end_popup"};

QSContextMenuItems BuildMenuItems(const std::vector<std::string>& titles,
                                  const std::vector<bool>& checked) {
    // A flag list of any other length, such as the default empty one, is ignored whole, so
    // checked[i] below stays in range.
    const bool useFlags = checked.size() == titles.size();
    QSContextMenuItems items;
    items.reserve(titles.size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        auto item = std::make_shared<QSContextMenuItem>();
        item->mTitle = titles[i];
        // Ids count down from -2, so the third title (i = 2) gets -4 and none gets the invalid 0.
        item->mCommandId = -2 - static_cast<int32_t>(i);
        item->mEnabled = true;
        item->mChecked = useFlags && checked[i];
        items.push_back(std::move(item));
    }
    return items;
}
