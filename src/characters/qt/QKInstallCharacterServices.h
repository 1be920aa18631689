// Installs the characters' window that the document's menu command reaches through a holder:
// the Highlight Characters dialog.
#pragma once

void QKInstallCharacterServices();
