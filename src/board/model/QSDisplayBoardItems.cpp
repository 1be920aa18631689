// Where a board's items stand, how they leave it and how they are found; the board's plane and
// grid.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSItem.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSList.h"
#include "script/document/QSScript.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

bool QSDisplayBoard::FindItemEntry(QSUUID id) const {
    // Answered from the counts kept per id, without a walk through the item map.
    return mEntryCounts.contains(id);
}

std::shared_ptr<QSListItem> QSDisplayBoard::FindListItem(const QSUUID& id) const {
    return mScript != nullptr ? mScript->FindBoardListItem(id, mSubscriberID) : nullptr;
}

// Null without a script, and also when what is found is not a QSItem, so callers must test the
// result.
std::shared_ptr<QSItem> QSDisplayBoard::FindItem(const QSUUID& id) const {
    return mScript != nullptr
               ? std::dynamic_pointer_cast<QSItem>(mScript->FindBoardItem(id, mSubscriberID))
               : nullptr;
}

std::shared_ptr<QSDisplayData> QSDisplayBoard::FindDisplayData(const QSUUID& id) const {
    return mScript != nullptr ? std::dynamic_pointer_cast<QSDisplayData>(
                                    mScript->FindDisplayItem(id, mSubscriberID))
                              : nullptr;
}

// Outside a gesture the change needs a token of its own, and a refusal returns before anything has
// changed. While a token is pending, no new one is requested. An item that does not publish its
// changes goes ahead without acquiring one.
void QSDisplayBoard::SetItemRect(QSItem& item, const QSGenericRect<int>& rect, bool flag) {
    QSListItem* const listItem = item.mListItem;
    if (listItem == nullptr)
        return;
    const QSUUID id = listItem->GetUUID();
    if (mPendingToken) {
        // The gesture's token stands for the change; it carries the item's latest rectangle.
        auto* pending = dynamic_cast<PendingRectToken*>(mPendingToken.get());
        // The name is tested before the parameter is read, because the cast to QSUUID holds only
        // for a token of this kind.
        if (pending != nullptr && pending->GetName() == "SetItemRect" &&
            *static_cast<const QSUUID*>(pending->GetParam(0).GetValue()) == id)
            pending->ReplaceParam(1, std::make_unique<QSTokenParam<QSGenericRect<int>>>(rect));
    } else {
        const QSCollabCommandBatch transaction;
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSGenericRect<int>&> token(
            this, "SetItemRect", true, id, rect);
        if (item.PublishesChanges() && !token.TryAcquire())
            return;
    }
    // Views are told while the item still has its old rectangle, so they can still ask for the
    // place it is about to leave.
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) { d.InvalidateItem(*this, id); });
    const QSGenericRect<int> oldRect = item.GetRect();
    item.SetRect(rect);
    DidUpdateItem(*listItem, &oldRect, flag);
}

// Moves one item by a distance under its own token. The token is requested with the distance as
// given; snapping comes later and changes only what is applied here.
void QSDisplayBoard::MoveItemRect(QSItem& item, int dx, int dy, QSGenericPoint<int> offset,
                                  bool flag) {
    QSListItem* const listItem = item.mListItem;
    if (listItem == nullptr)
        return;
    const QSUUID id = listItem->GetUUID();
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const int&, const int&,
                              const QSGenericPoint<int>&>
        token(this, "MoveItemRect", true, id, dx, dy, offset);
    if (!token.TryAcquire())
        return;
    // Taken before the move, since both the undo record and DidUpdateItem need the rectangle as it
    // was.
    const QSGenericRect<int> oldRect = item.GetRect();
    const QSItemRectChange change{id, oldRect};
    // The address is that of a local, so it is good only until this method returns.
    SetUndoValue(QSBoardChangeCodes::kItemRect, reinterpret_cast<std::intptr_t>(&change));
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) { d.InvalidateItem(*this, id); });
    if (IsSnapToGrid()) {
        // The target is snapped, not the distance. With a grid of 20, an item at x 37 moved by 5
        // would reach 42, goes to 40, and dx becomes 3. From x 40 a move by 4 snaps back to 40,
        // and dx becomes 0.
        const QSGenericPoint<int> snapped = SnapPointToGrid({oldRect.x + dx, oldRect.y + dy});
        dx = snapped.x - oldRect.x;
        dy = snapped.y - oldRect.y;
    }
    item.OffsetRect(dx, dy, offset);
    DidUpdateItem(*listItem, &oldRect, flag);
}

