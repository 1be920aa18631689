// The grid's mouse and keys: clicks with their modifier keys change the selection, a press that
// moves far enough drags the selected cells, and the movement keys of the desktop's bindings move
// the current cell. Ctrl is the shortcut key and Meta the one that makes a click a right click.
#include "outline/qt/VZCollectionView.h"

#include "outline/qt/VZCollectionViewCell.h"
#include "outline/qt/VZCollectionViewProtocols.h"
#include "text/qt/QKModifierBridge.h"
#include "views/qt/view/QKResponderCommands.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

namespace {

// How far a press moves before it drags, in window points.
constexpr double kDragDistance = 4.0;
// A right click while another program is active waits for the activation.
constexpr int kInactiveMenuDelayMs = 250;

bool IsShiftDown(Qt::KeyboardModifiers modifiers) {
    return modifiers & Qt::ShiftModifier;
}
bool IsCommandDown(Qt::KeyboardModifiers modifiers) {
    return modifiers & Qt::ControlModifier;
}
bool IsControlDown(Qt::KeyboardModifiers modifiers) {
    return modifiers & Qt::MetaModifier;
}
// Alt and the keypad flag do not count, so an Alt click is treated as a plain one.
bool NoModifiers(Qt::KeyboardModifiers modifiers) {
    return !IsShiftDown(modifiers) && !IsCommandDown(modifiers) && !IsControlDown(modifiers);
}

} // namespace

// --- Mouse.

void VZCollectionView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mouseDown(event, 1);
    else if (event->button() == Qt::RightButton)
        rightMouseDown(event);
    // Accepting keeps the press from going on to the parent widget, also for buttons the grid does
    // nothing with.
    event->accept();
}

// Qt's second press of a double click: one press with a click count of 2.
void VZCollectionView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        mouseDown(event, 2);
    else if (event->button() == Qt::RightButton)
        rightMouseDown(event);
    event->accept();
}

// Shift is tested first, so Shift with Ctrl or Meta selects just the pressed cell and never
// reaches the toggle or the right click. The select methods turn away an index outside the grid,
// so their calls need no range test here.
void VZCollectionView::mouseDown(QMouseEvent* event, int clickCount) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // The position and modifiers are copied because the event does not outlive its handler. Moves
    // measure the drag distance from them, the release reads the modifiers, and the drag takes its
    // hot spot from them.
    mMouseDownEvent = MouseDown{event->scenePosition(), modifiers};
    setFocus(Qt::MouseFocusReason);
    const uint64_t index = indexOfCellAtPoint(event->position());
    if (IsShiftDown(modifiers)) {
        if (IsCommandDown(modifiers) || IsControlDown(modifiers)) {
            selectCellAtIndex(index, true);
            return;
        }
        // The anchor stays put over repeated Shift clicks: with anchor 3, a click on 6 selects 3
        // to 6, and a following click on 1 selects 1 to 3. Without an anchor the clicked cell
        // becomes it.
        if (anchorIndex() == kNotFound)
            selectCellAtIndex(index, true);
        else
            extendSelectionWithCellAtIndex(index);
    } else if (IsCommandDown(modifiers)) {
        // Toggles one cell and leaves the others alone where multiple selection is allowed.
        if (isCellSelectedAtIndex(index))
            deselectCellAtIndex(index);
        else
            selectCellAtIndex(index, false);
    } else if (IsControlDown(modifiers)) {
        rightMouseDown(event);
    } else if (!isCellSelectedAtIndex(index)) {
        // A press on a selected cell keeps the selection for a drag of all of it; the release
        // narrows it to that cell.
        selectCellAtIndex(index, true);
    }
    // Comes after the selection change, so the delegate finds the selection already updated. It is
    // sent on the second press, before that press is released.
    if (clickCount >= 2 && mDelegate)
        mDelegate->didDoubleClickCellAtIndex(*this, index, QKToModifierFlags(modifiers));
}

void VZCollectionView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    if (mUnselectOnMouseUp)
        deselectAllCells();
    // The modifiers of the press decide, not those of the release, so letting go of Ctrl before
    // the button does not undo a toggle. After a drag has started the stored press is gone and the
    // selection stays as it was.
    if (mMouseDownEvent && NoModifiers(mMouseDownEvent->modifiers))
        selectCellAtIndex(indexOfCellAtPoint(event->position()), true);
    mMouseDownEvent.reset();
    event->accept();
}

