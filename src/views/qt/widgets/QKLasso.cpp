/*
 * Sizes a rubber band from two points and paints its own plain frame in place of the style's.
 */
#include "views/qt/widgets/QKLasso.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

#include <cmath>

QKLasso::QKLasso(QWidget* parent) : QRubberBand(QRubberBand::Rectangle, parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void QKLasso::DragAt(const QPointF& point) {
    if (!mActive) {
        mActive = true;
        mInitialPoint = point;
        setGeometry(QRect(point.toPoint(), QSize(1, 1)));
    } else {
        // The drag may go up or left: anchor (50, 40) and point (20, 70) give origin (20, 40) and
        // size 30 by 30.
        const QPointF origin(std::min(mInitialPoint.x(), point.x()),
                             std::min(mInitialPoint.y(), point.y()));
        const QSizeF size(std::abs(point.x() - mInitialPoint.x()),
                          std::abs(point.y() - mInitialPoint.y()));
        setGeometry(QRectF(origin, size).toRect());
    }
    raise();
}

void QKLasso::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(QColor(Qt::gray), kBorderWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen straddles the path: inset by half its width, the frame stays inside the box.
    const qreal inset = kBorderWidth / 2.0;
    // A box of 100 by 50 gets a path from 1 to 99 across and 1 to 49 down.
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

bool QKLasso::event(QEvent* event) {
    // The anchor is in the old parent's coordinates, so the next DragAt must set a new one.
    if (event->type() == QEvent::ParentChange)
        mActive = false;
    return QRubberBand::event(event);
}
