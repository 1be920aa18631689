// What a press, a drag, a release, a secondary click and a key mean on a board.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSMouseEvent.h"

namespace {

const QSKey& SpaceKey() {
    // Built on the first call, so it does not depend on the order in which static objects of the
    // program are set up.
    static const QSKey space(std::string(" "));
    return space;
}

} // namespace

void QSDisplayBoard::MouseDown(const QSMouseEvent& event) {
    mMouseDown = true;
    mMouseDownPoint = event.GetLocation();
    // Must come before the next call, which returns at once while a gesture is being tracked.
    SetTrackingMode(kNoTracking);
    HandleMouseDownAtPoint(event, false);
    // Runs after the press is handled, since a press on empty ground clears the selection and
    // those items must not be marked.
    for (const QSUUID& id : GetSelectedItemIDs())
        if (const std::shared_ptr<QSItem> item = FindItem(id))
            item->SetGestureMark(true);
}

// Serves both halves of a click. The press only clears the selection when it hits nothing;
// selecting waits for the release, so a press on one of several selected cards can still drag them
// all. After a tracked gesture the release does nothing here.
void QSDisplayBoard::HandleMouseDownAtPoint(const QSMouseEvent& event, bool mouseUp) {
    if (mTrackingMode != kNoTracking)
        return;
    const QSGenericPoint<int> point = event.GetLocation();
    SetLastDragPoint(point);
    bool hit = false;
    const std::shared_ptr<QSListItem> listItem = FindItemAtPoint(point, &hit);
    std::shared_ptr<QSItem> shown;
    if (listItem) {
        shown = std::dynamic_pointer_cast<QSItem>(listItem->FindDisplayItem(mSubscriberID));
        // This replaces the answer of FindItemAtPoint: an item counts as hit only if this board
        // has a display item for it that publishes changes.
        hit = shown && shown->PublishesChanges();
    }
    // The first half of a double click is swallowed, so it leaves the selection alone.
    if (event.GetClickCount() == 2) {
        if (mouseUp)
            MouseDoubleClick(event, listItem);
        return;
    }
    if (!hit) {
        if (!mouseUp)
            UnSelectAllItems();
        return;
    }
    if (!mouseUp)
        return;
    if (!event.IsCommandDown()) {
        SelectOnlyItem(listItem);
        if (shown->WasSelected() && shown->PublishesChanges() && GetSelectedItemCount() == 1) {
            QSMouseEvent inCard = event;
            const QSGenericRect<int> rect = shown->GetRect();
            // The card gets the click in its own coordinates: a click at (130, 70) on a card at
            // (100, 50) becomes (30, 20). Press and release are sent together because this code
            // runs only on the release.
            inCard.SetLocation({point.x - rect.x, point.y - rect.y});
            shown->MouseDown(inCard);
            shown->MouseUp(inCard);
        }
        return;
    }
    // Copied before the toggle, because the notice below needs the selection as it was.
    const std::deque<QSUUID> previous = GetSelectedItemIDs();
    ToggleItemSelection(listItem);
    PostSelectionChanged(previous);
}

void QSDisplayBoard::MouseDragged(const QSMouseEvent& event, const QSGenericRect<int>& visible) {
    // The press left an unselected card unselected, so it must be selected before tracking starts,
    // or the old selection would be dragged instead.
    if (GetTrackingMode() == kNoTracking && IsUnselectedItemAtPoint(mMouseDownPoint))
        SelectItemAtPoint(mMouseDownPoint);
    TrackMouseDrag(event.GetLocation(), &visible);
}

bool QSDisplayBoard::IsUnselectedItemAtPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSListItem> listItem = FindItemAtPoint(point, nullptr);
    if (!listItem)
        return false;
    const auto shown = std::dynamic_pointer_cast<QSItem>(listItem->FindDisplayItem(mSubscriberID));
    // An item without a display item on this board counts as unselected.
    return !shown || !shown->IsSelected();
}

bool QSDisplayBoard::SelectItemAtPoint(const QSGenericPoint<int>& point) {
    const std::shared_ptr<QSListItem> listItem = FindItemAtPoint(point, nullptr);
    if (!listItem)
        return false;
    const auto shown = std::dynamic_pointer_cast<QSItem>(listItem->FindDisplayItem(mSubscriberID));
    if (!shown)
        return false;
    // An item that is already selected keeps the others selected with it, and the answer is false.
    if (shown->IsSelected()) {
        SelectItem(listItem);
        return false;
    }
    return SelectOnlyItem(listItem);
}

