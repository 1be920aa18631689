/*
 * Maps frame calls onto QWidget, where move() counts the window's frame and setGeometry() leaves
 * it out.
 */
#include "windows/qt/wrappers/QKScriptWindow.h"

void QKScriptWindow::setFrameOrigin(const QPoint& /*origin*/) {}

void QKScriptWindow::setFrameTopLeftPoint(const QPoint& topLeft) {
    move(topLeft);
}

void QKScriptWindow::setFrame(const QRect& frame) {
    if (!isClosing())
        setGeometry(frame);
}
