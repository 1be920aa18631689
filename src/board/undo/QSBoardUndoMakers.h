// Installs the makers of the boards' undo steps, by action code, where the script asks for the
// step of an action. The board services call it at start-up.
#pragma once

void QSInstallBoardUndoMakers();