// Takes an entry off the board and answers the one after it, so a caller can go on walking the
// map. The order matters: the removal is recorded and the rectangle read while the item can still
// be found, and the delegates are told once the entry is gone.
QSDisplayBoard::ItemMap::iterator QSDisplayBoard::RemoveItem(ItemMap::iterator entry) {
    // Copied, because the id is still needed after the entry is erased.
    const QSUUID id = entry->second;
    RecordRemovedItem(id);
    // Stays empty if no item is found; the delegates are told all the same.
    QSGenericRect<int> oldRect(0, 0, 0, 0);
    if (const std::shared_ptr<QSItem> item = FindItem(id))
        oldRect = item->GetRect();
    if (const std::shared_ptr<QSListItem> listItem = FindListItem(id)) {
        const std::list<std::shared_ptr<QSListItem>> removed{listItem};
        // Points at the local list, which ends with this block.
        SetUndoValue(QSBoardChangeCodes::kRemovingItems, reinterpret_cast<std::intptr_t>(&removed));
        listItem->RemoveDisplayItem(mSubscriberID);
    }
    const auto next = EraseEntry(entry);
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& d) { d.DidRemoveItem(*this, id, oldRect); });
    return next;
}

void QSDisplayBoard::RemoveItemByID(QSUUID id) {
    if (const auto entry = FindEntry(id); entry != mItemMap.end())
        RemoveItem(entry);
}

void QSDisplayBoard::RemoveSelectedItems() {
    // A copy, so the loop does not depend on a selection that the removals may change.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    for (const QSUUID& id : selected)
        RemoveItemByID(id);
}

void QSDisplayBoard::SetDisplayArea(const QSGenericRect<int>& area) {
    // An equal area ends here, so delegates are called only for a real change.
    if (area == mDisplayArea)
        return;
    mDisplayArea = area;
    ForEachBoardDelegate(
        [this](QSDisplayBoardDelegate& d) { d.DidChangeDisplayArea(*this, mDisplayArea); });
}

namespace {

// A size grown by an amount, at most the largest int: frames from outside may be that far off.
int Grown(int size, int by) {
    // The amount counts without its sign: 100 grown by -30 is 130. It is widened before abs,
    // because the smallest int has no positive counterpart in int.
    return static_cast<int>(std::min<long long>(
        static_cast<long long>(size) + std::abs(static_cast<long long>(by)), INT_MAX));
}

} // namespace

// Makes room on the side the amount points to. A positive amount only enlarges the plane. For a
// negative one the plane's origin stays put, so the plane grows and every item is shifted instead:
// -30 turns a width of 800 into 830 and moves the items by 30.
void QSDisplayBoard::ScrollBy(int dx, int dy) {
    const QSGenericPoint<int> offset = GetDefaultMoveOffset();
    int scrolledX = 0;
    int scrolledY = 0;
    if (dx != 0) {
        QSGenericRect<int> area = GetDisplayArea();
        area.width = Grown(area.width, dx);
        SetDisplayArea(area);
        if (dx < 0) {
            // Negating the smallest int would overflow, so the largest int stands in.
            scrolledX = dx == INT_MIN ? INT_MAX : -dx;
            OffsetAllItems(scrolledX, 0, offset);
        }
    }
    if (dy != 0) {
        // Read again, so that the width just grown is not lost.
        QSGenericRect<int> area = GetDisplayArea();
        area.height = Grown(area.height, dy);
        SetDisplayArea(area);
        if (dy < 0) {
            scrolledY = dy == INT_MIN ? INT_MAX : -dy;
            OffsetAllItems(0, scrolledY, offset);
        }
    }
    // Scrolls the views by the distance the items were shifted, so that they follow them.
    if (scrolledX != 0 || scrolledY != 0)
        ScrollWindow(scrolledX, scrolledY, nullptr, false);
}

