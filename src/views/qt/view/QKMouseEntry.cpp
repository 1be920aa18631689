/*
 * Holds a left press back until a later event shows what it means, then sends it to the pane.
 * Press records the event; the first Move either drags the selection away or delivers the press
 * and starts selecting, and a release before that delivers the press just ahead of itself.
 * mMouseDownInView marks the pending press, and mIsSelecting that the pane has had it. While a
 * selecting drag is past the top or bottom edge, a timer scrolls the text and repeats the drag.
 */
#include "views/qt/view/QKMouseEntry.h"

#include "views/panes/StSetDrawPrepMgr.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/view/QKDragAndDrop.h"
#include "views/qt/view/QKRozavTextPP.h"
#include "views/qt/view/QKRozavTextView.h"
#include "views/qt/view/QKViewLocks.h"

#include <QMouseEvent>

namespace {

// The autoscroll's tick while a selection is dragged beyond the view.
constexpr int kDragSelectInterval = 50;
// The text's unit codes of scrolling.
constexpr int kScrollUnitUp = 2;
constexpr int kScrollUnitDown = 1;

void InvalidateCursorRects(QKRozavTextView& view) {
    if (QKCursorRects* rects = QKCursorRects::Of(&view))
        rects->Invalidate();
}

} // namespace

QKMouseEntry::QKMouseEntry(QKRozavTextView& view) : mView(view) {
    mDragSelectTimer.setInterval(kDragSelectInterval);
    // The lambda holds this object's address, so the object must not move; the timer is its own
    // member, and the connection ends with it.
    QObject::connect(&mDragSelectTimer, &QTimer::timeout, &view, [this] { DragScroll(); });
}

void QKMouseEntry::Press(const QMouseEvent& event) {
    if (event.button() == Qt::RightButton) {
        const QKDisplayLock display(mView);
        DeliverMouseDown(QKViewInput::MouseEvent(
            event, mClicks.Press(event.position().toPoint(), event.button())));
        return;
    }
    if (event.button() != Qt::LeftButton)
        return;
    // A left press still pending, whose release was lost, is finished first; otherwise its state
    // would be overwritten and the pane would miss its end.
    EndPress();
    const QKDisplayLock display(mView);
    QKRozavTextPP& pane = *mView.displayPane();
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    const StSetDrawPrepMgr scope(&pane, text.get());
    InvalidateCursorRects(mView);
    mClickCount = mClicks.Press(event.position().toPoint(), event.button());
    mLast = QKViewInput::MouseEvent(event, mClickCount);
    mMouseDownInView = true;
    pane.SyncSelectionFromText();
    mIsSelecting = false;
}

void QKMouseEntry::Move(const QMouseEvent& event) {
    if (!mMouseDownInView || mView.dragAndDrop().IsDragging())
        return;
    const QSMouseEvent drag = QKViewInput::MouseEvent(event, mClickCount);
    mLast = drag;
    // Asked until selecting begins, with the point of the drag and not of the press. Later drags
    // may cross the selection they are making without dragging it away.
    if (!mIsSelecting && StartsDragOfSelection(drag)) {
        mView.dragAndDrop().StartDrag(event.position().toPoint());
        EndDragOfSelection();
        return;
    }
    const QKDisplayLock display(mView);
    if (!mIsSelecting) {
        DeliverMouseDown(drag);
        mIsSelecting = true;
    }
    QKRozavTextPP& pane = *mView.displayPane();
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    const StSetDrawPrepMgr scope(&pane, text.get());
    pane.MouseDragged(drag);
    // After the drag, so that the selection it made decides.
    FollowDrag(drag);
}

bool QKMouseEntry::StartsDragOfSelection(const QSMouseEvent& drag) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    return text && !text->GetSelection().IsEmpty() &&
           text->Geometry().MakeVisibleSelectionRegion().ContainsPoint(drag.GetLocation());
}

void QKMouseEntry::EndDragOfSelection() {
    mMouseDownInView = false;
    mIsSelecting = false;
    mLast.reset();
    mDraggEvent.reset();
    StopDragSelectScroll();
}

