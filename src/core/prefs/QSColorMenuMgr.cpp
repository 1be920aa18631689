/*
 * Links menu titles, colours and menu positions by combining QSColor's names with QSNamedColor's
 * list, and keeps the highlighter colour in one shared record that its getter and setter reach
 * through the singleton holder.
 */
#include "core/prefs/QSColorMenuMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSNamedColor.h"

// FromName also reads hexadecimal text, so such a title works too if its colour is in the menu;
// any other colour gives way to the default.
QSColor QSColorMenuMgr::GetColorOfName(const std::string& title) {
    const QSColor named = QSColor::FromName(title);
    return GetIndexOfColor(named) >= 0 ? named : GetDefaultColor();
}

int QSColorMenuMgr::GetIndexOfColor(const QSColor& color) {
    return QSNamedColor::GetColorIndex(color);
}

QSContextMenuItems QSColorMenuMgr::BuildColorMenuItems(std::int32_t base, const QSColor* current) {
    QSContextMenuItems items;
    const auto add = [&items](std::string title, std::int32_t number, std::string kind,
                              std::string swatch, bool checked) {
        auto item = std::make_shared<QSContextMenuItem>();
        item->mTitle = std::move(title);
        item->mCommandId = number;
        item->mEnabled = true;
        item->mChecked = checked;
        item->mKind = std::move(kind);
        item->mValue = std::move(swatch);
        items.push_back(std::move(item));
    };
    // The check mark compares opacity as well as components, so a current colour with another
    // opacity than the list's leaves that entry unchecked.
    for (const QSColor& color : QSNamedColor::GetColorList())
        add(color.GetName(), base + QSNamedColor::GetCommandIdForColor(color), "color",
            color.ToHexString(), current != nullptr && *current == color);
    // It opens the colour picker and shows no swatch.
    add("Custom...", base + QSNamedColor::kCustomColorCommandId, "command", std::string(), false);
    return items;
}

QSColor QSColorMenuMgr::GetHighlighterColor() {
    return QSAbstractSingleton<QSHighlighterColor>::The().mColor;
}

void QSColorMenuMgr::SetHighlighterColor(const QSColor& color) {
    QSAbstractSingleton<QSHighlighterColor>::The().mColor = color;
}
