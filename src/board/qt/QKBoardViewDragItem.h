// The floating picture of one dragged card: a child of the board view that follows the pointer
// at 0.8 opacity and never takes a click.
#pragma once

#include <QPixmap>
#include <QWidget>

class QKBoardViewDragItem : public QWidget {
    Q_OBJECT
public:
    QKBoardViewDragItem(const QPixmap& image, QWidget* parent);

    // From the card's left edge to the pointer when the drag began, in board units.
    int xOffset() const { return mXOffset; }
    void setXOffset(int offset) { mXOffset = offset; }
    const QPixmap& image() const { return mImage; }

    static constexpr qreal kOpacity = 0.8;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap mImage;
    int mXOffset = 0;
};
