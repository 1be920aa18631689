/*
 * Keeps scroll bars and board view in step in both directions. SyncScrollBars writes the view's
 * frame and origin into the bars as pixels; a bar moved by hand turns its value back into board
 * units and proposes it to the view. mSyncing separates the two directions.
 */
#include "board/qt/QKBoardScrollView.h"

#include "board/qt/QKBoardView.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

QKBoardScrollView::QKBoardScrollView(QWidget* parent, QKBoardView* view)
    : QAbstractScrollArea(parent) {
    // The scroll area takes ownership of its viewport.
    setViewport(view != nullptr ? view : new QKBoardView);
    // The board view itself takes the keys.
    viewport()->setFocusProxy(nullptr);
    setFocusProxy(viewport());
    setFocusPolicy(Qt::ClickFocus);
}

QKBoardView* QKBoardScrollView::GetBoardView() const {
    return static_cast<QKBoardView*>(viewport());
}

void QKBoardScrollView::SyncScrollBars() {
    QKBoardView* view = GetBoardView();
    const double zoom = view->GetZoomFactor();
    const QSGenericRect<int> frame = view->GetFrame();
    const QSGenericPoint<int> origin = view->GetScrollOrigin();
    const QSize shown = viewport()->size();
    const auto pixels = [zoom](double value) {
        return static_cast<int>(std::lround(value * zoom));
    };
    // The former value is put back at the end, so a nested call does not lift the guard early.
    const bool was = mSyncing;
    mSyncing = true;
    // A frame from -100 to 900 at zoom 2 in a 600 pixel viewport gives the range -200 to 1200.
    horizontalScrollBar()->setRange(
        pixels(frame.x), std::max(pixels(frame.x), pixels(frame.GetRight()) - shown.width()));
    verticalScrollBar()->setRange(
        pixels(frame.y), std::max(pixels(frame.y), pixels(frame.GetBottom()) - shown.height()));
    horizontalScrollBar()->setPageStep(std::max(1, shown.width()));
    verticalScrollBar()->setPageStep(std::max(1, shown.height()));
    horizontalScrollBar()->setSingleStep(std::max(1, pixels(20)));
    verticalScrollBar()->setSingleStep(std::max(1, pixels(20)));
    horizontalScrollBar()->setValue(pixels(origin.x));
    verticalScrollBar()->setValue(pixels(origin.y));
    mSyncing = was;
}

bool QKBoardScrollView::ScrollSidewaysByWheel(const QWheelEvent& event) {
    const bool precise = !event.pixelDelta().isNull();
    const QPoint delta = precise ? event.pixelDelta() : event.angleDelta();
    if (delta.x() != 0 || delta.y() == 0)
        return false;
    // A notch moves as far as the platform's own wheel scrolling would.
    QScrollBar* bar = horizontalScrollBar();
    // One notch of 120 at three lines and a single step of 20 moves 120 * 3 * 20 / 120 = 60
    // pixels.
    const int step = precise ? delta.y()
                             : delta.y() * QApplication::wheelScrollLines() * bar->singleStep() /
                                   QWheelEvent::DefaultDeltasPerStep;
    bar->setValue(bar->value() - step);
    return true;
}

bool QKBoardScrollView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Resize)
        SyncScrollBars();
    // False lets the viewport go on to handle the event itself.
    return false;
}

void QKBoardScrollView::scrollContentsBy(int, int) {
    if (mSyncing)
        return;
    QKBoardView* view = GetBoardView();
    const double zoom = view->GetZoomFactor();
    view->AdjustScroll(QPointF(horizontalScrollBar()->value() / zoom,
                               verticalScrollBar()->value() / zoom));
    // The view may have kept its old origin; this puts the bars back to what it really shows.
    SyncScrollBars();
}

void QKBoardScrollView::mousePressEvent(QMouseEvent*) {
    setFocus(Qt::MouseFocusReason);
}
