// The mouse side of a text view. A left press is not handed to the text until the view knows
// whether the writer clicks, selects or drags the selection: the first drag delivers it, or else
// the release, so that the press's record is made from that event; a press on the selection that
// turns into a drag drags the selection away and never reaches the text. A right press is handed
// on at once.
#pragma once

#include "core/events/QSMouseEvent.h"
#include "views/qt/view/QKViewInput.h"

#include <QTimer>

#include <optional>

class QKRozavTextView;
class QMouseEvent;

class QKMouseEntry {
public:
    explicit QKMouseEntry(QKRozavTextView& view);

    void Press(const QMouseEvent& event);
    void Move(const QMouseEvent& event);
    void Release(const QMouseEvent& event);
    // A press whose release never comes (the focus went, a pop-up grabbed the mouse, the window
    // closed) ends as a release at its last point.
    void EndPress();
    // The drag of the selection took the press's release: the press ends undelivered.
    void EndDragOfSelection();

    // A left press arrived and its release has not been handled.
    bool IsMouseDownPending() const { return mMouseDownInView; }
    // The press was delivered and the mouse selects.
    bool IsSelecting() const { return mIsSelecting; }
    bool IsDragSelectScrolling() const { return mDragSelectTimer.isActive(); }
    // One tick of the drag-select autoscroll: the last drag again, at its point.
    void DragScroll();

private:
    void DeliverMouseDown(const QSMouseEvent& event);
    // A press on the visible selection starts a drag of it.
    bool StartsDragOfSelection(const QSMouseEvent& drag);
    void FinishPress(QSMouseEvent release);
    // Beyond the top or bottom of the view with text selected, the text scrolls while the mouse
    // is held.
    void FollowDrag(const QSMouseEvent& drag);
    void StopDragSelectScroll() { mDragSelectTimer.stop(); }

    QKRozavTextView& mView;
    QKClickCounter mClicks;
    bool mMouseDownInView = false;
    bool mIsSelecting = false;
    int mClickCount = 0;
    // The pending press at its last point.
    std::optional<QSMouseEvent> mLast;
    // The drag the autoscroll repeats, at the last point the mouse was dragged to.
    std::optional<QSMouseEvent> mDraggEvent;
    QTimer mDragSelectTimer;
};
