// Conversions between the core's integer geometry and Qt's, and the screen questions of the
// core's utilities.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

#include <QPointF>
#include <QRectF>

namespace QKCoreUtils {
// Each value truncated toward zero.
QSGenericRect<int> RectFromQRectF(const QRectF& rect);
QSGenericPoint<int> PointFromQPointF(const QPointF& point);
QRectF QRectFFromRect(const QSGenericRect<int>& rect);
QPointF QPointFFromPoint(const QSGenericPoint<int>& point);

// Device pixels as the device-independent points the core draws in: divided by the primary
// screen's pixel ratio, 1 without a screen.
QPointF PointsFromPixels(double x, double y);
// The part of the primary screen that windows may use (panels and menu bars left out); the
// zero rectangle without a screen.
QSGenericRect<int> GetMainScreenRect();
} // namespace QKCoreUtils
