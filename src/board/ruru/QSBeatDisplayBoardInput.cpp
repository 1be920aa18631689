// What the writer's mouse and keys do on the Ruru Rired.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/model/QSItem.h"
#include "board/undo/QSBeatResizeUndo.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSContextMenu.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/events/QSMouseEvent.h"
#include "core/events/QSPlatformInput.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

const std::string& kGroup = QSUsageEvents::kCategoryRuruRired;
constexpr int kBeatKind = 2;
constexpr QSListItemType kLinkListType = 6;
constexpr std::int32_t kDeleteAction = 1048;
// The undo group a resize holds for its whole gesture.
constexpr std::int32_t kResizeAction = 1067;
// The virtual key code of Command (Ctrl here).
constexpr std::int32_t kCommandKeyCode = 55;
// Boundary locations below this are inside a card, not on its edges.
constexpr int kFirstEdge = 5;

const QSKey& SpaceKey() {
    static const QSKey space(std::string(" "));
    return space;
}

// Without the platform's input there is no key held.
bool IsCommandHeld() {
    return QSAbstractSingleton<QSPlatformInput>::Instance() != nullptr &&
           QSIsModifierKeyDown(kCommandKeyCode);
}

// The key code is tested along with the character, so a special key that happens to carry the same
// character does not match.
bool IsCharacter(const QSKey& key, char character) {
    return key.GetKeyCode() == QSKeyMap::kPlainCharacter &&
           key.GetCharacter() == static_cast<unsigned short>(character);
}

} // namespace

void QSBeatDisplayBoard::MouseDoubleClick(const QSMouseEvent& event,
                                          const std::shared_ptr<QSListItem>& clicked) {
    const QSGenericPoint<int> point = event.GetLocation();
    if (!clicked) {
        TrackAnalyticsEvent(QSUsageEvents::kEventDblClkAddBeat, kGroup, "");
        CreateItemAt(point, kBeatKind);
        return;
    }
    // Held in a local, since the lambda captures it by reference and the delegates need it
    // throughout the loop. The board opens no editor here itself; the delegates decide what
    // editing at that point means.
    const QSUUID id = clicked->GetUUID();
    ForEachBoardDelegate(
        [this, &point, &id](QSDisplayBoardDelegate& d) { d.EditItemAtPoint(*this, point, id); });
}

void QSBeatDisplayBoard::RightMouseDown(const QSMouseEvent& event,
                                        const QSGenericPoint<int>& menuPoint) {
    // A secondary click ends a resize under way: after it no release of the press comes, and
    // the resize's token and undo step would stay open for whatever follows.
    ReleasePendingToken();
    EndUndoGroup();
    QSDisplayBoard::RightMouseDown(event, menuPoint);
    // Looked up after the base class has handled the press, so that a click on a connector also
    // clears whatever selection stands by then.
    const std::shared_ptr<QSListItem> item = FindItemAtPoint(event.GetLocation(), nullptr);
    if (item && item->GetType() == kLinkListType)
        UnSelectAllItems();
}

void QSBeatDisplayBoard::MouseCancel(const QSMouseEvent& event,
                                     const QSGenericPoint<int>& menuPoint) {
    // Copied rather than kept as a reference: the base class and the picked command may both
    // change the selection, and the comparison at the end needs the state from before them.
    const std::deque<QSUUID> before = GetSelectedItemIDs();
    QSDisplayBoard::MouseCancel(event, menuPoint);
    mContextMenuPoint = event.GetLocation();
    if (const std::shared_ptr<QSListItem> clicked = FindItemAtPoint(mContextMenuPoint, nullptr)) {
        SetLastDragPoint(mContextMenuPoint);
        ShowContextMenu(menuPoint, clicked);
    } else {
        ShowContextMenu(menuPoint);
    }
    // The menu is modal: this follows whatever the picked command did.
    PostSelectionChanged(before);
}

void QSBeatDisplayBoard::ShowContextMenu(const QSGenericPoint<int>& menuPoint) {
    // A null item stands for a click on the bare board.
    ShowContextMenu(menuPoint, nullptr);
}

void QSBeatDisplayBoard::ShowContextMenu(const QSGenericPoint<int>& menuPoint,
                                         const std::shared_ptr<QSListItem>& clicked) {
    const QSContextMenuItems items = GetAdditionalContextMenuItems(clicked);
    const QSContextMenuItem picked = QSContextMenu().PopupItems(items, menuPoint, false);
    HandleCommand(picked, clicked);
}

