/*
 * Turns Shift with Return or Enter into a signal and consumes the event, so QLineEdit emits no
 * returnPressed for it.
 */
#include "tags/qt/QKTagTextField.h"

#include <QKeyEvent>

void QKTagTextField::keyPressEvent(QKeyEvent* event) {
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (returnKey && (event->modifiers() & Qt::ShiftModifier) != 0) {
        emit shiftReturnPressed();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
