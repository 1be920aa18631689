/*
 * Answers each command it is asked about with "disabled" and returns true to mark it as handled;
 * menu actions take the same path, since their validation is passed through this controller's
 * updateCommand.
 */
#include "views/qt/headers/QKHeaderSheetDialogController.h"

#include "core/commands/QSCommandUIObject.h"
#include "views/qt/validation/QKCommandValidation.h"

QKHeaderSheetDialogController::QKHeaderSheetDialogController(QSHeaderDialog* dialog,
                                                             QObject* parent)
    : QObject(parent), mDialog(dialog) {}

bool QKHeaderSheetDialogController::updateCommand(QSCommandUIObject& command) {
    command.SetEnabled(false);
    return true;
}

bool QKHeaderSheetDialogController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}
