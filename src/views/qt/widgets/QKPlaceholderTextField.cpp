/*
 * Hands each mouse press to the delegate instead of placing a cursor.
 */
#include "views/qt/widgets/QKPlaceholderTextField.h"

#include <QMouseEvent>

void QKPlaceholderTextField::mousePressEvent(QMouseEvent* event) {
    if (mDelegate != nullptr)
        mDelegate->placeholderWasClicked();
    event->accept();
}
