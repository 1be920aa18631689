// The undo actions the script text's typing commands record their steps as.
#pragma once

#include <cstdint>

namespace QSTypingUndoActions {
// An element changed by a shortcut, by Return or by scene-heading detection.
inline constexpr int32_t kElementChange = 1010;
// A transition detected, or an omitted scene given back.
inline constexpr int32_t kTransition = 16;
inline constexpr int32_t kUnomit = 16;
inline constexpr int32_t kMacro = 1009;
// A soft line break typed with Shift and Return.
inline constexpr int32_t kLineBreak = 1;
inline constexpr int32_t kDeletion = 11;
// The element a join by a delete key leaves on the joined paragraph.
inline constexpr int32_t kElementRepair = 0;
} // namespace QSTypingUndoActions