// The first move after a press picks the mode from what lies under the press point, and later
// moves skip that and go straight to the switch. The mode is therefore fixed for the gesture, even
// when the pointer passes over other cards.
void QSBeatDisplayBoard::TrackMouseDrag(const QSGenericPoint<int>& point,
                                        const QSGenericRect<int>* visible) {
    // Only a recorded press starts a gesture: a card in the corner can be dragged from (0, 0).
    if (!IsMouseDown())
        return;
    if (GetTrackingMode() == kNoTracking) {
        const QSGenericPoint<int> down = GetMouseDownPoint();
        // With space as the last key nothing is looked up, so scrolling wins even when the press
        // was on a card.
        const std::shared_ptr<QSListItem> clicked =
            GetLastKey() == SpaceKey() ? nullptr : FindItemAtPoint(down, nullptr);
        const std::shared_ptr<QSItem> card =
            clicked ? std::dynamic_pointer_cast<QSItem>(clicked->FindDisplayItem(GetSubscriberID()))
                    : nullptr;
        const std::deque<QSUUID>& selected = GetSelectedItemIDs();
        if (GetLastKey() == SpaceKey()) {
            SetTrackingMode(kScrolling);
        } else if (!clicked) {
            SetTrackingMode(kLasso);
            // The lasso is anchored where the button went down, not at the current point, which
            // has already moved on.
            BeginLassoSelection(down);
        } else if (card && std::find(selected.begin(), selected.end(), clicked->GetUUID()) !=
                               selected.end()) {
            // Locations 0 to 4 drag the card and 5 or more resize it, with the same number then
            // naming the edges to SetResizeEdges.
            if (GetBoundaryLocation() < kFirstEdge) {
                TrackAnalyticsEvent(QSUsageEvents::kEventMoveBeat, kGroup, "");
                SetTrackingMode(kDragging);
            } else {
                TrackAnalyticsEvent(QSUsageEvents::kEventResizeBeat, kGroup, "");
                const QSUUID id = clicked->GetUUID();
                auto token = std::make_unique<PendingRectToken>(this, "SetItemRect", true, id,
                                                                card->GetRect());
                // Taken before the move empties the pointer. The board owns the token from here
                // on, and this reference is good only until ReleasePendingToken.
                PendingRectToken& held = *token;
                SetPendingToken(std::move(token));
                if (!held.TryAcquire()) {
                    // A refused token leaves the mode at kNoTracking with no undo group open, so
                    // the next move asks again.
                    ReleasePendingToken();
                    return;
                }
                SetTrackingMode(kResizing);
                SetResizeEdges(GetBoundaryLocation());
                // Opened only once the token is held, so that a refusal leaves no group to close.
                BeginUndoGroup(this, kResizeAction);
                SetUndoValue(QSBeatResizeUndo::kResizedItem,
                             reinterpret_cast<std::intptr_t>(&id));
                SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                             reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
            }
            BringSelectedItemsToFront();
        }
        // A press on an item that is not selected picks no mode, and neither does one without a
        // card on this board. The last drag point then stays as it was.
        if (GetTrackingMode() == kNoTracking)
            return;
    }
    switch (GetTrackingMode()) {
    case kLasso:
        UpdateLasso(point);
        break;
    case kDragging:
        // The drag session shows the cards following the pointer; the drop moves them.
        break;
    case kResizing:
        // Without a visible rectangle the limits set by an earlier move stay in force.
        if (visible != nullptr)
            SetResizeLimits(*visible);
        ResizeSelectedItem(point);
        break;
    case kScrolling:
        ScrollTowards(point);
        // Leaves before the last drag point is updated, unlike the lasso, drag and resize cases.
        return;
    default:
        return;
    }
    // DrawItemOverlay and CanMoveItemBy look up the drop target at this point, so a drag must
    // record it on each move although it changes no card here.
    SetLastDragPoint(point);
}

void QSBeatDisplayBoard::MouseUp(const QSMouseEvent& event) {
    QSDisplayBoard::MouseUp(event);
    // The identifiers are gathered first, because a delegate called in the second loop could
    // change the map and invalidate an iterator over it.
    std::vector<QSUUID> ids;
    for (const auto& entry : GetItemMap())
        ids.push_back(entry.second);
    for (const QSUUID& id : ids) {
        const std::shared_ptr<QSDisplayData> card = FindDisplayData(id);
        if (card && !card->IsSelected())
            ForEachBoardDelegate(
                [this, &id](QSDisplayBoardDelegate& d) { d.InvalidateItem(*this, id); });
    }
}