void QSDisplayBoard::TrackMouseDrag(const QSGenericPoint<int>& point,
                                    const QSGenericRect<int>* visible) {
    // Only a recorded press starts a gesture: a card in the corner can be dragged from (0, 0).
    if (!mMouseDown)
        return;
    // The mode is chosen once, from where the press was and not from where the pointer is now, and
    // then holds for the gesture. The space key is tested first, so it scrolls even when the press
    // was on a card.
    if (mTrackingMode == kNoTracking) {
        if (mLastKey == SpaceKey()) {
            SetTrackingMode(kScrolling);
        } else if (!FindItemAtPoint(mMouseDownPoint, nullptr)) {
            SetTrackingMode(kLasso);
            BeginLassoSelection(mMouseDownPoint);
        } else if (!GetSelectedItemIDs().empty()) {
            // Values from 5 up serve directly as the edge bits that ResizeSelectedItem tests.
            if (mBoundaryLocation < 5) {
                SetTrackingMode(kDragging);
            } else {
                SetTrackingMode(kResizing);
                mResizeEdges = mBoundaryLocation;
            }
            BringSelectedItemsToFront();
        }
        // A press on an item while nothing is selected starts no gesture; the next drag event
        // tries again.
        if (mTrackingMode == kNoTracking)
            return;
    }
    switch (mTrackingMode) {
    case kLasso:
        UpdateLasso(point);
        break;
    case kDragging:
        if (mCurrentPoint != QSGenericPoint<int>{0, 0})
            DragSelected(mCurrentPoint, point);
        SetLastDragPoint(point);
        return;
    case kResizing:
        // Without a visible area the earlier limits stay in force.
        if (visible != nullptr)
            SetResizeLimits(*visible);
        ResizeSelectedItem(point);
        break;
    case kScrolling:
        ScrollTowards(point);
        break;
    default:
        return;
    }
    // Must follow the switch, as ScrollTowards measures from the old current point.
    SetLastDragPoint(point);
}

void QSDisplayBoard::MouseUp(const QSMouseEvent& event) {
    // A release without a recorded press, such as one after MouseCancel, is ignored.
    if (!mMouseDown)
        return;
    // A resize's token goes back with the final rectangle before its undo group closes.
    ReleasePendingToken();
    EndUndoGroup();
    mMouseDown = false;
    mMouseDownPoint = {0, 0};
    if (mTrackingMode == kLasso)
        EndLassoSelection();
    else
        HandleMouseDownAtPoint(event, true);
    // Reset only now, because the branch above still needs the mode to tell a plain click from the
    // end of a gesture.
    SetTrackingMode(kNoTracking);
    for (const QSUUID& id : GetSelectedItemIDs())
        if (const std::shared_ptr<QSItem> item = FindItem(id))
            item->SetGestureMark(false);
}

void QSDisplayBoard::RightMouseDown(const QSMouseEvent& event, const QSGenericPoint<int>&) {
    SetLastDragPoint(event.GetLocation());
    mMouseDown = true;
    mMouseDownPoint = event.GetLocation();
    // SelectForContextClick does nothing while a mode is set, so it is cleared first.
    SetTrackingMode(kNoTracking);
    SelectForContextClick(event, false);
}

void QSDisplayBoard::SelectForContextClick(const QSMouseEvent& event, bool skip) {
    if (mTrackingMode != kNoTracking)
        return;
    SetLastDragPoint(event.GetLocation());
    if (skip)
        return;
    const std::shared_ptr<QSListItem> listItem = FindItemAtPoint(event.GetLocation(), nullptr);
    if (!listItem) {
        UnSelectAllItems();
        return;
    }
    const auto shown = std::dynamic_pointer_cast<QSItem>(listItem->FindDisplayItem(mSubscriberID));
    // A click on a card that is already selected keeps the whole selection.
    if (shown && !shown->IsSelected())
        SelectOnlyItem(listItem);
}

void QSDisplayBoard::MouseCancel(const QSMouseEvent&, const QSGenericPoint<int>&) {
    // With this cleared, further drag events do nothing until the next press.
    mMouseDown = false;
    mMouseDownPoint = {0, 0};
    SetTrackingMode(kNoTracking);
}

void QSDisplayBoard::KeyDown(const QSKeyEvent& event) {
    // Read when a gesture starts, so the key must be down before the drag begins.
    mLastKey = event.GetKey();
}

void QSDisplayBoard::KeyUp() {
    mLastKey = QSKey(std::string());
    // The release of any key ends a scroll. If the button is still down, the next drag event
    // chooses a mode afresh.
    if (GetTrackingMode() == kScrolling)
        SetTrackingMode(kNoTracking);
}

void QSDisplayBoard::BeginUndoGroup(QSUndoable* undoable, int action) {
    if (undoable == nullptr)
        return;
    // The old group ends only after the new one has begun.
    std::unique_ptr<QSUndoRecordingScope> group =
        std::make_unique<QSUndoRecordingScope>(*undoable, action, false);
    // The local now holds the old group, whose destructor closes it on return.
    mUndoGroup.swap(group);
}