void QKMouseEntry::FollowDrag(const QSMouseEvent& drag) {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text) {
        StopDragSelectScroll();
        return;
    }
    const int y = drag.GetLocation().y;
    // Both edges count as beyond: in a view 400 high, a y of 0 or 400 scrolls, while 1 and 399 do
    // not.
    const bool beyond = y >= mView.height() || y <= 0;
    if (beyond && !text->GetSelection().IsEmpty()) {
        mDraggEvent = drag;
        if (!mDragSelectTimer.isActive())
            mDragSelectTimer.start();
    } else if (mDraggEvent) {
        // Back inside the view, the autoscroll repeats the drag where the mouse is now.
        mDraggEvent->SetLocation(drag.GetLocation());
    }
}

void QKMouseEntry::DragScroll() {
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    if (!text || !mDraggEvent || !mMouseDownInView) {
        StopDragSelectScroll();
        return;
    }
    const QKDisplayLock display(mView);
    QKRozavTextPP& pane = *mView.displayPane();
    // The engine's selection tracking does not scroll by itself: one unit towards the mouse,
    // then the drag again where the mouse is.
    const int y = mDraggEvent->GetLocation().y;
    // The timer keeps running when the mouse comes back inside, so the edge is tested at each
    // tick; inside, the drag is repeated without a scroll.
    if (y >= mView.height() || y <= 0)
        pane.ScrollByUnit(y <= 0 ? kScrollUnitUp : kScrollUnitDown, true);
    pane.HandleMouseDragged(*mDraggEvent);
    pane.SyncScrollPosition();
}

void QKMouseEntry::Release(const QMouseEvent& event) {
    if (event.button() == Qt::RightButton) {
        mView.displayPane()->MouseUp(QKViewInput::MouseEvent(event, mClickCount));
        return;
    }
    if (!mMouseDownInView)
        return;
    FinishPress(QKViewInput::MouseEvent(event, mClickCount));
}

void QKMouseEntry::EndPress() {
    if (mMouseDownInView && mLast)
        FinishPress(*mLast);
}

// The release is taken by value because EndPress passes *mLast, and mLast is reset here before the
// pane's MouseUp uses the release.
void QKMouseEntry::FinishPress(QSMouseEvent release) {
    const QKDisplayLock display(mView);
    InvalidateCursorRects(mView);
    // A plain click reaches the text as a press followed at once by its release.
    if (!mIsSelecting)
        DeliverMouseDown(release);
    QKRozavTextPP& pane = *mView.displayPane();
    const std::shared_ptr<QSRozavText> text = mView.rozavText();
    const StSetDrawPrepMgr scope(&pane, text.get());
    // A running timer means that mDraggEvent is set: FollowDrag fills it before starting the
    // timer, and the other places that reset it stop the timer too. HandleMouseUp needs the event,
    // so it is reset afterwards.
    if (mDragSelectTimer.isActive()) {
        StopDragSelectScroll();
        pane.HandleMouseUp(*mDraggEvent);
    }
    mDraggEvent.reset();
    // Cleared before MouseUp, so that after an exception there, or in a nested EndPress, no press
    // is left pending.
    mMouseDownInView = false;
    mIsSelecting = false;
    mLast.reset();
    pane.MouseUp(release);
}

void QKMouseEntry::DeliverMouseDown(const QSMouseEvent& event) {
    QKRozavTextPP& pane = *mView.displayPane();
    try {
        pane.MouseDown(event);
    } catch (...) {
        // A failing listener leaves neither the pane busy nor the press pending, so that keys
        // are not dropped from then on.
        pane.SetBusy(false);
        mMouseDownInView = false;
        mIsSelecting = false;
        mLast.reset();
        mDraggEvent.reset();
        StopDragSelectScroll();
        // Passed on, so that the caller's remaining steps, such as the drag or the pane's MouseUp,
        // are skipped for a press that failed.
        throw;
    }
}
