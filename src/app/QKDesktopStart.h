// The start of the program with its windows, on the desktop's own platform (Wayland or X11).
#pragma once

#include "analytics/QSAnalyticsSession.h"

#include <string>
#include <vector>

class QKDocumentController;

// What the program says, with status 1, when it is asked for windows and no display can be
// reached, instead of letting Qt abort.
inline constexpr const char* kQKNoDisplayMessage =
    "cannot open a window: no display is set (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM); "
    "the conversion (--qsx-src FILE --pdf-dest PATH) needs none";

// The class names of the active window and of the widget with the focus in it, which name the
// window in the usage events that carry it.
QSAnalyticsSession::WindowClasses QKReadWindowClasses();

// Whether Qt has a display to open windows on: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM is
// set and not empty, or the arguments choose Qt's platform ("-platform NAME").
bool QKCanReachDisplay(const std::vector<std::string>& arguments);

// Makes the Qt application, which takes its own options out of the arguments; every other one
// is a file to open, and one that starts with "-" is a usage error (status 2). Then starts the
// program and runs its main loop until it quits; answers the exit status. A fatal message of Qt
// (a display that cannot be connected to) is written as the program's line and ends the run
// with status 1.
int QKRunDesktop(int& argc, char** argv);

// Installs the program's services with the user's preferences file, the display manager that
// follows the document windows, its dialogs and the application object over the run's document
// controller, then starts the core's services. A failure raises QSException: kQKStartFailure
// and its cause.
void QKStartDesktop(QKDocumentController& documents);
// Once the main loop has ended: the documents still open are closed without asking (the quit
// road has asked) and the application object is removed, which stops the services.
void QKStopDesktop(QKDocumentController& documents);
