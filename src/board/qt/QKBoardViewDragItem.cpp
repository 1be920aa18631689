/*
 * Paints a given picture translucently over whatever lies beneath the widget.
 */
#include "board/qt/QKBoardViewDragItem.h"

#include <QPainter>

QKBoardViewDragItem::QKBoardViewDragItem(const QPixmap& image, QWidget* parent)
    : QWidget(parent), mImage(image) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void QKBoardViewDragItem::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(kOpacity);
    // The picture is scaled to the widget, whose size already includes the board's zoom.
    painter.drawPixmap(rect(), mImage);
}
