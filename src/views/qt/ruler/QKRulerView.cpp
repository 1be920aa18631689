/*
 * Hosts a ruler in a widget: painting goes through an off-screen image, and left-button mouse
 * events are handed to the ruler in its own event type. The ruler is made by the first
 * setupWithClient, and until then painting gives a plain background and mouse input is dropped.
 * The last pointer position is kept because a leave event is answered from it. Sizes are in
 * logical pixels except for the image, which is in device pixels.
 */
#include "views/qt/ruler/QKRulerView.h"

#include "core/events/QSClock.h"
#include "text/graphics/QSGraphics.h"
#include "text/qt/QKGraphicsImp.h"
#include "views/qt/ruler/QKRuler.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

QKRulerView::QKRulerView(QSRulerClient* client, QWidget* parent) : QWidget(parent) {
    // The image holds every pixel of the view: Qt need not clear what it covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The fixed vertical policy makes a layout hold the view at the height from sizeHint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (client)
        setupWithClient(client);
}

// The ruler goes first: its objects still ask the view to repaint as they die.
QKRulerView::~QKRulerView() {
    mRuler.reset();
}

void QKRulerView::setupWithClient(QSRulerClient* client, bool tabsEnabled) {
    // The ruler is kept when the client changes, so a pointer from ruler() stays valid across
    // later setups.
    if (!mRuler)
        mRuler = std::make_unique<QKRuler>(*this);
    mRuler->SetClient(client, tabsEnabled);
    update();
}

QSGenericRect<int> QKRulerView::rulerRect() const {
    const QRect bounds = rect();
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

QSize QKRulerView::sizeHint() const {
    return {QWidget::sizeHint().width(), kDesignedHeight};
}

void QKRulerView::paintEvent(QPaintEvent* event) {
    const qreal ratio = devicePixelRatioF();
    // At a ratio of 1.5 a view 401 wide needs 601.5 pixels, rounded to 602.
    const QSize pixels(static_cast<int>(std::lround(width() * ratio)),
                       static_cast<int>(std::lround(height() * ratio)));
    if (pixels.isEmpty())
        return;
    // The image is reused between paints and made again only when its pixel size changes; the
    // ratio set on it lets the painter below work in logical units.
    if (mImage.size() != pixels) {
        mImage = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        mImage.setDevicePixelRatio(ratio);
    }
    // A ruler without a client draws nothing: the view shows the window's colour.
    mImage.fill(palette().color(QPalette::Window));
    if (mRuler && !isHidden()) {
        QPainter painter(&mImage);
        QSGraphics graphics(std::make_shared<QKGraphicsImp>(&painter, QRectF(rect())));
        mRuler->Draw(graphics, rulerRect());
    }
    QPainter widget(this);
    for (const QRect& exposed : event->region()) {
        // The source rectangle counts image pixels while the target counts logical ones: at ratio
        // 2 an exposed area at x 10, 20 wide, is read from x 20, 40 wide.
        const QRectF source(exposed.x() * ratio, exposed.y() * ratio, exposed.width() * ratio,
                            exposed.height() * ratio);
        widget.drawImage(QRectF(exposed), mImage, source);
    }
}

void QKRulerView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (mRuler)
        mRuler->RulerRectChanged();
}

QSMouseEvent QKRulerView::ExitEvent(const QPoint& point) const {
    // The point is moved outside first, because the ruler is to read this event as an exit and not
    // as a position on its scale.
    const QSGenericPoint<int> outside = QSRuler::ExitPoint({point.x(), point.y()}, rulerRect());
    return QSMouseEvent(false, false, false, QSClock(), 0, outside,
                        static_cast<int32_t>(QSMouseButton::kLeftButton));
}

void QKRulerView::Press(QMouseEvent* event) {
    mLastPoint = event->position().toPoint();
    if (!mRuler || event->button() != Qt::LeftButton)
        return;
    const int clicks = mClicks.Press(mLastPoint, event->button());
    mRuler->HandleMouseDown(QKViewInput::MouseEvent(*event, clicks));
}

void QKRulerView::mousePressEvent(QMouseEvent* event) {
    QWidget::mousePressEvent(event);
    Press(event);
}

void QKRulerView::mouseDoubleClickEvent(QMouseEvent* event) {
    QWidget::mouseDoubleClickEvent(event);
    Press(event);
}

void QKRulerView::mouseMoveEvent(QMouseEvent* event) {
    QWidget::mouseMoveEvent(event);
    mLastPoint = event->position().toPoint();
    // Moves without the left button update only the remembered point.
    if (mRuler && (event->buttons() & Qt::LeftButton))
        mRuler->HandleMouseDragged(QKViewInput::MouseEvent(*event, 0));
}

void QKRulerView::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (!mRuler || event->button() != Qt::LeftButton)
        return;
    // With a view 30 high, a release at y 45 sends the exit and then the release; one at y 10
    // sends the release alone.
    const QPoint point = event->position().toPoint();
    if (!rect().contains(point))
        mRuler->HandleMouseExited(ExitEvent(point));
    mRuler->HandleMouseUp(QKViewInput::MouseEvent(*event, 1));
}

void QKRulerView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (mRuler)
        mRuler->HandleMouseExited(ExitEvent(mLastPoint));
}
