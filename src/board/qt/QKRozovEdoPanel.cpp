/*
 * Draws the lanes through QSRozovEdoPanel and finds a tooltip's lane by testing the pointer's
 * height against the same panel's lane rectangles. The board is held weakly, so this widget does
 * not keep it alive.
 */
#include "board/qt/QKRozovEdoPanel.h"

#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/rozovedo/QSRozovEdoPanel.h"
#include "core/notify/QSNotificationCenter.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKGraphicsImp.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

QKRozovEdoPanel::QKRozovEdoPanel(const std::weak_ptr<QSRozovEdoDisplayBoard>& board,
                                 QWidget* parent)
    : QWidget(parent), mBoard(board), mPanel(std::make_unique<QSRozovEdoPanel>(board)) {
    setFixedWidth(mPanel->GetWidth());
    setFocusPolicy(Qt::NoFocus);
}

QKRozovEdoPanel::~QKRozovEdoPanel() = default;

int QKRozovEdoPanel::laneAt(int y) const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    if (!board)
        return -1;
    // The bound is inclusive: 3 displayed levels test lanes 0 to 3. With y 0 and height 20, row 19
    // is still in the lane and row 20 is not.
    for (int lane = 0; lane <= board->GetDisplayedLevels(); ++lane) {
        const QSGenericRect<int> r = mPanel->GetLaneRect(lane);
        if (y >= r.y && y < r.y + r.height)
            return lane;
    }
    return -1;
}

void QKRozovEdoPanel::paintEvent(QPaintEvent* event) {
    // A filter of its own around the drawing, which lets every notification through.
    const QSNotificationFilterScope letThrough(false);
    setFixedWidth(mPanel->GetWidth());
    QPainter painter(this);
    // Drawing covers 10 more on each side than was asked: 0, 0, 50, 20 becomes -10, -10, 70, 40.
    const QRect dirty = event->rect().adjusted(-10, -10, 10, 10);
    QSGraphics graphics(std::make_shared<QKGraphicsImp>(&painter, QRectF(dirty)));
    mPanel->Draw(graphics);
}

bool QKRozovEdoPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int lane = laneAt(help->pos().y());
    const QString tip = QString::fromStdString(mPanel->GetLane(lane).mToolTip);
    // A lane without text also takes down the tooltip still showing from another lane.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this);
    }
    return true;
}
