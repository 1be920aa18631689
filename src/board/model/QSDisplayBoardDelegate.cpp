#include "board/model/QSDisplayBoardDelegate.h"

#include "board/items/QSItem.h"
#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSUndoObject.h"

#include <algorithm>

namespace {

// Walks the board's items from the front; stops when the visitor answers true.
template <typename Visit>
void VisitShownItemsAt(QSDisplayBoard& board, const QSGenericPoint<int>& point, Visit visit) {
    for (const QSUUID& id : board.GetItemIDs()) {
        const std::shared_ptr<QSListItem> item = board.FindListItem(id);
        const std::shared_ptr<QSItem> shown = board.FindItem(id);
        if (item && shown && shown->IsShown() && shown->HitTest(point) && visit(item))
            return;
    }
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
    const QSGenericRect<int> both = QSGenericRect<int>::Union(area, shown->GetRect());
    if (both != area)
        board.ExtendDisplayAreaToInclude(both);
}

void QSDisplayBoardDelegate::WillChangeZoomLevel(QSDisplayBoard& board, double) {
    if (board.GetBoardItemType() == 2)
        WillScroll(board);
}

std::function<void(QSUndoObject&, QSUndoObject&)>
QSDisplayBoardDelegate::PrepareUndo(QSDisplayBoard&) {
    return [](QSUndoObject& undo, QSUndoObject& redo) { undo.PerformUndo(redo); };
}
