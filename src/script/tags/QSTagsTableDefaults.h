// The navigator's tags table as a script starts with it, and the identifier its settings are
// kept under in the script.
#pragma once

#include "script/document/QSTableColumnSetting.h"

#include <vector>

namespace QSTagsTableDefaults {
inline constexpr const char* kTable = "NavDynTags";
inline constexpr const char* kSortColumn = "Order";
inline constexpr const char* kCategoryColumnType = "CategoryColumnType";

// "Page", "Scene #", "Intro", "Location", "Time", "Length", the categories "Synopsis" and
// "Cast Members", "Tags" and "Order", at their default widths.
inline std::vector<QSTableColumnSetting> GetDefaultColumns() {
    return {
        {"Page", 50, ""},
        {"Scene #", 64, ""},
        {"Intro", 50, ""},
        {"Location", 260, ""},
        {"Time", 90, ""},
        {"Length", 60, ""},
        {"Synopsis", 360, kCategoryColumnType},
        {"Cast Members", 360, kCategoryColumnType},
        {"Tags", 360, ""},
        {"Order", 52, ""},
    };
}
} // namespace QSTagsTableDefaults