// Grows the plane to the right and downwards only, and answers by how much. A rectangle from 700
// to 900 on a plane ending at 800 gives 100; one that fits gives 0. Parts to the left of or above
// the plane do not count.
QSGenericPoint<int> QSDisplayBoard::ExtendDisplayAreaToInclude(const QSGenericRect<int>& rect) {
    const QSGenericRect<int> area = GetDisplayArea();
    // In 64 bits: frames from files and clipboards may reach the limits of int.
    const auto growth = [](int from, int size, int areaFrom, int areaSize) {
        const long long grown =
            static_cast<long long>(from) + size - (static_cast<long long>(areaFrom) + areaSize);
        return static_cast<int>(std::clamp<long long>(grown, 0, INT_MAX));
    };
    const QSGenericPoint<int> grown{growth(rect.x, rect.width, area.x, area.width),
                                    growth(rect.y, rect.height, area.y, area.height)};
    if (grown.x > 0 || grown.y > 0)
        ScrollBy(grown.x, grown.y);
    return grown;
}

void QSDisplayBoard::OffsetAllItems(int dx, int dy, const QSGenericPoint<int>& offset) {
    // Each item asks for its own token and is snapped by itself, so with snapping on the items may
    // move by different distances.
    for (const QSUUID& id : GetItemIDs())
        if (const std::shared_ptr<QSItem> item = FindItem(id))
            MoveItemRect(*item, dx, dy, offset, false);
}

void QSDisplayBoard::ScrollWindow(int dx, int dy, void* view, bool keepOrigin) {
    // The vertical part is dropped while that axis is off; the delegates are still called, even if
    // nothing is left to scroll.
    const QSGenericPoint<int> delta{dx, IsScrollAxisEnabled(1) ? dy : 0};
    ForEachBoardDelegate(
        [&](QSDisplayBoardDelegate& d) { d.ScrollWindow(*this, delta, view, keepOrigin); });
}

void QSDisplayBoard::SetScrollAxisEnabled(int axis, bool enabled) {
    // Axis 0 is horizontal, 1 vertical and 3 both; other values change nothing.
    if (axis == 0 || axis == 3)
        mHorizontalScrollEnabled = enabled;
    if (axis == 1 || axis == 3)
        mVerticalScrollEnabled = enabled;
}

bool QSDisplayBoard::IsScrollAxisEnabled(int axis) {
    switch (axis) {
    case 0:
        return mHorizontalScrollEnabled;
    case 1:
        return mVerticalScrollEnabled;
    case 3:
        // Asking for both is true only if each of them is on.
        return mHorizontalScrollEnabled && mVerticalScrollEnabled;
    default:
        return false;
    }
}

void QSDisplayBoard::SetSnapToGrid(bool on) {
    const QSCollabCommandBatch transaction;
    // Despite the token's name the value is set, not flipped: the token carries the wanted state,
    // and a refusal leaves the old one.
    QSSubscriberDelegateToken<QSDisplayBoard, const bool&> token(this, "ToggleSnapToGrid", true,
                                                                 on);
    if (token.TryAcquire())
        mSnapToGrid = on;
}

void QSDisplayBoard::SetGridSize(int size) {
    // A smaller size is ignored and the old one stays, which keeps the half grid that snapping
    // divides by from reaching 0.
    if (size >= 2)
        mGridSize = size;
}

// Rounds to the nearest multiple of half the grid without asking whether snapping is on; that is
// up to the caller.
QSGenericPoint<int> QSDisplayBoard::SnapPointToGrid(const QSGenericPoint<int>& point) {
    const float half = static_cast<float>(GetGridSize()) * 0.5f;
    const auto snap = [half](int c) {
        // The outer rounding matters for odd grids: with a size of 25 the half is 12.5, so 40 goes
        // to 3 halves, 37.5, and then to 38.
        return static_cast<int>(std::round(std::round(static_cast<float>(c) / half) * half));
    };
    return {snap(point.x), snap(point.y)};
}
