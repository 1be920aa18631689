#include "core/ui/QSColorMenuMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSContextMenu.h"
#include "core/prefs/QSNamedColor.h"

QSColor QSColorMenuMgr::GetColorOfName(const std::string& title) {
    const QSColor named = QSColor::FromName(title);
    return GetIndexOfColor(named) >= 0 ? named : GetDefaultColor();
}

int QSColorMenuMgr::GetIndexOfColor(const QSColor& color) {
    return QSNamedColor::GetColorIndex(color);
}

QSContextMenuItems QSColorMenuMgr::GetColorMenuItems(const QSColor* current,
                                                     std::int32_t idOffset) {
    QSContextMenuItems items;
    const auto add = [&items](std::string title, std::int32_t number, std::string swatch,
                              bool checked) {
        auto item = std::make_shared<QSContextMenuItem>();
        item->mTitle = std::move(title);
        item->mCommandId = number;
        item->mEnabled = true;
        item->mChecked = checked;
        item->mKind = "color";
        item->mValue = std::move(swatch);
        items.push_back(std::move(item));
    };
    bool named = false;
    for (const QSColor& color : QSNamedColor::GetColorList()) {
        const bool checked = current != nullptr && *current == color;
        named = named || checked;
        add(color.GetName(), idOffset + QSNamedColor::GetCommandIdForColor(color),
            color.ToHexString(), checked);
    }
    add("Custom...", idOffset + QSNamedColor::kCustomColorCommandId, QSColor::kNone.ToHexString(),
        current != nullptr && !named);
    return items;
}

QSContextMenuItems QSColorMenuMgr::BuildColorMenuItems(std::int32_t base, const QSColor* current) {
    QSContextMenuItems items = GetColorMenuItems(current, base);
    // It opens the colour picker and shows no swatch.
    QSContextMenuItem& custom = *items.back();
    custom.mKind = "command";
    custom.mValue.clear();
    custom.mChecked = false;
    return items;
}

QSColor QSColorMenuMgr::PopupColorMenu(const QSGenericPoint<int>& location,
                                       const QSColor& current) {
    QSContextMenu menu;
    const QSContextMenuItem chosen =
        menu.PopupItems(GetColorMenuItems(&current, 0), location, false);
    if (chosen.mCommandId == QSNamedColor::kCustomColorCommandId) {
        QSColor picked = QSColor::kBlack;
        return PickCustomColor(current, picked) ? picked : current;
    }
    if (chosen.mCommandId != 0)
        return QSNamedColor::GetColorForCommandId(chosen.mCommandId);
    return current;
}

QSColor QSColorMenuMgr::GetHighlighterColor() {
    return QSAbstractSingleton<QSHighlighterColor>::The().mColor;
}

void QSColorMenuMgr::SetHighlighterColor(const QSColor& color) {
    QSAbstractSingleton<QSHighlighterColor>::The().mColor = color;
}
