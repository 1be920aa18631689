// A text view's drags and drops. As a source it drags its selection out as the script scrap and
// plain text; as a destination it gathers every type it knows from what is dropped (image files,
// board items, the scrap, plain text, tags) and hands them to its pane, which decides what goes
// in. A drag within one window moves the text, as one undo step; any other drop copies.
#pragma once

#include "core/geometry/QSGenericRange.h"

#include <QPoint>
#include <QRect>
#include <QTimer>

#include <memory>

class QDragMoveEvent;
class QDropEvent;
class QKRozavTextView;
class QMimeData;
class QSCursorHider;
class QSRozavText;

// Main thread only.
class QKDragAndDrop {
public:
    // The undo action of a drop.
    static constexpr int32_t kDropAction = 14;

    explicit QKDragAndDrop(QKRozavTextView& view);
    ~QKDragAndDrop();
    QKDragAndDrop(const QKDragAndDrop&) = delete;
    QKDragAndDrop& operator=(const QKDragAndDrop&) = delete;

    // Drags the selection from the point, Copy and Move offered, Copy preferred; returns when the
    // drag has ended. A Move counts only when it landed in one of the program's text views, whose
    // drop took the text away already.
    void StartDrag(const QPoint& point);
    // A drag of this view's selection is under way.
    bool IsDragging() const { return mIsDrag; }
    // The union of the selection's rectangles; empty without a text.
    QRect DraggingFrame() const;

    // The destination's side of the drag's events over the view.
    void Enter(QDragMoveEvent& event);
    void Move(QDragMoveEvent& event);
    void Leave();
    // Nothing escapes from the drop: a failure beeps and is logged.
    void Drop(QDropEvent& event);

    // Move within the window and the text the drag came from, copy otherwise; image files count
    // only when one of them is an image. Ignore when nothing known is offered, or no action.
    Qt::DropAction OperationFor(const QDropEvent& event) const;
    // The drop caret at the view point: (2 × scaling) / 1000 wide and as tall as the font at the
    // drop position, scaled, its bottom the bottom of the character there.
    QRect CaretRect(const QPoint& point) const;
    bool IsDropAutoScrolling() const { return mAutoScrollTimer.isActive(); }

private:
    // The view the drag came from, when it came from one of the program's text views.
    static QKRozavTextView* SourceOf(const QDropEvent& event);
    bool IsSameDocAsSource(const QDropEvent& event) const;
    // Not inside the dragged selection when the drag comes from this view.
    bool CanDropHere(const QPoint& point) const;
    int DropPosition(const QPoint& point) const;
    void UpdateCaretPositionForDrag(const QPoint& point);
    void ReceiveDrag(const QMimeData& data, const QPoint& point, bool sameAsSource);
    // After a drop or a drag that left: the caret, the hider and the autoscroll go.
    void DraggingEnded();
    void EndDrag(Qt::DropAction action, QObject* target);
    void HideCaret();
    void ShowCursor();
    // The selection's picture at 0.4 opacity.
    QPixmap DragImage(const QRect& frame) const;
    void AutoScroll();

    QKRozavTextView& mView;
    bool mIsDrag = false;
    // The drag over the view comes from this view.
    bool mIsLocal = false;
    QSGenericRange<int> mDragSelection{0x7fffffff, 0};
    // The text whose caret and highlight are hidden while a drag is over the view.
    std::shared_ptr<QSRozavText> mHiddenText;
    std::unique_ptr<QSCursorHider> mCursorHider;
    QTimer mAutoScrollTimer;
};
