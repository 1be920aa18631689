// Dragging, moving and resizing a board's items.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/commands/QSUndoRecordingScope.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// A resize edge on the half grid while snapping is on.
int SnapEdge(int value, bool snap, int gridSize) {
    if (!snap)
        return value;
    // At least 1, or a grid size of 1 would divide by zero. With a grid of 20 the step is 10 and
    // an edge at 47 goes to 50; a grid of 25 gives a step of 12, as the division drops the rest.
    const int half = std::max(gridSize / 2, 1);
    return static_cast<int>(std::round(static_cast<double>(value) / half) * half);
}

} // namespace

QSGenericPoint<int> QSDisplayBoard::SetLastDragPoint(const QSGenericPoint<int>& point) {
    const QSGenericPoint<int> old = mCurrentPoint;
    mPreviousPoint = mCurrentPoint;
    mCurrentPoint = point;
    return old;
}

void QSDisplayBoard::DragSelected(const QSGenericPoint<int>& from, const QSGenericPoint<int>& to) {
    bool go = true;
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& delegate) {
        // After the first refusal the remaining delegates are not asked.
        if (go)
            go = delegate.DidDragSelection(*this, from, to);
    });
    if (!go)
        return;
    // Taken by value, so the ids handed on stay fixed whatever the moves do to the selection.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // Only the first id is checked here: if it finds no item, nothing moves, even if later ids
    // would. MoveItemsBy skips the later ones singly.
    if (selected.empty() || (dx == 0 && dy == 0) || !FindItem(selected.front()))
        return;
    MoveSelectedItemsBy(selected, dx, dy, GetDefaultMoveOffset());
    SetLastDragPoint(to);
}

void QSDisplayBoard::MoveSelectedItemsBy(const std::deque<QSUUID>& ids, int dx, int dy,
                                         const QSGenericPoint<int>& offset) {
    MoveItemsBy(std::list<QSUUID>(ids.begin(), ids.end()), dx, dy, offset);
}

void QSDisplayBoard::MoveItemsBy(const std::list<QSUUID>& ids, int dx, int dy,
                                 const QSGenericPoint<int>& offset) {
    // The scope lives until the method returns, so the moves of all the items are recorded under
    // one move action.
    const QSUndoRecordingScope recording(*this, QSBoardChangeCodes::kMoveAction, false);
    // What is passed is the address of the board's member, not its value.
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&mSubscriberID));
    for (const QSUUID& id : ids) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        // MoveItemRect asks for a token per item, so a refusal leaves that item in place while the
        // others still move.
        if (item && item->mListItem != nullptr)
            MoveItemRect(*item, dx, dy, offset, false);
    }
}

// Moves the edges named in mResizeEdges to the point and leaves the opposite ones where they are.
// Only the first selected item is resized. The horizontal and vertical edges are handled apart, so
// a corner is simply one of each.
void QSDisplayBoard::ResizeSelectedItem(const QSGenericPoint<int>& point) {
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    if (selected.empty())
        return;
    const std::shared_ptr<QSItem> item = FindItem(selected.front());
    if (!item)
        return;
    QSGenericRect<int> rect = item->GetRect();
    const QSGenericRect<int> limits = mResizeLimits;
    const bool snap = IsSnapToGrid();
    const int grid = GetGridSize();
    if ((mResizeEdges & kLeftEdge) != 0) {
        const int left = SnapEdge(std::max(point.x, limits.x), snap, grid);
        // The width must change before x does, as it needs the old x. From x 100 and width 50, a
        // left edge at 80 gives width 70, and the right edge stays at 150.
        rect.width += rect.x - left;
        rect.x = left;
    } else if ((mResizeEdges & kRightEdge) != 0) {
        const int right = SnapEdge(std::min(point.x, limits.GetRight()), snap, grid);
        rect.width = right - rect.x;
    }
    if ((mResizeEdges & kTopEdge) != 0) {
        const int top = SnapEdge(std::max(point.y, limits.y), snap, grid);
        rect.height += rect.y - top;
        rect.y = top;
    } else if ((mResizeEdges & kBottomEdge) != 0) {
        const int bottom = SnapEdge(std::min(point.y, limits.GetBottom()), snap, grid);
        rect.height = bottom - rect.y;
    }
    SetItemRect(*item, rect, false);
    // Keeps the pointer's own position, not the limited or snapped edge.
    SetLastDragPoint(point);
}

// The window scrolls against the pointer's movement, as if the plane were pulled along. A pointer
// going from 100 to 90 gives ceil(9.9) = 10; one going from 100 to 110 gives ceil(-9.9) = -9.
void QSDisplayBoard::ScrollTowards(const QSGenericPoint<int>& point) {
    const auto step = [](int from, int to) {
        return static_cast<int>(std::ceil((from - to) * 0.99));
    };
    ScrollWindow(step(mCurrentPoint.x, point.x), step(mCurrentPoint.y, point.y), nullptr, true);
}

bool QSDisplayBoard::CanMoveItemBy(const QSUUID& id, const QSGenericPoint<int>& delta) {
    const std::shared_ptr<QSItem> item = FindItem(id);
    // An id that finds no item does not stand in the way of a move.
    if (!item)
        return true;
    const QSGenericRect<int> area = GetDisplayArea();
    const QSGenericRect<int> rect = item->GetRect();
    // In 64 bits: a frame read from outside may stand at the limits of int.
    const long long movedX = static_cast<long long>(rect.x) + delta.x;
    const long long movedY = static_cast<long long>(rect.y) + delta.y;
    // Clamped before the cast, as a value outside int would not survive the narrowing.
    const QSGenericPoint<int> snapped =
        ApplySnapToGrid({static_cast<int>(std::clamp<long long>(movedX, INT_MIN, INT_MAX)),
                         static_cast<int>(std::clamp<long long>(movedY, INT_MIN, INT_MAX))});
    // The left and top are judged at the snapped position, the right and bottom at the unsnapped
    // one.
    return snapped.x >= area.x &&
           movedX + rect.width <= static_cast<long long>(area.x) + area.width &&
           snapped.y >= area.y &&
           movedY + rect.height <= static_cast<long long>(area.y) + area.height;
}

void QSDisplayBoard::MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>& from,
                               const QSGenericPoint<int>& to) {
    int dx = to.x - from.x;
    int dy = to.y - from.y;
    if (IsSnapToGrid()) {
        // The first item that holds the press point sets the distance for all. With a grid of 20,
        // an item at x 13 moved by 10 would reach 23, snaps to 20, and dx becomes 7 for every id.
        // If no item holds the point, the plain distance is used.
        for (const QSUUID& id : ids) {
            const std::shared_ptr<QSItem> item = FindItem(id);
            // The qualified name calls QSDisplayData's own test, not an override of it.
            if (!item || !item->QSDisplayData::HitTest(mMouseDownPoint))
                continue;
            const QSGenericRect<int> rect = item->GetRect();
            const QSGenericPoint<int> snapped = SnapPointToGrid({rect.x + dx, rect.y + dy});
            dx = snapped.x - rect.x;
            dy = snapped.y - rect.y;
            break;
        }
    }
    MoveItemsBy(ids, dx, dy, {0, 0});
}
