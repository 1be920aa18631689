// Fills the core's service holders with the platform's implementations at start-up.
#pragma once

// The first call of main once the Qt application exists, before any other code of the program
// runs (a static initialiser could be dropped by the linker from a static library). Records the
// calling thread as the main thread, then installs the key-text manager, the preferences store,
// the periodic-action timers and the notification centre, in that order, and then the main
// loop's queue, the main-thread notifiers, the folders, the preferences and the numbered texts,
// and last the text layer's services.
// Raises QSException without the Qt application, and on a second call, which installs nothing:
// every service is installed once for the life of the process.
void QSInstallPlatformServices();
