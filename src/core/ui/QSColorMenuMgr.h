// The colour menus of the Format menu, the toolbar and the context menus: the colour an item's
// title names, where a colour stands in the menu, the items of a colour menu and the pop-up that
// answers the colour chosen, and the highlighter colour the writer chose last. The highlighter
// colour is one record for the process, held by QSAbstractSingleton<QSHighlighterColor> and
// made on first use (Pink); a test installs a fresh one. Main thread only, like the menus.
#pragma once

#include "core/commands/QSContextMenuItem.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <memory>
#include <string>

struct QSHighlighterColor {
    QSColor mColor = QSColor::kPink;
};

class QSColorMenuMgr {
public:
    virtual ~QSColorMenuMgr() = default;

    // The colour an item titled with a colour's name stands for; the default colour ("None")
    // for a title that names none of the menu's colours.
    static QSColor GetColorOfName(const std::string& title);
    // The colour's place among the menu's colours; -1 when the menu has no such colour.
    static int GetIndexOfColor(const QSColor& color);
    static QSColor GetDefaultColor() { return QSColor::kNone; }

    // The named colours, "None" first, then "Custom...": each of kind "color" with its swatch
    // in hex ("Custom..." the swatch of "None"), enabled, numbered by its command id plus the
    // offset. A colour is checked when it is the current one, "Custom..." when the current one
    // is none of the named colours; nothing is checked without a current colour.
    static QSContextMenuItems GetColorMenuItems(const QSColor* current, std::int32_t idOffset);
    // The same items for menus that show "Custom..." as a command: kind "command", no swatch,
    // never checked.
    static QSContextMenuItems BuildColorMenuItems(std::int32_t base, const QSColor* current);

    static QSColor GetHighlighterColor();
    static void SetHighlighterColor(const QSColor& color);

    // Pops the colour menu up at the point and answers the colour chosen: a named colour, the
    // custom colour picked, or the current colour when the menu or the panel was dismissed.
    QSColor PopupColorMenu(const QSGenericPoint<int>& location, const QSColor& current);

    // Offers the colour panel preset to the current colour; true with the colour accepted.
    virtual bool PickCustomColor(const QSColor& current, QSColor& result) = 0;
    // An enabled item of the title and command id, checked or not.
    virtual std::shared_ptr<QSContextMenuItem> CreateMenuItem(const std::string& title,
                                                              std::int32_t commandId,
                                                              bool checked) = 0;
};

// Makes the colour menu managers; the platform installs its own in
// QSAbstractSingleton<QSColorMenuMgrFactory> at start-up.
class QSColorMenuMgrFactory {
public:
    virtual ~QSColorMenuMgrFactory() = default;
    [[nodiscard]] virtual std::unique_ptr<QSColorMenuMgr> Create() = 0;
};
