/*
 * Flips the night-mode preference, the one state both methods share, so the check mark follows it
 * whoever changed it.
 */
#include "windows/display/QSThemeCommand.h"

#include "core/commands/QSCommandUIObject.h"
#include "core/prefs/QSAppPrefs.h"

bool QSThemeCommand::Execute() {
    QSAppPrefs& prefs = QSAppPrefs::The();
    prefs.SetNightMode(!prefs.IsNightMode());
    return true;
}

bool QSThemeCommand::Update(QSCommandUIObject& element) {
    element.SetEnabled(true);
    element.SetChecked(QSAppPrefs::The().IsNightMode());
    return true;
}
