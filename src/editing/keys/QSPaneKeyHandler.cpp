/*
 * Runs the event through the pane, then reads its eaten mark.
 */
#include "editing/keys/QSPaneKeyHandler.h"

#include "core/events/QSKeyEvent.h"
#include "editing/QSEditingPane.h"

bool QSPaneKeyHandler::HandleKey() {
    mPane.KeyDown(mEvent);
    return mEvent.WasEaten();
}