void VZCollectionView::mouseMoveEvent(QMouseEvent* event) {
    // With the left button held a move is part of a press and leaves the hovered cell as it is.
    if (!(event->buttons() & Qt::LeftButton)) {
        hoverOverCellAtIndex(indexOfCellAtPoint(event->position()));
        return;
    }
    // Empty once dragSelectedCells has taken over the gesture, so one press asks for a drag at
    // most once.
    if (!mMouseDownEvent)
        return;
    const QPointF moved = event->scenePosition() - mMouseDownEvent->windowPosition;
    // Each axis is measured on its own and must exceed the distance: (3, 3) and (4, 0) do not
    // drag, (5, 0) does.
    if (std::abs(moved.x()) > kDragDistance || std::abs(moved.y()) > kDragDistance)
        dragSelectedCells();
}

void VZCollectionView::leaveEvent(QEvent* event) {
    hoverOutOfLastCell();
    QKControlledView::leaveEvent(event);
}

void VZCollectionView::rightMouseDown(QMouseEvent* event) {
    // The point of the event itself: the pointer may have moved on since.
    const uint64_t index = indexOfCellAtPoint(event->position());
    // A sole selected cell is offered the click first. If it takes it, the method ends before
    // focus, selection or menu change. The cell can be null when the index has no placed widget.
    if (mSelectionList.size() == 1) {
        const uint64_t only = uint64_t(int64_t(mSelectionList.front()));
        VZCollectionViewCell* cell = cellAtIndex(only);
        if (isCellSelectedAtIndex(only) && cell && cell->handledRightMouseDown(event))
            return;
    }
    // Read before activateWindow, which may change the answer.
    const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
    setFocus(Qt::MouseFocusReason);
    if (QWidget* top = window())
        top->activateWindow();
    // A right click on a selected cell keeps the whole selection, so the menu can apply to all of
    // it; elsewhere it first selects the cell under the pointer.
    if (!isCellSelectedAtIndex(index))
        selectCellAtIndex(index, true);
    const QPointF windowPosition = event->scenePosition();
    if (active) {
        finishRightMouseDown(windowPosition);
        return;
    }
    // The position is captured by value because the event is gone when the timer fires, and the
    // guarded pointer covers a view destroyed in the meantime.
    QPointer<VZCollectionView> self(this);
    QTimer::singleShot(kInactiveMenuDelayMs, this, [self, windowPosition] {
        if (self)
            self->finishRightMouseDown(windowPosition);
    });
}

void VZCollectionView::finishRightMouseDown(const QPointF& windowPosition) {
    if (mDelegate)
        mDelegate->handleContextMenu(windowPosition.toPoint());
}

// --- Keys.

void VZCollectionView::keyPressEvent(QKeyEvent* event) {
    // With nothing selected the key is accepted and goes no further: neither the delegate nor the
    // key bindings see it.
    if (mSelection.empty()) {
        event->accept();
        return;
    }
    VZKeyResult result = VZKeyResult::kNotHandled;
    if (mDelegate) {
        // The set may change under the delegate's hands.
        const std::set<uint64_t> selected = mSelection;
        // The last answer counts. With 2, 5 and 9 selected, if 2 answers continue and 5 answers
        // stop, 9 is not asked. If 2 answers not handled, the loop ends there and the key goes on
        // to the bindings.
        for (uint64_t index : selected) {
            result = mDelegate->keyEventForCellAtIndex(*this, *event, index);
            if (result != VZKeyResult::kHandledContinue)
                break;
        }
    }
    // The bindings are tried only when the delegate left the key alone, and the base class only
    // when both did.
    if (result != VZKeyResult::kNotHandled || interpretKeyEvent(*event)) {
        event->accept();
        return;
    }
    QKControlledView::keyPressEvent(event);
}

// True means the key stands for a command of the grid, not that something moved: Left on the first
// cell still returns true, so the base class does not get the key.
bool VZCollectionView::interpretKeyEvent(const QKeyEvent& event) {
    const std::optional<QKResponderCommand> command = QKCommandForKey(event);
    if (!command)
        return false;
    // The bindings give the start and end of the document one command; with Shift the grid
    // selects the first or last cell.
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    switch (*command) {
    case QKResponderCommand::kMoveLeft:
        moveLeft();
        return true;
    case QKResponderCommand::kMoveLeftAndModifySelection:
        moveLeftAndModifySelection();
        return true;
    case QKResponderCommand::kMoveRight:
        moveRight();
        return true;
    case QKResponderCommand::kMoveRightAndModifySelection:
        moveRightAndModifySelection();
        return true;
    case QKResponderCommand::kMoveUp:
        moveUp();
        return true;
    case QKResponderCommand::kMoveUpAndModifySelection:
        moveUpAndModifySelection();
        return true;
    case QKResponderCommand::kMoveDown:
        moveDown();
        return true;
    case QKResponderCommand::kMoveDownAndModifySelection:
        moveDownAndModifySelection();
        return true;
    case QKResponderCommand::kScrollPageUp:
        scrollPageUp();
        return true;
    case QKResponderCommand::kScrollPageDown:
        scrollPageDown();
        return true;
    case QKResponderCommand::kScrollToBeginningOfDocument:
        if (shift)
            moveToBeginningOfDocumentAndModifySelection();
        else
            moveToBeginningOfDocument();
        return true;
    case QKResponderCommand::kScrollToEndOfDocument:
        if (shift)
            moveToEndOfDocumentAndModifySelection();
        else
            moveToEndOfDocument();
        return true;
    // Commands the grid has no use for go back to keyPressEvent as not handled.
    default:
        return false;
    }
}

