/*
 * Gives the panel's view the keyboard focus, or does nothing when there is no view.
 */
#include "navigator/qt/QKNavPanelController.h"

#include <QWidget>

void QKNavPanelController::MakeFirstResponder() {
    if (QWidget* view = GetView())
        view->setFocus(Qt::OtherFocusReason);
}
