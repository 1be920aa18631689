// The Qt application of the windowed program: it owns the document controller, answers the
// application's menu actions at the end of the responder chain, and follows night mode with
// a dark palette.
#pragma once

#include "app/shell/QKDocumentController.h"
#include "core/notify/QSObserver.h"

#include <QApplication>
#include <QPalette>

class QKQuillstoneApplication : public QApplication, public QSObserver {
    Q_OBJECT

public:
    // Takes Qt's own options out of the arguments. The program quits through its quit road,
    // not when its last window closes.
    QKQuillstoneApplication(int& argc, char** argv);
    ~QKQuillstoneApplication() override;

    QKDocumentController& GetDocumentController() { return mDocumentController; }

    // Takes the current theme's palette, then follows "Theme changed"; called once the
    // preferences and the notification centre exist.
    void ObserveThemes();
    // "Theme changed": night mode shows every window in a dark palette.
    void Notify(const QSNotification& notification) override;

    // File ▸ Open.
    Q_INVOKABLE void openDocument();
    // File ▸ Quit: the quit road, then the end of the main loop with status 0.
    Q_INVOKABLE void terminate();

private:
    void ApplyTheme();

    QKDocumentController mDocumentController;
    QPalette mDayPalette;
    bool mObserving = false;
};
