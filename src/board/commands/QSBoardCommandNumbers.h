// The command numbers the board menus and the board's command handling share, beyond the edit
// commands of QSCommandNumbers.h.
#pragma once

namespace QSBoardCommands {
inline constexpr int kSnapToGrid = 2855;
// The "Align Selected" submenu, which only its items run.
inline constexpr int kAlignSelected = 2856;
inline constexpr int kAlignToGrid = 2857;
inline constexpr int kSendToScript = 1702;
// What a colour entry's number adds to the colour's own menu number.
inline constexpr int kItemColorBase = 0;
inline constexpr int kConnectionColorBase = 100000;
} // namespace QSBoardCommands
