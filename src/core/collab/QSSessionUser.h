// A writer of a collaboration session as the controller knows them.
#pragma once

#include "core/prefs/QSColor.h"

#include <optional>
#include <string>

struct QSSessionUser {
    std::string name;
    // Empty until the writer has picked one.
    std::optional<QSColor> color;
};
