// Fills the core's service holders with the platform's implementations at start-up.
#pragma once

#include <functional>

// The first call of main once the Qt application exists, before any other code of the program
// runs (a static initialiser could be dropped by the linker from a static library). Registers
// the fonts that ship with the program and checks that the script font's face, FreeMono, is
// installed. Records the calling thread as the main thread, then installs the key-text manager,
// the graphics factory, the completion manager, the preferences store, the spelling engine, the
// periodic-action timers and the notification centre, in that order, and then the main loop's
// queue, the main-thread notifiers, the folders, the preferences, the numbered texts, the
// drawing objects, printing and PDF output, the clipboard, input and colours, the font
// families, and last the text layer's services. A run with windows adds its own afterwards
// (QSInstallDesktopPlatformServices).
// Raises QSException without the Qt GUI application, without FreeMono (naming the package that
// brings it), and on a second call, which installs nothing: every service is installed once for
// the life of the process.
//
// The preferences are the user's file, or memory alone for a run that reads and writes none of
// the user's settings (the command-line conversion).
enum class QSPreferencesStorage { kUserFile, kMemoryOnly };

// The completion manager and the spelling engine belong to areas above this one: the program
// passes the steps that install them, and the installation runs each in its place in the order.
// An empty step installs nothing (a run without completion or spelling). A step may use only
// the services installed before it.
struct QSPlatformServiceSteps {
    std::function<void()> mInstallRavuzAraz;
    std::function<void()> mInstallSpelling;
};

void QSInstallPlatformServices(QSPreferencesStorage storage = QSPreferencesStorage::kUserFile,
                               const QSPlatformServiceSteps& steps = {});
