// Draws the program's twelve stock images (script-note flags, the alternates controls, locked
// pages, beats and the connection arrow) into the folder given, as the PNG files the image
// factory loads by name. Run it again after changing a drawing and commit the files it writes:
//   qs_draw_stock_images resources/Images
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

using Drawing = std::function<void(QPainter&, const QRectF&)>;

// Hands the drawing callback a square whose units are pixels, from 0 to side, then saves the
// result under the folder, replacing a file of the same name. The folder must already exist, since
// saving creates none. A failed save is reported on stderr and returned as false, leaving the
// caller to go on.
bool Write(const QString& folder, const char* name, int side, const Drawing& draw) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so without this fill the area around a shape would
    // be noise instead of transparent.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, QRectF(0, 0, side, side));
    // Ends painting before the image is read for saving, so that all drawing has reached it.
    painter.end();
    const QString path = folder + "/" + name;
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Every measure is a fraction of the width: at 16 pixels the pole stands at x = 4, running from y
// = 1.6 to 14.4. The cloth is filled after the pole and starts at its centre line, so it covers
// the pole's right half where they meet.
void Flag(QPainter& painter, const QRectF& box, const QColor& color) {
    const double s = box.width();
    painter.setPen(QPen(color.darker(160), s / 12));
    painter.drawLine(QPointF(s * 0.25, s * 0.1), QPointF(s * 0.25, s * 0.9));
    QPainterPath cloth;
    cloth.moveTo(s * 0.25, s * 0.12);
    cloth.lineTo(s * 0.85, s * 0.3);
    cloth.lineTo(s * 0.25, s * 0.5);
    cloth.closeSubpath();
    painter.fillPath(cloth, color);
}

void Plus(QPainter& painter, const QRectF& box, const QColor& ring) {
    const double s = box.width();
    painter.setPen(QPen(ring, s / 10));
    // The pen straddles the outline, hence the inset: at 16 pixels the ring's path is 1.6 in and
    // the pen reaches 0.8 further out, so nothing is clipped.
    painter.drawEllipse(box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1));
    painter.drawLine(QPointF(s * 0.5, s * 0.28), QPointF(s * 0.5, s * 0.72));
    painter.drawLine(QPointF(s * 0.28, s * 0.5), QPointF(s * 0.72, s * 0.5));
}

void Letter(QPainter& painter, const QRectF& box, const QString& letter, const QColor& color) {
    painter.setBrush(color);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), box.width() / 5, box.width() / 5);
    QFont font = painter.font();
    font.setBold(true);
    // Pixel size, unlike point size, doesn't vary with the screen's resolution; a 16-pixel box
    // gives 11.2, cut to 11.
    font.setPixelSize(static_cast<int>(box.height() * 0.7));
    painter.setFont(font);
    // The pen was switched off for the tile, and text is drawn with the pen, so the letter needs
    // one again.
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, letter);
}

void Chevron(QPainter& painter, const QRectF& box, bool right) {
    const double s = box.width();
    painter.setPen(QPen(QColor(80, 80, 80), s / 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The open ends sit at near and the tip at far: pointing right at 16 pixels, the ends are at x
    // = 5.6 and the tip at 10.4. Swapping the two mirrors the shape.
    const double near = right ? 0.35 : 0.65;
    const double far = right ? 0.65 : 0.35;
    painter.drawPolyline(QPolygonF({QPointF(s * near, s * 0.2), QPointF(s * far, s * 0.5),
                                    QPointF(s * near, s * 0.8)}));
}

} // namespace

int main(int argc, char** argv) {
    // Must exist before any text is drawn, because fonts depend on it. It also removes the options
    // Qt recognises from argc and argv, so the count below sees only what is left.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QColor grey(150, 150, 150);
    const QColor blue(60, 120, 220);
    // The &= below doesn't short-circuit, so after one failure the remaining images are still
    // written, while the result stays false.
    bool written = true;
    written &= Write(folder, "ScriptNote_flags_None.png", 16,
                     [&](QPainter& p, const QRectF& b) { Flag(p, b, grey); });
    written &= Write(folder, "ScriptNote_flags_None_Rollover.png", 16,
                     [&](QPainter& p, const QRectF& b) { Flag(p, b, grey.darker(140)); });
    written &= Write(folder, "AddAlt.png", 16,
                     [&](QPainter& p, const QRectF& b) { Plus(p, b, grey); });
    written &= Write(folder, "Rollover_AddAlt.png", 16,
                     [&](QPainter& p, const QRectF& b) { Plus(p, b, blue); });
    written &= Write(folder, "Alt_DialogueIndicator.png", 16,
                     [&](QPainter& p, const QRectF& b) { Letter(p, b, "D", blue); });
    written &= Write(folder, "Alt_SceneIndicator.png", 16,
                     [&](QPainter& p, const QRectF& b) { Letter(p, b, "S", QColor(70, 160, 90)); });
    written &= Write(folder, "Alt_Delete.png", 16, [&](QPainter& p, const QRectF& b) {
        const double s = b.width();
        p.setPen(QPen(QColor(200, 60, 60), s / 8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(s * 0.25, s * 0.25), QPointF(s * 0.75, s * 0.75));
        p.drawLine(QPointF(s * 0.75, s * 0.25), QPointF(s * 0.25, s * 0.75));
    });
    written &= Write(folder, "Alt_Next.png", 16,
                     [](QPainter& p, const QRectF& b) { Chevron(p, b, true); });
    written &= Write(folder, "Alt_Previous.png", 16,
                     [](QPainter& p, const QRectF& b) { Chevron(p, b, false); });
    written &= Write(folder, "Locked_Pages.png", 16, [](QPainter& p, const QRectF& b) {
        const double s = b.width();
        p.setPen(QPen(QColor(90, 90, 90), s / 10));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this draws the upper half of the ellipse.
        p.drawArc(QRectF(s * 0.3, s * 0.1, s * 0.4, s * 0.5), 0, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawRoundedRect(QRectF(s * 0.2, s * 0.42, s * 0.6, s * 0.48), s / 10, s / 10);
    });
    written &= Write(folder, "beat.png", 16, [](QPainter& p, const QRectF& b) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 150, 50));
        p.drawEllipse(b.adjusted(3, 3, -3, -3));
    });
    // The board's links paint their colour through this one as a mask: an arrowhead that fills
    // its square, pointing up.
    written &= Write(folder, "ConnectionArrow@2x.png", 32, [](QPainter& p, const QRectF& b) {
        QPainterPath head;
        head.moveTo(b.center().x(), b.top());
        // QRectF's right and bottom are the true edges, 32 here, so the base spans the full width.
        head.lineTo(b.right(), b.bottom());
        head.lineTo(b.left(), b.bottom());
        head.closeSubpath();
        p.fillPath(head, Qt::black);
    });
    return written ? 0 : 1;
}
