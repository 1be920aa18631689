// Keeps a dialog object alive while its sheet is up. The dialog owns its controller; when the
// sheet ends, the controller is let go after the current event, and the dialog with it, so that
// nothing is deleted inside the controller's own call.
#pragma once

#include "windows/qt/dialogs/QKWindowController.h"

#include <memory>

template <class Dialog, class Controller>
void QKBeginSheetHolding(const std::shared_ptr<Dialog>& dialog,
                         std::unique_ptr<Controller>& controller, QWidget* docWindow) {
    auto* held = new std::shared_ptr<Dialog>(dialog);
    controller->beginSheet(docWindow, [held, &controller](int) {
        Controller* ending = controller.release();
        QObject::connect(ending, &QObject::destroyed, [held] { delete held; });
        ending->deleteLater();
    });
}
