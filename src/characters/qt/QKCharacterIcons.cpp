/*
 * Draws two small icons onto transparent pixmaps with an antialiased QPainter, so no image files
 * are needed. Both functions start from Blank, and ColorPill turns the application's colour into a
 * Qt one through ToQColor.
 */
#include "characters/qt/QKCharacterIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace QKCharacterIcons {

namespace {

constexpr int kIconSize = 16;
constexpr int kPillWidth = 28;
constexpr int kPillHeight = 14;

QPixmap Blank(int width, int height) {
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QColor ToQColor(const QSColor& color) {
    // The channels go in as 16-bit values, 0 to 65535; alpha is not passed, so the colour is
    // opaque.
    return QColor::fromRgba64(static_cast<quint16>(color.GetRed()),
                              static_cast<quint16>(color.GetGreen()),
                              static_cast<quint16>(color.GetBlue()));
}

} // namespace

QIcon SpeakingIcon(bool speaking) {
    QPixmap pixmap = Blank(kIconSize, kIconSize);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(1.5, 1.5, 13, 10));
    QPainterPath tail;
    tail.moveTo(4, 9.5);
    tail.lineTo(3, 14.5);
    tail.lineTo(8, 10.5);
    // One united outline: drawn apart, the two shapes would show a line where the tail joins the
    // bubble.
    bubble = bubble.united(tail);
    painter.setPen(QPen(QColor(60, 60, 60), 1.2));
    painter.setBrush(speaking ? QBrush(QColor(60, 60, 60)) : QBrush(Qt::white));
    painter.drawPath(bubble);
    return QIcon(pixmap);
}

QIcon ColorPill(const QSColor& color) {
    QPixmap pixmap = Blank(kPillWidth, kPillHeight);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(ToQColor(color));
    // The half-pixel inset centres the 1-wide pen inside the pixmap: 0.5 to 27.5 across 28 pixels,
    // so no edge is cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kPillWidth - 1, kPillHeight - 1), 6, 6);
    return QIcon(pixmap);
}

} // namespace QKCharacterIcons
