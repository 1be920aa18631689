/*
 * Answers questions about the screens from Qt's list, read afresh on each call, so a count or
 * index kept by a caller can go stale when a screen is unplugged. An index that no longer fits
 * gives a zero rectangle.
 */
#include "platform/graphics/QKGraphicsFactory.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace {
// The height the core keeps free for a menu bar at the top of the desktop.
constexpr int kMenuBarHeight = 22;

QSGenericRect<int> FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
} // namespace

int QKGraphicsFactory::GetScreenCount() const {
    return static_cast<int>(QGuiApplication::screens().size());
}

QSGenericRect<int> QKGraphicsFactory::GetScreenBounds(int index, bool) const {
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index < 0 || index >= screens.size() || screens[index] == nullptr)
        return {};
    return FromQRect(screens[index]->availableGeometry());
}

QSGenericRect<int> QKGraphicsFactory::GetDesktopBounds(bool excludeMenuBar) const {
    // Bounds keep this square when there are no screens. Two screens of 1920 by 1080 side by side
    // unite to 3840 by 1080.
    QRect bounds(0, 0, 10, 10);
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen != nullptr)
            bounds = bounds.united(screen->geometry());
    }
    QSGenericRect<int> desktop = FromQRect(bounds);
    if (excludeMenuBar)
        desktop.height -= kMenuBarHeight;
    return desktop;
}
