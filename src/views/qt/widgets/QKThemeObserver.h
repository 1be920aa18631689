// Follows the program's theme for one object: it hears "Theme changed" and has its handler
// refresh itself.
#pragma once

#include "core/notify/QSObserver.h"

class QKThemeObserverHandler {
public:
    virtual ~QKThemeObserverHandler() = default;

    virtual void refreshTheme() = 0;
};

class QKThemeObserver : public QSObserver {
public:
    // The handler is not owned; it owns the observer.
    explicit QKThemeObserver(QKThemeObserverHandler& handler);
    ~QKThemeObserver() override;

    QKThemeObserver(const QKThemeObserver&) = delete;
    QKThemeObserver& operator=(const QKThemeObserver&) = delete;

    void Notify(const QSNotification& notification) override;

private:
    QKThemeObserverHandler& mHandler;
};
