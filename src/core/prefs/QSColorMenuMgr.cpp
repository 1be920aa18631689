#include "core/prefs/QSColorMenuMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSNamedColor.h"

QSColor QSColorMenuMgr::GetColorOfName(const std::string& title) {
    const QSColor named = QSColor::FromName(title);
    return GetIndexOfColor(named) >= 0 ? named : GetDefaultColor();
}

int QSColorMenuMgr::GetIndexOfColor(const QSColor& color) {
    return QSNamedColor::GetColorIndex(color);
}

QSColor QSColorMenuMgr::GetHighlighterColor() {
    return QSAbstractSingleton<QSHighlighterColor>::The().mColor;
}

void QSColorMenuMgr::SetHighlighterColor(const QSColor& color) {
    QSAbstractSingleton<QSHighlighterColor>::The().mColor = color;
}
