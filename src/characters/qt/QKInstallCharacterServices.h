// Installs the characters' windows: the Highlight Characters and the script cast-list dialogs.
#pragma once

void QKInstallCharacterServices();
