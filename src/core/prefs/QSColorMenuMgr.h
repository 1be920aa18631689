// The colour menus of the Format menu and the toolbar: the colour an item's title names, where a
// colour stands in the menu, and the highlighter colour the writer chose last. The highlighter
// colour is one record for the process, held by QSAbstractSingleton<QSHighlighterColor> and
// made on first use; a test installs a fresh one. It also builds the colour entries of context
// menus. Main thread only, like the menus.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/prefs/QSColor.h"

#include <cstdint>

#include <string>

struct QSHighlighterColor {
    QSColor mColor = QSColor::kYellow;
};

class QSColorMenuMgr {
public:
    // The colour an item titled with a colour's name stands for; the default colour ("None")
    // for a title that names none of the menu's colours.
    static QSColor GetColorOfName(const std::string& title);
    // The colour's place among the menu's colours; -1 when the menu has no such colour.
    static int GetIndexOfColor(const QSColor& color);
    static QSColor GetDefaultColor() { return QSColor::kNone; }

    // The named colours, "None" first, each of kind "color" with its swatch in hex, then
    // "Custom..." of kind "command": all enabled, numbered base + the colour's menu number, and
    // a colour checked when it is the current one (null: none is).
    static QSContextMenuItems BuildColorMenuItems(std::int32_t base, const QSColor* current);

    static QSColor GetHighlighterColor();
    static void SetHighlighterColor(const QSColor& color);
};
