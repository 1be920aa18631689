// Dragging the grid's selected cells out, and taking scene drops in: the grid only draws the
// drag's picture and says where a drop moves; its data source makes the drag's data and does
// what the drop does, and its delegate draws the drop mark.
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/VZCollectionViewCell.h"
#include "outline/qt/VZCollectionViewProtocols.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

namespace {

// The autoscroll tick while a drag is outside the grid.
constexpr int kAutoScrollIntervalMs = 50;
constexpr double kDragImageOpacity = 0.4;

} // namespace

// Unites the geometry of the selected cells found in mVisibleCells, in the view's coordinates. A
// selected cell without an entry there adds nothing, and with no match the rectangle stays empty,
// which dragImage checks for.
QRect VZCollectionView::draggingFrame() const {
    QRect frame;
    for (const auto& [index, cell] : mVisibleCells) {
        if (isCellSelectedAtIndex(index))
            frame = frame.united(cell->geometry());
    }
    return frame;
}

std::vector<VZDragComponent> VZCollectionView::prepareDragComponents(const QRect& frame) {
    std::vector<VZDragComponent> components;
    for (const auto& [index, cell] : mVisibleCells) {
        // A cell without area has nothing to grab, and a painter could not be opened on an image
        // of size zero.
        if (!isCellSelectedAtIndex(index) || cell->width() <= 0 || cell->height() <= 0)
            continue;
        const QImage drawn = cell->grab().toImage();
        QImage faint(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        // The grab is in device pixels. At a ratio of 2, a 100 by 80 cell gives 200 by 160 pixels;
        // with the same ratio on both images the copy at (0, 0) still covers the whole cell.
        faint.setDevicePixelRatio(drawn.devicePixelRatio());
        faint.fill(Qt::transparent);
        {
            // The inner block destroys the painter, so painting on the image has ended before it
            // goes into the list.
            QPainter painter(&faint);
            painter.setOpacity(kDragImageOpacity);
            painter.drawImage(QPoint(0, 0), drawn);
        }
        // Positions become relative to the frame: with the frame at (100, 200), a cell at (150,
        // 200) is drawn at (50, 0) of the drag picture.
        const QRect at = cell->geometry().translated(-frame.topLeft());
        components.push_back(
            {QString::fromLatin1(kDragComponentKey).arg(qlonglong(index)), at, faint});
    }
    return components;
}

QImage VZCollectionView::dragImage(const QRect& frame) {
    // The null image makes dragSelectedCells leave the pixmap and hot spot unset; the drag itself
    // still runs.
    if (frame.isEmpty())
        return {};
    QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    for (const VZDragComponent& component : prepareDragComponents(frame))
        painter.drawImage(component.frame, component.image);
    return image;
}

Qt::DropActions VZCollectionView::draggingSourceOperationMask(bool local) {
    return local ? Qt::MoveAction : Qt::CopyAction;
}

Qt::DropAction VZCollectionView::execDrag(QDrag& drag) {
    // The program's own panes move the scenes; other programs copy their text.
    return drag.exec(draggingSourceOperationMask(true) | draggingSourceOperationMask(false),
                     Qt::MoveAction);
}

void VZCollectionView::dragSelectedCells() {
    // Running a drag enters a nested event loop, so mDragging keeps a second drag from starting
    // before the first has returned.
    if (!mDataSource || mDragging)
        return;
    // The press was stored in window coordinates and is mapped to the view's, the same as the
    // frame's. Without a stored press the pointer's present place stands in.
    const QPointF pressedAt =
        mMouseDownEvent ? QPointF(mapFrom(window(), mMouseDownEvent->windowPosition.toPoint()))
                        : QPointF(mapFromGlobal(QCursor::pos()));
    std::unique_ptr<QMimeData> data = mDataSource->startDrag(*this);
    // The rest of the gesture belongs to the drag.
    mMouseDownEvent.reset();
    // No data means no drag. The press is already forgotten, so further moves of the same press do
    // not ask the data source again.
    if (!data)
        return;
    const QRect frame = draggingFrame();
    // The drag is a child of the view and takes ownership of the data. The guarded pointers to the
    // drag and to the view tell, after the nested loop, whether either was destroyed in it.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(data.release());
    const QImage image = dragImage(frame);
    if (!image.isNull()) {
        drag->setPixmap(QPixmap::fromImage(image));
        // Keeps the picture under the pointer where it was gripped: a press at (170, 230) with the
        // frame at (100, 200) gives the hot spot (70, 30).
        drag->setHotSpot((pressedAt - QPointF(frame.topLeft())).toPoint());
    }
    QPointer<VZCollectionView> self(this);
    mDragging = true;
    execDrag(*drag);
    // If the view went away during the drag, no member may be touched any more, not even
    // mDragging.
    if (!self)
        return;
    mDragging = false;
    if (drag)
        drag->deleteLater();
}

// Missing data passes here, so dropEvent, which dereferences the data, tests for null itself
// first.
bool VZCollectionView::acceptsDrop(const QMimeData* data) {
    return !data || data->hasFormat(QString::fromLatin1(kSceneDragType));
}

void VZCollectionView::dragEnterEvent(QDragEnterEvent* event) {
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    stopAutoScroll();
    // Qt gives a source only for a drag begun in this application, so such a drag moves and one
    // from elsewhere copies.
    event->setDropAction(event->source() ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

void VZCollectionView::dragMoveEvent(QDragMoveEvent* event) {
    if (!acceptsDrop(event->mimeData())) {
        event->ignore();
        return;
    }
    if (mDelegate)
        mDelegate->draggingUpdatedAt(*this, event->position().toPoint());
    event->setDropAction(event->source() ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
}

// Qt says only that the drag has left: it was a drag the view took, since it reached the view.
void VZCollectionView::dragLeaveEvent(QDragLeaveEvent* event) {
    // Leaving does not end the drag: it starts the autoscroll, which runs until the drag comes
    // back in, drops here or the button is released. The timer is made on the first leave and
    // reused after that.
    if (!mAutoScrollTimer) {
        mAutoScrollTimer = new QTimer(this);
        mAutoScrollTimer->setInterval(kAutoScrollIntervalMs);
        connect(mAutoScrollTimer, &QTimer::timeout, this, &VZCollectionView::autoScrollWithTimer);
    }
    mAutoScrollTimer->start();
    if (mDelegate)
        mDelegate->draggingExitedAt(*this, mapFromGlobal(QCursor::pos()));
    event->accept();
}

void VZCollectionView::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !acceptsDrop(data)) {
        event->ignore();
        return;
    }
    const QString type = QString::fromLatin1(kSceneDragType);
    event->setDropAction(event->source() ? Qt::MoveAction : Qt::CopyAction);
    event->accept();
    // The delegate is told of the end only after the data source has handled the drop.
    if (mDataSource)
        mDataSource->receiveDrag(*this, *data, type);
    stopAutoScroll();
    if (mDelegate)
        mDelegate->draggingEndedAt(*this, event->position().toPoint());
}

bool VZCollectionView::isAutoScrolling() const {
    return mAutoScrollTimer && mAutoScrollTimer->isActive();
}

void VZCollectionView::stopAutoScroll() {
    if (mAutoScrollTimer)
        mAutoScrollTimer->stop();
}

void VZCollectionView::autoScrollWithTimer() {
    // A drag let go outside every view that takes scenes tells this view nothing: the released
    // button ends it here.
    if (QGuiApplication::mouseButtons() == Qt::NoButton) {
        stopAutoScroll();
        if (mDelegate)
            mDelegate->draggingEndedAt(*this, mapFromGlobal(QCursor::pos()));
        return;
    }
    const QPoint point = mapFromGlobal(QCursor::pos());
    // Beside the grid nothing scrolls, but the timer keeps running, so scrolling resumes once the
    // pointer is back within the width.
    if (point.x() < 0 || point.x() > width())
        return;
    autoscroll(point);
}

void VZCollectionView::autoscroll(const QPoint& point) {
    QAbstractScrollArea* area = enclosingScrollArea();
    if (!area)
        return;
    const QRect visible = visibleRect();
    QScrollBar* vertical = area->verticalScrollBar();
    // The step is the distance past the edge, so scrolling speeds up as the pointer moves away:
    // with the visible top at 500 and the pointer at 470, each tick scrolls up by 30. The scroll
    // bar clamps the value at its ends.
    if (point.y() < visible.top())
        vertical->setValue(vertical->value() - (visible.top() - point.y()));
    else if (point.y() > visible.bottom())
        vertical->setValue(vertical->value() + (point.y() - visible.bottom()));
}
