/*
 * Gives the toolbar the fixed control name "Toolbar" for display modes.
 */
#include "windows/qt/toolbar/QKToolbarCommand.h"

std::string QKToolbarCommand::GetControlName() const {
    return "Toolbar";
}
