// What the board view asks of the card popover: a click on a card of a board that draws its
// cards itself shows the cards linked to it; drags, resizes and scrolls close it.
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "core/lists/QSListItem.h"

#include <QMouseEvent>

#include <cmath>

namespace {

// A scene card that stands for no scene shows no popover.
constexpr QSItemType kSceneItem = 4;

} // namespace

// Looks the controller up through the window on first use and keeps it. A null result is not
// remembered as an answer: the next call asks again.
QKItemBoxPopoverController* QKBoardView::GetItemBoxPopoverController() {
    if (!mItemBoxPopoverController)
        mItemBoxPopoverController = QKItemBoxPopoverController::ForWindow(window());
    return mItemBoxPopoverController;
}

void QKBoardView::SetItemBoxPopoverController(QKItemBoxPopoverController* controller) {
    mItemBoxPopoverController = controller;
}

// Closes the popover only in the mode where a click opens it; DismissPopover closes it whatever
// the mode. Neither creates a controller, since both test the member and do not call the getter.
void QKBoardView::ClosePopoverIfShown() {
    if (QKItemBoxPopoverController::ShowsOnClick() && mItemBoxPopoverController &&
        mItemBoxPopoverController->isShown())
        mItemBoxPopoverController->close();
}

void QKBoardView::DismissPopover() {
    if (mItemBoxPopoverController && mItemBoxPopoverController->isShown())
        mItemBoxPopoverController->close();
}

// Answers true only when the popover was shown; false leaves the click to the caller.
bool QKBoardView::CachedListItemMouseEvent(const QMouseEvent& event) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    // A board that edits its cards in place shows them live already.
    if (!board || board->EditsItemsInPlace() || event.button() != Qt::LeftButton ||
        (event.modifiers() & Qt::ControlModifier) != 0 ||
        !QKItemBoxPopoverController::ShowsOnClick())
        return false;
    const QSGenericPoint<int> point = ViewToBoard(event.position());
    // The lookup of the card also updates the cursor, so that happens even when the click then
    // shows nothing.
    const std::shared_ptr<QSItem> card = UpdateCursorAtPointInBoard(point);
    if (!card || (card->GetItemType() == kSceneItem && card->GetIndex() == -1))
        return false;
    QKItemBoxPopoverController* popover = GetItemBoxPopoverController();
    if (popover == nullptr)
        return false;
    QSItemBoxPopoverDatasource datasource;
    datasource.mBoard = board;
    // The callbacks can run after this call, when the view or the card may be gone, so they hold
    // both without keeping them alive and check before use.
    const QPointer<QKBoardView> view(this);
    const std::weak_ptr<QSItem> weakCard = card;
    datasource.mGetListItemIDs = [view, point] {
        // The board is fetched at the time of the call, not captured. The ids go into a set, so a
        // list item found twice counts once.
        std::set<QSUUID> ids;
        const std::shared_ptr<QSDisplayBoard> shown = view ? view->GetBoard() : nullptr;
        if (shown && view->GetBoardDelegate() != nullptr)
            for (const auto& item : view->GetBoardDelegate()->FindItemsAtPoint(*shown, point))
                ids.insert(item->GetUUID());
        return ids;
    };
    datasource.mGetRect = [view, weakCard] {
        const std::shared_ptr<QSItem> item = weakCard.lock();
        if (!view || !item)
            return QSGenericRect<int>{0, 0, 0, 0};
        const QSGenericRect<int>& rect = item->GetRect();
        const QPointF origin = view->BoardToView({rect.x, rect.y});
        const double zoom = view->GetZoomFactor();
        // Position and size go from board units to view pixels: at zoom 1.5 a card 100 by 61 gives
        // 150 by 92, as 91.5 rounds up.
        return QSGenericRect<int>{static_cast<int>(std::lround(origin.x())),
                                  static_cast<int>(std::lround(origin.y())),
                                  static_cast<int>(std::lround(rect.width * zoom)),
                                  static_cast<int>(std::lround(rect.height * zoom))};
    };
    datasource.mUpdateCursor = [view, weakCard] {
        if (view)
            view->UpdateCursorWithItem(weakCard);
    };
    popover->showPopoverInView(this, QKItemBoxPopoverController::kMaxYEdge, std::move(datasource));
    return true;
}
