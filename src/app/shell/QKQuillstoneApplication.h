// The Qt application of the windowed program: it answers the application's own menu actions at
// the end of the responder chain, over the document controller of the run.
#pragma once

#include <QApplication>

class QKQuillstoneApplication : public QApplication {
    Q_OBJECT

public:
    // Takes Qt's own options out of the arguments. The program quits through its quit road,
    // not when its last window closes.
    QKQuillstoneApplication(int& argc, char** argv);

    // File ▸ Open.
    Q_INVOKABLE void openDocument();
    // File ▸ Quit: the quit road, then the end of the main loop with status 0.
    Q_INVOKABLE void terminate();
    // Help ▸ About: the program's name and version, over the active window.
    Q_INVOKABLE void orderFrontStandardAboutPanel();
};
