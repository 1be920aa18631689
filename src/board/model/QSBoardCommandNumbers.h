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
// The Ruru Rired's context menu.
inline constexpr int kNewBeat = 2800;
inline constexpr int kNewBeatFromImage = 5013;
inline constexpr int kRemoveOutlineGoal = 2850;
inline constexpr int kPasteAtClick = 2851;
inline constexpr int kCascade = 2859;
inline constexpr int kMakeColumn = 2861;
inline constexpr int kMakeRow = 2863;
// The Board menu's forms of the same.
inline constexpr int kCascadeFromMenu = 2858;
inline constexpr int kMakeColumnFromMenu = 2860;
inline constexpr int kMakeRowFromMenu = 2862;
// The parents of the "Connect" and "Connection Color" submenus, which only their items run.
inline constexpr int kSubmenu = -1;
inline constexpr int kDisconnect = 50100;
inline constexpr int kConnect = 50110;
inline constexpr int kConnectArrow = 50111;
inline constexpr int kConnectReverseArrow = 50112;
inline constexpr int kConnectBothArrows = 50113;
} // namespace QSBoardCommands
