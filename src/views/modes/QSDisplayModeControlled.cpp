/*
 * Withdraws the control's restore action through the display mode manager, a null owner standing
 * for the application.
 */
#include "views/modes/QSDisplayModeControlled.h"

#include "views/modes/QSDisplayModeMgr.h"

void QSDisplayModeControlled::DetachFromMode(int modeId) {
    DetachFromMode(nullptr, modeId);
}

void QSDisplayModeControlled::DetachFromMode(const void* owner, int modeId) {
    QSDisplayModeMgr::The().RemoveRestoreAction(owner, modeId, GetControlName());
}
