#include "views/qt/utils/QKResizeCursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace QKCoreUtils {

namespace {

constexpr int kSize = 16;

// An arrow from the centre toward the corner the direction names, drawn for north-east and
// turned half a circle for south-west; black with a white edge, so that it shows on any page.
QCursor DrawArrowCursor(bool towardNorthEast) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!towardNorthEast) {
        painter.translate(kSize, kSize);
        painter.rotate(180);
    }
    QPainterPath arrow;
    arrow.moveTo(2, 14);
    arrow.lineTo(12, 4);
    QPainterPath head;
    head.moveTo(14, 2);
    head.lineTo(14, 9);
    head.lineTo(7, 2);
    head.closeSubpath();
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawPath(head);
    painter.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(arrow);
    painter.fillPath(head, Qt::black);
    painter.end();
    return QCursor(pixmap, kSize / 2, kSize / 2);
}

} // namespace

// Kept for the life of the process and never destroyed: a pixmap must not outlive the
// application that made it.
const QCursor& NorthEastCursor() {
    static const QCursor* const cursor = new QCursor(DrawArrowCursor(true));
    return *cursor;
}

const QCursor& SouthWestCursor() {
    static const QCursor* const cursor = new QCursor(DrawArrowCursor(false));
    return *cursor;
}

} // namespace QKCoreUtils
