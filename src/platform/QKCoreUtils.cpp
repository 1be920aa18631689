/*
 * Stateless helpers that convert field by field between the two geometries and ask Qt for the
 * primary screen anew at each call.
 */
#include "platform/QKCoreUtils.h"

#include <QGuiApplication>
#include <QScreen>

QSGenericRect<int> QKCoreUtils::RectFromQRectF(const QRectF& rect) {
    return QSGenericRect<int>(static_cast<int>(rect.x()), static_cast<int>(rect.y()),
                              static_cast<int>(rect.width()), static_cast<int>(rect.height()));
}

QSGenericPoint<int> QKCoreUtils::PointFromQPointF(const QPointF& point) {
    return QSGenericPoint<int>(static_cast<int>(point.x()), static_cast<int>(point.y()));
}

QRectF QKCoreUtils::QRectFFromRect(const QSGenericRect<int>& rect) {
    return QRectF(rect.x, rect.y, rect.width, rect.height);
}

QPointF QKCoreUtils::QPointFFromPoint(const QSGenericPoint<int>& point) {
    return QPointF(point.x, point.y);
}

// At ratio 2, pixel (300, 200) is point (150, 100).
QPointF QKCoreUtils::PointsFromPixels(double x, double y) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QPointF(x / ratio, y / ratio);
}

QSGenericRect<int> QKCoreUtils::GetMainScreenRect() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Qt gives a null primary screen when it knows of no screen.
    if (screen == nullptr)
        return {};
    const QRect available = screen->availableGeometry();
    return QSGenericRect<int>(available.x(), available.y(), available.width(), available.height());
}
