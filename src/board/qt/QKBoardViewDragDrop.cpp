// Drags from and drops on the board view. Until cards are dragged through the desktop, the view
// starts no drag and refuses every drop.
#include "board/qt/QKBoardView.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

void QKBoardView::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}

void QKBoardView::dragMoveEvent(QDragMoveEvent* event) {
    event->ignore();
}

void QKBoardView::dragLeaveEvent(QDragLeaveEvent* event) {
    event->ignore();
}

void QKBoardView::dropEvent(QDropEvent* event) {
    event->ignore();
}

void QKBoardView::BeginDragSession(const QMouseEvent&) {}

void QKBoardView::MoveDragImageToPoint(const QSGenericPoint<int>&) {}
