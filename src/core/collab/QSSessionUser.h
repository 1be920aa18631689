// A writer of a collaboration session as the controller knows them.
#pragma once

#include "core/prefs/QSColor.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>

// A writer's last known selection in one shared document.
struct QSUserSelection {
    std::int32_t start = std::numeric_limits<std::int32_t>::max();
    std::int32_t end = 0;
    bool set = false;
    bool operator==(const QSUserSelection&) const = default;
};

struct QSSessionUser {
    std::string name;
    // Empty until the writer has picked one.
    std::optional<QSColor> color;
    std::uint64_t sessionID = 0;
    // Holds control of the script.
    bool isEditing = false;
    std::string writerID;
    // By document ID; a document without an entry is the unset selection.
    std::map<std::uint32_t, QSUserSelection> selections;
};
