// The one entry point through which the text layer installs what the core reaches of it. The
// platform layer calls it at start-up, before the application starts its services; tests that
// need the text layer's services call it too.
#pragma once

// Installs the font mapping as the settings the application loads and saves with its services.
// Like every install, it throws when the settings are installed already.
void QSInstallTextServices();
