#include "text/qt/QKColorPill.h"

#include "text/qt/QKStyleBridge.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr qreal kInset = 1;
constexpr qreal kRadius = 5;
// The outline's share of the fill's components.
constexpr qreal kOutlineShade = 0.9;
// Drawn at twice the points, so that the pill stays sharp on a high-density screen.
constexpr qreal kPixelRatio = 2;

QPixmap DrawPill(const QSColor& color) {
    QPixmap pill(static_cast<int>(QKColorPill::kSize * kPixelRatio),
                 static_cast<int>(QKColorPill::kSize * kPixelRatio));
    pill.setDevicePixelRatio(kPixelRatio);
    pill.fill(Qt::transparent);
    if (color == QSColor::kNone)
        return pill;
    const QColor fill = QKToQColor(color);
    const QColor outline = QColor::fromRgbF(static_cast<float>(fill.redF() * kOutlineShade),
                                            static_cast<float>(fill.greenF() * kOutlineShade),
                                            static_cast<float>(fill.blueF() * kOutlineShade));
    QPainter painter(&pill);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, QKColorPill::kSize, QKColorPill::kSize)
                            .adjusted(kInset, kInset, -kInset, -kInset),
                        kRadius, kRadius);
    painter.fillPath(path, fill);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(path);
    return pill;
}
} // namespace

QPixmap QKColorPill::PillWithColor(const QSColor& color) {
    // A plain static: the pills live for the run of the program, and only the main thread
    // draws menus.
    static QHash<QString, QPixmap> pills;
    const QString key = QString::fromStdString(color.ToHexString());
    const auto found = pills.constFind(key);
    if (found != pills.constEnd())
        return *found;
    return *pills.insert(key, DrawPill(color));
}
