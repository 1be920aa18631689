// The 29 categories every script starts with, under fixed IDs so that tags copied between
// scripts land in the matching category.
#pragma once

#include "script/tags/QSTagCategory.h"

#include <vector>

namespace QSDefaultTagCategories {
// The name the cast category is found by.
inline constexpr const char* kCastMembersName = "Cast Members";

// In table order; each with bold and its text colour valid and sort order 0 ("next").
const std::vector<QSTagCategory>& Get();
} // namespace QSDefaultTagCategories
