#include "navigator/qt/QKPopoverFrame.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

QKPopoverFrame::QKPopoverFrame(QWidget* home) : QFrame(home), mHome(home) {
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    hide();
}

QKPopoverFrame::~QKPopoverFrame() {
    if (mShown)
        qApp->removeEventFilter(this);
}

void QKPopoverFrame::ShowBeside(QWidget* anchor) {
    QWidget* window = anchor != nullptr ? anchor->window() : nullptr;
    if (window == nullptr)
        return;
    if (parentWidget() != window)
        setParent(window);
    adjustSize();
    const QPoint edge = anchor->mapTo(window, QPoint(anchor->width(), 0));
    const int x = std::max(0, std::min(edge.x(), window->width() - width()));
    const int y = std::max(0, std::min(edge.y(), window->height() - height()));
    move(x, y);
    show();
    raise();
    if (!mShown)
        qApp->installEventFilter(this);
    mShown = true;
}

void QKPopoverFrame::Close() {
    if (!mShown)
        return;

    mShown = false;
    qApp->removeEventFilter(this);
    hide();
    // Back home, so that the frame and its controls go with their owner, not with the window.
    if (mHome != nullptr && parentWidget() != mHome)
        setParent(mHome);
}

bool QKPopoverFrame::Holds(const QWidget* widget) const {
    // A pop-up's parent is the control that opened it, across windows.
    for (; widget != nullptr; widget = widget->parentWidget())
        if (widget == this)
            return true;
    return false;
}

bool QKPopoverFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const auto* pressed = static_cast<const QWidget*>(watched);
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // A press the frame's controls leave passes on to the frame and its window at the same
        // place: still inside.
        const bool inside = Holds(pressed) || rect().contains(mapFromGlobal(at));
        if (!inside && (!mShouldClose || mShouldClose(pressed, at)))
            Close();
    } else if (event->type() == QEvent::Hide && watched == window() && watched != this) {
        Close();
    }
    return QFrame::eventFilter(watched, event);
}

void QKPopoverFrame::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Close();
        return;
    }
    QFrame::keyPressEvent(event);
}
