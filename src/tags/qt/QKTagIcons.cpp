/*
 * Paints the tag tables' icons at run time. Each function passes Draw a callback, which paints on
 * a transparent 14 by 14 pixmap with a shared grey pen.
 */
#include "tags/qt/QKTagIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

constexpr int kSize = 14;

QIcon Draw(const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(80, 80, 80), 1.6));
    // Pen and smoothing are set beforehand, so callbacks supply shapes only, in pixels from the
    // top left.
    paint(painter);
    return QIcon(pixmap);
}

} // namespace

namespace QKTagIcons {

QIcon LinkIcon() {
    return Draw([](QPainter& painter) {
        // The rings span 1.5 to 7.5 and 6.5 to 12.5, overlapping by one pixel to look joined.
        painter.drawRoundedRect(QRectF(1.5, 4.5, 6, 5), 2.5, 2.5);
        painter.drawRoundedRect(QRectF(6.5, 4.5, 6, 5), 2.5, 2.5);
    });
}

QIcon ImportIcon() {
    return Draw([](QPainter& painter) {
        painter.drawLine(QPointF(7, 1.5), QPointF(7, 9));
        painter.drawLine(QPointF(4, 6), QPointF(7, 9));
        painter.drawLine(QPointF(10, 6), QPointF(7, 9));
        painter.drawLine(QPointF(2, 12.5), QPointF(12, 12.5));
    });
}

QIcon DropIcon() {
    return Draw([](QPainter& painter) {
        QPainterPath triangle;
        triangle.moveTo(3, 5);
        triangle.lineTo(11, 5);
        triangle.lineTo(7, 10);
        triangle.closeSubpath();
        // fillPath ignores the pen, so the grey is given again.
        painter.fillPath(triangle, QColor(80, 80, 80));
    });
}

} // namespace QKTagIcons
