/*
 * A black widget whose visibility a timer toggles. setDisplayMode picks the behaviour, and the
 * timer is created on start and deleted on stop, so a null cursorTimer is how the methods know
 * that the caret does not blink. A change of parent sets the state anew.
 */
#include "views/qt/utils/QKRozavCaretView.h"

#include <QEvent>
#include <QPainter>

namespace {
constexpr int kBlinkMilliseconds = 500;
constexpr int kBlinkDelayMilliseconds = 700;
} // namespace

QKRozavCaretView::QKRozavCaretView(QWidget* parent) : QWidget(parent) {
    // The caret sits over the text: clicks go through it to the view beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent != nullptr)
        setDisplayMode(kHidden);
}

void QKRozavCaretView::setDisplayMode(int mode) {
    switch (mode) {
    case kBlinking:
        setHidden(true);
        startCaretTimer();
        // Undoes the hiding above, so blinking begins with the caret visible. It must follow
        // startCaretTimer, because without a timer there is no interval to lengthen. Choosing
        // blinking again while it blinks restarts the 700 ms wait.
        delayBlink();
        break;
    case kShown:
        setHidden(false);
        stopCaretTimer();
        break;
    case kHidden:
        setHidden(true);
        stopCaretTimer();
        break;
    default:
        break;
    }
}

void QKRozavCaretView::startCaretTimer() {
    if (cursorTimer != nullptr)
        return;
    cursorTimer = new QTimer(this);
    connect(cursorTimer, &QTimer::timeout, this, &QKRozavCaretView::blink);
    cursorTimer->start(kBlinkMilliseconds);
}

void QKRozavCaretView::stopCaretTimer() {
    delete cursorTimer;
    // Cleared so that a later startCaretTimer makes a new timer instead of returning early.
    cursorTimer = nullptr;
}

void QKRozavCaretView::blink() {
    // isHidden reports the widget's own hidden state, not whether it is on screen, so the toggle
    // keeps alternating under a hidden parent.
    setHidden(!isHidden());
    // After the longer first wait of delayBlink, the half-second rhythm again.
    if (cursorTimer != nullptr && cursorTimer->interval() != kBlinkMilliseconds)
        cursorTimer->setInterval(kBlinkMilliseconds);
}

void QKRozavCaretView::delayBlink() {
    setHidden(false);
    if (cursorTimer != nullptr)
        cursorTimer->start(kBlinkDelayMilliseconds);
}

void QKRozavCaretView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}

void QKRozavCaretView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ParentChange)
        return;
    setHidden(false);
    if (parentWidget() != nullptr)
        setDisplayMode(kHidden);
    else
        stopCaretTimer();
}
