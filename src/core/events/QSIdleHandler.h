// Work that runs on every idle pass of the application.
#pragma once

class QSIdleHandler {
public:
    // Registers the handler, after those made before it.
    QSIdleHandler();
    QSIdleHandler(const QSIdleHandler&) = delete;
    QSIdleHandler& operator=(const QSIdleHandler&) = delete;
    // Unregisters the handler, so that no pass calls it once it is gone.
    virtual ~QSIdleHandler();

    virtual void OnIdle() = 0;
    virtual bool IsBusy() const { return false; }

    // Calls every registered handler in registration order; true when any is registered.
    static bool RunIdleHandlers();
};
