// The undo actions of the script notes and the values their recordings hand over. The notes
// area installs the makers of these actions into the script's undo makers at start-up; without
// them the script text's own undo answers.
#pragma once

#include <array>
#include <cstdint>

namespace QSScriptNoteUndoCodes {
// Actions.
inline constexpr std::int32_t kBody = 1021;
inline constexpr std::int32_t kTitle = 1022;
inline constexpr std::int32_t kColor = 1023;
inline constexpr std::int32_t kType = 1024;
inline constexpr std::int32_t kDelete = 1025;
inline constexpr std::int32_t kInsert = 1027;
inline constexpr std::int32_t kAnchor = 1032;
inline constexpr std::array<std::int32_t, 7> kActions = {kBody,   kTitle,  kColor, kType,
                                                         kDelete, kInsert, kAnchor};
// Values handed to the object being recorded.
inline constexpr std::int32_t kDeleteNoteId = 1026;
inline constexpr std::int32_t kInsertNoteId = 1028;
inline constexpr std::int32_t kInsertAnchorStart = 1029;
inline constexpr std::int32_t kAnchorNoteId = 1033;

inline constexpr bool IsNoteAction(std::int32_t action) {
    for (const std::int32_t each : kActions)
        if (each == action)
            return true;
    return false;
}
} // namespace QSScriptNoteUndoCodes
