#include "board/model/QSDisplayBoardDelegate.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"

#include <algorithm>
#include <climits>

namespace {

// Walks the board's items from the front; stops when the visitor answers true. It walks the map in
// place: a view asks this for every card it draws while cards are dragged, and a copy of the
// order each time would cost more than the look-ups.
template <typename Visit>
void VisitShownItemsAt(QSDisplayBoard& board, const QSGenericPoint<int>& point, Visit visit) {
    bool done = false;
    board.VisitItems([&](QSItemType, const QSUUID& id) {
        if (done)
            return static_cast<QSVisitorStatus>(1);
        const std::shared_ptr<QSItem> shown = board.FindItem(id);
        if (!shown || !shown->IsShown() || !shown->HitTest(point))
            return static_cast<QSVisitorStatus>(0);
        const std::shared_ptr<QSListItem> item = board.FindListItem(id);
        done = item && visit(item);
        return static_cast<QSVisitorStatus>(0);
    });
}

// The smallest rectangle holding both, its size at most the largest int: an item's frame may
// reach the limits of int, and its right edge must not wrap.
QSGenericRect<int> UnionOf(const QSGenericRect<int>& a, const QSGenericRect<int>& b) {
    const long long left = std::min(a.x, b.x);
    const long long top = std::min(a.y, b.y);
    const long long right =
        std::max(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
    const long long bottom =
        std::max(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
    const auto size = [](long long from, long long to) {
        return static_cast<int>(std::clamp<long long>(to - from, 0, INT_MAX));
    };
    return {static_cast<int>(left), static_cast<int>(top), size(left, right), size(top, bottom)};
}

} // namespace

std::shared_ptr<QSListItem>
QSDisplayBoardDelegate::FindItemAtPoint(QSDisplayBoard& board, const QSGenericPoint<int>& point) {
    std::shared_ptr<QSListItem> hit;
    VisitShownItemsAt(board, point, [&hit](const std::shared_ptr<QSListItem>& item) {
        hit = item;
        return true;
    });
    return hit;
}

std::list<std::shared_ptr<QSListItem>>
QSDisplayBoardDelegate::FindItemsAtPoint(QSDisplayBoard& board, const QSGenericPoint<int>& point) {
    std::list<std::shared_ptr<QSListItem>> hits;
    VisitShownItemsAt(board, point, [&hits](const std::shared_ptr<QSListItem>& item) {
        hits.push_back(item);
        return false;
    });
    return hits;
}

void QSDisplayBoardDelegate::DidUpdateItem(QSDisplayBoard& board, const QSUUID& id, bool) {
    if (!board.FindListItem(id))
        return;
    const std::shared_ptr<QSItem> shown = board.FindItem(id);
    if (!shown)
        return;
    const QSGenericRect<int> area = board.GetDisplayArea();
    const QSGenericRect<int> both = UnionOf(area, shown->GetRect());
    if (both != area)
        board.ExtendDisplayAreaToInclude(both);
}

void QSDisplayBoardDelegate::WillChangeZoomLevel(QSDisplayBoard& board, double) {
    if (board.GetBoardItemType() == 2)
        WillScroll(board);
}
