/*
 * Paints a cell's optional image and then its selection frame, and clears the state a recycled
 * cell would carry over. The setters for selection, hovering and image store the value and ask for
 * a repaint; paintEvent reads the fields later, when Qt delivers the paint.
 */
#include "outline/qt/VZCollectionViewCell.h"

#include <QPainter>

VZCollectionViewCell::VZCollectionViewCell(const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent), mCellIdentifier(reuseIdentifier) {}

void VZCollectionViewCell::prepareForReuse() {
    // Goes through the virtual setters, so a subclass that overrides them sees the reset too. The
    // index, selection colour and thickness are left as they were.
    setSelected(false);
    mDrawSelection = true;
    setHovering(false);
    setImage(QImage());
}

void VZCollectionViewCell::setSelected(bool selected) {
    mSelected = selected;
    update();
}

void VZCollectionViewCell::setHovering(bool hovering) {
    mHovering = hovering;
    update();
}

void VZCollectionViewCell::setImage(const QImage& image) {
    mImage = image;
    update();
}

QRectF VZCollectionViewCell::contentBounds() const {
    return QRectF(rect());
}

bool VZCollectionViewCell::handledRightMouseDown(QMouseEvent*) {
    return false;
}

void VZCollectionViewCell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!mImage.isNull() && width() > 0 && height() > 0) {
        // Scaled down to fit, never up, and centred.
        QSizeF size = mImage.size();
        // The second test works on the result of the first. A 400 by 300 image in a 200 by 100
        // cell becomes 200 by 150, then about 133 by 100, and is drawn 33 from the left.
        if (size.width() > width())
            size = QSizeF(width(), size.height() * width() / size.width());
        if (size.height() > height())
            size = QSizeF(size.width() * height() / size.height(), height());
        const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2,
                            size.width(), size.height());
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.drawImage(target, mImage);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    drawSelectionFrame(painter);
}

void VZCollectionViewCell::drawSelectionFrame(QPainter& painter) {
    if (!mSelected || !mDrawSelection)
        return;
    QPen pen(mSelectionColor);
    pen.setWidthF(mSelectionThickness);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(contentBounds());
}
