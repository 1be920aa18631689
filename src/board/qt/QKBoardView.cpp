#include "board/qt/QKBoardView.h"

#include "board/items/QSItem.h"
#include "board/model/QSDisplayBoard.h"
#include "board/qt/QKBoardScrollView.h"
#include "core/notify/QSNotificationCenter.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKGraphicsImp.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

QKBoardView::QKBoardView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QKBoardView::~QKBoardView() = default;

void QKBoardView::InitWithBoard(const std::weak_ptr<QSDisplayBoard>& weakBoard) {
    const std::shared_ptr<QSDisplayBoard> board = weakBoard.lock();
    if (!board)
        return;
    mBoard = weakBoard;
    SetFrame(board->GetDisplayArea());
}

void QKBoardView::RevertView() {
    ResetEditors();
    mItemBoxMap.clear();
    mBoard.reset();
}

QKBoardScrollView* QKBoardView::GetScrollView() const {
    return qobject_cast<QKBoardScrollView*>(parentWidget());
}

double QKBoardView::GetZoomFactor() const {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    const double zoom = board ? board->GetZoomFactor() : 1.0;
    return zoom > 0 ? zoom : 1.0;
}

QSGenericPoint<int> QKBoardView::ViewToBoard(const QPointF& point) const {
    const double zoom = GetZoomFactor();
    return {static_cast<int>(point.x() / zoom + mOriginInBoardCoords.x()),
            static_cast<int>(point.y() / zoom + mOriginInBoardCoords.y())};
}

QPointF QKBoardView::BoardToView(const QSGenericPoint<int>& point) const {
    const double zoom = GetZoomFactor();
    return {(point.x - mOriginInBoardCoords.x()) * zoom, (point.y - mOriginInBoardCoords.y()) * zoom};
}

QSGenericRect<int> QKBoardView::GetVisibleSize() const {
    const double zoom = GetZoomFactor();
    return {0, 0, static_cast<int>(width() / zoom), static_cast<int>(height() / zoom)};
}

QSGenericRect<int> QKBoardView::GetVisibleRect() const {
    const QSGenericRect<int> size = GetVisibleSize();
    return {static_cast<int>(mOriginInBoardCoords.x()), static_cast<int>(mOriginInBoardCoords.y()),
            size.width, size.height};
}

QSGenericPoint<int> QKBoardView::GetScrollOrigin() const {
    return {static_cast<int>(std::ceil(mOriginInBoardCoords.x())),
            static_cast<int>(std::ceil(mOriginInBoardCoords.y()))};
}

void QKBoardView::SetScrollOrigin(const QSGenericPoint<int>& origin) {
    mOriginInBoardCoords = QPointF(origin.x, origin.y);
    PlaceEditors();
    update();
}

void QKBoardView::AdjustOrigin(double dx, double dy) {
    mOriginInBoardCoords += QPointF(dx, dy);
    PlaceEditors();
    update();
}

void QKBoardView::SetFrame(const QSGenericRect<int>& frame) {
    mFrame = frame;
    if (QKBoardScrollView* scroll = GetScrollView())
        scroll->SyncScrollBars();
}

void QKBoardView::AdjustScroll(const QPointF& proposed) {
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    board->ForEachBoardDelegate([&board](QSDisplayBoardDelegate& d) { d.WillScroll(*board); });
    switch (board->GetTrackingMode()) {
    case QSDisplayBoard::kLasso:
    case QSDisplayBoard::kResizing:
        mOriginInBoardCoords = proposed;
        break;
    case QSDisplayBoard::kDragging:
        break;
    default:
        if (board->IsInitialized())
            mOriginInBoardCoords = proposed;
        break;
    }
    PlaceEditors();
    update();
}

void QKBoardView::paintEvent(QPaintEvent* event) {
    const QSNotificationFilterScope blockEverything;
    const std::shared_ptr<QSDisplayBoard> board = GetBoard();
    if (!board)
        return;
    QPainter painter(this);
    const double zoom = GetZoomFactor();
    painter.scale(zoom, zoom);
    painter.translate(-mOriginInBoardCoords);
    const QRectF exposed = painter.transform().inverted().mapRect(QRectF(event->rect()));
    const int left = static_cast<int>(std::floor(exposed.left()));
    const int top = static_cast<int>(std::floor(exposed.top()));
    const QSGenericRect<int> area{left - 10, top - 10,
                                  static_cast<int>(std::ceil(exposed.right())) - left + 20,
                                  static_cast<int>(std::ceil(exposed.bottom())) - top + 20};
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(
        &painter, QRectF(area.x, area.y, area.width, area.height)));
    board->DrawBackground(graphics, area);
    const std::list<QSUUID> ids = board->GetItemIDs();
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) {
        const std::shared_ptr<QSItem> item = board->FindItem(*id);
        if (!item || !QSGenericRect<int>::Intersects(item->GetRect(), area))
            continue;
        const QSGenericRect<int> rect = item->GetRect();
        if (!IsItemBeingEdited(*id)) {
            const auto cached = mItemBoxMap.find(*id);
            if (item->HasCardView() && cached != mItemBoxMap.end() &&
                !cached->second.picture.isNull())
                painter.drawPixmap(QRectF(rect.x, rect.y, rect.width, rect.height),
                                   cached->second.picture, QRectF(cached->second.picture.rect()));
            else
                item->DrawBackground(graphics, rect);
        }
        item->DrawBorder(graphics, rect);
        board->DrawItemOverlay(graphics, *id);
    }
}
