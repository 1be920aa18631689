// The platform's base of the application object: it turns periodic actions on and runs the idle
// timer on the Qt main loop.
#pragma once

#include "core/app/QSApp.h"
#include "platform/QKMainLoopTimer.h"

#include <memory>

class QSDocument;
class QSFileSpec;

// Made once, on the main thread, after the Qt application and the platform services, and
// installed in QSAbstractSingleton<QSApp>, which owns it; removing it from there ends its time as
// the application. The application subclass answers the remaining questions of QSApp.
// QSApp is a virtual base, shared with the application's own mix-in of answers.
class QKApp : public virtual QSApp {
public:
    // Every half second the idle timer gives the core an idle pass when the user is idle.
    static constexpr int kIdleIntervalMs = 500;

    QKApp();

    // The document of the front window; none here.
    virtual std::shared_ptr<QSDocument> GetFrontDocument() { return nullptr; }
    // Opens the file and shows its document; none here.
    virtual std::shared_ptr<QSDocument> OpenDocument(const QSFileSpec& /*file*/) { return nullptr; }
    // The application's start-up, run once the application is set up; nothing here.
    virtual void Startup() {}
    // Whether a modal window (a dialog run modally, a sheet on a window) is up.
    bool HasModalWindow() const override;

private:
    QKMainLoopTimer mIdleTimer;
};
