/*
 * Turns a text view's request for linked cards into a delayed one on the card popover of its
 * window. The board and the two callbacks travel in a data source, which the popover asks for the
 * items and the rectangle only when it needs them.
 */
#include "board/qt/QKItemBoxLinksPopover.h"

#include "board/model/QSDisplayBoard.h"
#include "board/qt/QKItemBoxPopoverController.h"
#include "core/base/QSAbstractSingleton.h"

#include <QWidget>

void QKItemBoxLinksPopover::ShowLinks(QWidget& view, int preferredEdge,
                                      const std::shared_ptr<QSDisplayBoardBase>& board,
                                      std::function<std::set<QSUUID>()> items,
                                      std::function<QSGenericRect<int>()> anchor) {
    QKItemBoxPopoverController* popover = QKItemBoxPopoverController::ForWindow(view.window());
    const auto cards = std::dynamic_pointer_cast<QSDisplayBoard>(board);
    // Any other kind of board ends the request here, before the callbacks are moved from.
    if (popover == nullptr || !cards)
        return;
    QSItemBoxPopoverDatasource datasource;
    datasource.mBoard = cards;
    datasource.mGetListItemIDs = std::move(items);
    datasource.mGetRect = std::move(anchor);
    popover->resetInView(&view, preferredEdge, std::move(datasource));
}

void QKInstallLinksPopover() {
    QSAbstractSingleton<QKLinksPopover>::Install(std::make_unique<QKItemBoxLinksPopover>());
}
