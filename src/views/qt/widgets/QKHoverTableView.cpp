/*
 * Keeps the hovered cell as state fed by mouse moves, and uses it to route presses to the delegate
 * before the table sees them.
 */
#include "views/qt/widgets/QKHoverTableView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

QKHoverTableView::QKHoverTableView(QKHoverTableDelegate* delegate, QWidget* parent)
    : QTableView(parent), mDelegate(delegate) {
    setMouseTracking(true);
    // Without tracking, Qt reports moves only while a button is held, so plain hovering would go
    // unseen.
    viewport()->setMouseTracking(true);
}

void QKHoverTableView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    const int row = rowAt(at.y());
    const int col = columnAt(at.x());
    if (row != mHoverRow || col != mHoverCol) {
        const int fromRow = mHoverRow;
        const int fromCol = mHoverCol;
        // Stored before the call, so hoverRow and hoverCol already give the new cell inside the
        // delegate.
        mHoverRow = row;
        mHoverCol = col;
        if (mDelegate != nullptr)
            mDelegate->hoverChangedForTable(*this, row, col, fromRow, fromCol);
    }
    QTableView::mouseMoveEvent(event);
}

void QKHoverTableView::leaveEvent(QEvent* event) {
    const int fromRow = mHoverRow;
    const int fromCol = mHoverCol;
    mHoverRow = -1;
    mHoverCol = -1;
    if (mDelegate != nullptr)
        mDelegate->hoverChangedForTable(*this, -1, -1, fromRow, fromCol);
    QTableView::leaveEvent(event);
}

void QKHoverTableView::mousePressEvent(QMouseEvent* event) {
    // Only the row must be valid: right of the last column the delegate gets column -1.
    if (mDelegate != nullptr && mHoverRow >= 0 &&
        mDelegate->mouseDownInTable(*this, mHoverRow, mHoverCol))
        return;
    QTableView::mousePressEvent(event);
}

void QKHoverTableView::wheelEvent(QWheelEvent* event) {
    QTableView::wheelEvent(event);
    if (event->angleDelta().x() != 0 && parentWidget() != nullptr) {
        // sendEvent delivers synchronously, so an event on the stack suffices; the table has
        // already handled the original.
        QWheelEvent passed(event->position(), event->globalPosition(), event->pixelDelta(),
                           event->angleDelta(), event->buttons(), event->modifiers(),
                           event->phase(), event->inverted());
        QApplication::sendEvent(parentWidget(), &passed);
    }
}