void QSBeatDisplayBoard::KeyDown(const QSKeyEvent& event) {
    QSDisplayBoard::KeyDown(event);
    const QSKey key = event.GetKey();
    const int code = key.GetKeyCode();
    if (code == QSKeyMap::kDelete || code == QSKeyMap::kFwdDelete) {
        if (GetSelectedItemIDs().empty())
            return;
        // Opened after the check for an empty selection, so that a delete with nothing selected
        // records no undo step.
        const QSUndoRecordingScope recording(*this, kDeleteAction, false);
        TrackAnalyticsEvent(QSUsageEvents::kEventDeleteBeat, kGroup, "");
        RemoveSelectedItems();
        return;
    }
    // This and the comma are tested before the Command key, so they zoom with or without it. From
    // a level of 1 the full stop asks for 2 and the comma for 0.5.
    if (IsCharacter(key, '.')) {
        SetZoomLevel(GetZoomLevel() * 2);
        return;
    }
    if (IsCharacter(key, ',')) {
        SetZoomLevel(GetZoomLevel() * 0.5);
        return;
    }
    // Returns whatever the key was, so an arrow pressed with Command never moves the cards.
    if (IsCommandHeld()) {
        if (IsCharacter(key, '+'))
            ZoomIn();
        else if (IsCharacter(key, '-'))
            ZoomOut();
        return;
    }
    if (key.IsArrowKey() && !GetSelectedItemIDs().empty())
        MoveSelectionByKey(code, event.IsShiftDown());
}

void QSBeatDisplayBoard::MoveSelectionByKey(int keyCode, bool shift) {
    // With snapping on, a plain arrow moves half a grid cell: 10 for a grid of 20, and 7 for a
    // grid of 15, since 7.5 is cut down. With it off the step is 1. Shift moves three whole cells,
    // 60 for a grid of 20, whether snapping is on or not.
    const float half = IsSnapToGrid() ? static_cast<float>(GetGridSize()) * 0.5f : 1.0f;
    const int step = shift ? GetGridSize() * 3 : static_cast<int>(half);
    int dx = 0;
    int dy = 0;
    switch (keyCode) {
    case QSKeyMap::kUpArrow:
        dy = -step;
        break;
    case QSKeyMap::kDownArrow:
        dy = step;
        break;
    case QSKeyMap::kLeftArrow:
        dx = -step;
        break;
    case QSKeyMap::kRightArrow:
        dx = step;
        break;
    default:
        return;
    }
    // The card furthest in the direction of the move leads; ties keep the earlier card.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    // Empty at first, which makes the first card found the lead wherever it lies.
    QSGenericRect<int> lead(0, 0, 0, 0);
    for (const QSUUID& id : selected) {
        const std::shared_ptr<QSItem> card = FindItem(id);
        if (!card)
            continue;
        const QSGenericRect<int> r = card->GetRect();
        const bool further = (dy < 0 && r.y < lead.y) ||
                             (dy > 0 && r.GetBottom() > lead.GetBottom()) ||
                             (dx < 0 && r.x < lead.x) || (dx > 0 && r.GetRight() > lead.GetRight());
        if (lead.width < 1 || lead.height < 1 || further)
            lead = r;
    }
    // None of the selected cards gave a usable frame, so there is nothing to measure the move by.
    if (lead.width < 1 || lead.height < 1)
        return;
    // In 64 bits: frames from files and grids from settings may stand far out.
    const auto moved = [](int from, int by) {
        // Adding 10 to INT_MAX - 5 gives INT_MAX here, where plain int addition would overflow.
        return static_cast<int>(
            std::clamp<long long>(static_cast<long long>(from) + by, INT_MIN, INT_MAX));
    };
    const auto inside = [](long long from, long long size, long long areaFrom, long long areaSize) {
        // Touching the far edge still counts as inside: in an area from 0 to 100, a card 10 wide
        // may stand at 90 but not at 91.
        return from >= areaFrom && areaFrom + areaSize >= from + size;
    };
    // The snapped point serves only this check, while the move itself gets the plain dx and dy.
    // Either the whole selection moves or none of it: a lead that would leave the area stops every
    // card, with no shorter move tried.
    const QSGenericPoint<int> to = ApplySnapToGrid({moved(lead.x, dx), moved(lead.y, dy)});
    const QSGenericRect<int> area = GetDisplayArea();
    if (inside(to.x, lead.width, area.x, area.width) &&
        inside(to.y, lead.height, area.y, area.height))
        MoveSelectedItemsBy(selected, dx, dy, {0, 0});
}
