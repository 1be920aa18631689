// Conversions between the core's integer geometry and Qt's, for the views.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

#include <QPoint>
#include <QRect>

namespace QKViewGeometry {

inline QSGenericRect<int> FromQRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
inline QRect ToQRect(const QSGenericRect<int>& rect) {
    return QRect(rect.x, rect.y, rect.width, rect.height);
}
inline QSGenericPoint<int> FromQPoint(const QPoint& point) { return {point.x(), point.y()}; }
inline QPoint ToQPoint(const QSGenericPoint<int>& point) { return QPoint(point.x, point.y); }

} // namespace QKViewGeometry