// Steps by index, not within a row: with 4 columns, Left on cell 4 goes to cell 3, the last of the
// row above.
void VZCollectionView::moveLeft() {
    const uint64_t current = currentIndex();
    if (current != 0)
        selectCellAtIndex(current - 1, true);
}

void VZCollectionView::moveLeftAndModifySelection() {
    const uint64_t current = currentIndex();
    // The current cell is the end of the run away from the anchor, so this can shrink the
    // selection as well as grow it: with anchor 5 and current 7 it leaves 5 and 6, while from 5
    // alone it gives 5 and 4.
    if (current != 0)
        extendSelectionWithCellAtIndex(current - 1);
}

void VZCollectionView::moveRight() {
    const uint64_t current = currentIndex();
    // Comparing current + 1 rather than subtracting from the count avoids an unsigned wrap when
    // the grid is empty.
    if (current != kNotFound && current + 1 < mNumberOfCells)
        selectCellAtIndex(current + 1, true);
}

void VZCollectionView::moveRightAndModifySelection() {
    const uint64_t current = currentIndex();
    if (current != kNotFound && current + 1 < mNumberOfCells)
        extendSelectionWithCellAtIndex(current + 1);
}

void VZCollectionView::moveUp() {
    const uint64_t current = currentIndex();
    const uint64_t columns = divisorColumns();
    // In the first row there is nothing above, and the unsigned subtraction would wrap. With 4
    // columns, cell 6 goes to 2 and cell 3 stays.
    if (current == kNotFound || current < columns)
        return;
    selectCellAtIndex(current - columns, true);
    scrollToCellAtIndex(int64_t(current - columns));
}

void VZCollectionView::moveUpAndModifySelection() {
    const uint64_t current = currentIndex();
    const uint64_t columns = divisorColumns();
    if (current == kNotFound || current < columns)
        return;
    extendSelectionWithCellAtIndex(current - columns);
    scrollToCellAtIndex(int64_t(current - columns));
}

void VZCollectionView::moveDown() {
    const uint64_t current = currentIndex();
    const uint64_t columns = divisorColumns();
    // Moves only when a cell lies straight below. With 10 cells in 4 columns, 5 goes to 9 but 6
    // stays, although the last row has cells further left.
    if (current == kNotFound || current + columns >= mNumberOfCells)
        return;
    selectCellAtIndex(current + columns, true);
    scrollToCellAtIndex(int64_t(current + columns));
}

void VZCollectionView::moveDownAndModifySelection() {
    const uint64_t current = currentIndex();
    const uint64_t columns = divisorColumns();
    if (current == kNotFound || current + columns >= mNumberOfCells)
        return;
    // The selection grows by a run of indexes, not a rectangle: with 4 columns, Down from a lone
    // cell 1 selects 1 to 5.
    extendSelectionWithCellAtIndex(current + columns);
    scrollToCellAtIndex(int64_t(current + columns));
}

void VZCollectionView::moveToBeginningOfDocumentAndModifySelection() {
    selectCellAtIndex(0, true);
    scrollToCellAtIndex(0);
}

void VZCollectionView::moveToEndOfDocumentAndModifySelection() {
    // On an empty grid the subtraction below would wrap to a huge index.
    if (mNumberOfCells == 0)
        return;
    selectCellAtIndex(mNumberOfCells - 1, true);
    scrollToCellAtIndex(int64_t(mNumberOfCells - 1));
}

void VZCollectionView::scrollPageUp() {
    const QRect visible = visibleRect();
    // Asks for the rectangle one visible height further up, so a page is what the view shows now.
    // The selection and the current cell do not move.
    scrollRectToVisible(visible.translated(0, -visible.height()));
    update();
}

void VZCollectionView::scrollPageDown() {
    const QRect visible = visibleRect();
    scrollRectToVisible(visible.translated(0, visible.height()));
    update();
}

void VZCollectionView::scrollToBeginningOfDocument() {
    if (QAbstractScrollArea* area = enclosingScrollArea()) {
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
    }
    update();
}

void VZCollectionView::scrollToEndOfDocument() {
    if (QAbstractScrollArea* area = enclosingScrollArea()) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        // The end of the grid is its lowest row seen from the left edge, so only the vertical bar
        // goes to its maximum.
        area->horizontalScrollBar()->setValue(0);
    }
    update();
}
