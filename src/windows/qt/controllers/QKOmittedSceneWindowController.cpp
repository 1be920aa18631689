/*
 * Sends validation out through the command system and takes it back in updateCommand, which
 * disables each command it is given and answers true.
 */
#include "windows/qt/controllers/QKOmittedSceneWindowController.h"

#include "core/commands/QSCommandUIObject.h"
#include "views/qt/validation/QKCommandValidation.h"

bool QKOmittedSceneWindowController::validateUserInterfaceItem(QAction& item) {
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

bool QKOmittedSceneWindowController::updateCommand(QSCommandUIObject& command) {
    command.SetEnabled(false);
    return true;
}
