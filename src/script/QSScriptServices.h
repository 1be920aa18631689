// Installs what lower layers reach of the script: the notifier through which the engine texts'
// edits reach the text processors. Start-up calls it once.
#pragma once

void QSInstallScriptServices();
