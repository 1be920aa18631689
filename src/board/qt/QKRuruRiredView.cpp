/*
 * Lays the board's lasso over the board view as a child widget, made at the first lasso and then
 * hidden and reused.
 */
#include "board/qt/QKRuruRiredView.h"

#include "board/model/QSDisplayBoard.h"
#include "views/qt/widgets/QKLasso.h"

QKRuruRiredView::QKRuruRiredView(QWidget* parent) : QKBoardView(parent) {}

void QKRuruRiredView::SyncLasso() {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const bool shown = board && board->IsLassoActive();
    if (!shown) {
        if (mLassoBand != nullptr)
            mLassoBand->hide();
        return;
    }
    if (mLassoBand == nullptr)
        mLassoBand = new QKLasso(this);
    const QSGenericRect<int> lasso = board->GetLassoRect();
    const QPointF topLeft = BoardToView({lasso.x, lasso.y});
    const QPointF bottomRight = BoardToView({lasso.GetRight(), lasso.GetBottom()});
    // toAlignedRect rounds outward, so a fractional zoom cuts nothing off: edges at 10.4 and 20.2
    // become 10 and 21.
    mLassoBand->setGeometry(QRectF(topLeft, bottomRight).toAlignedRect());
    mLassoBand->show();
    mLassoBand->raise();
}
