/*
 * Keeps one non-owning pointer to the start dialog's controller, through which a caller can close
 * the dialog without knowing its platform.
 */
#include "app/shell/QSOnLaunchDialog.h"

namespace {

QSOnLaunchDialogController* sShowing = nullptr;

} // namespace

// A controller that another has replaced leaves the newer one's registration alone.
QSOnLaunchDialogController::~QSOnLaunchDialogController() {
    if (sShowing == this)
        sShowing = nullptr;
}

QSOnLaunchDialogController* QSOnLaunchDialogController::Showing() {
    return sShowing;
}

void QSOnLaunchDialogController::SetShowing(QSOnLaunchDialogController* controller) {
    sShowing = controller;
}

void QSCloseOnLaunchDialog() {
    if (QSOnLaunchDialogController* showing = QSOnLaunchDialogController::Showing())
        showing->Close();
}
