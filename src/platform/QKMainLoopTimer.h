// A timer of the Qt main loop that calls a function on the main thread.
#pragma once

#include <QPointer>
#include <QTimer>

#include <functional>

// The timer belongs to the Qt application object, so that it goes with the application even
// when its owner outlives it (the notification centre lives until static destruction); the
// owner's destructor stops and releases it only while it is still there. Main thread only.
class QKMainLoopTimer {
public:
    // Starts at once; raises QSException when there is no Qt application yet, since timers
    // need its event loop.
    QKMainLoopTimer(int milliseconds, bool singleShot, std::function<void()> onTimeout);
    ~QKMainLoopTimer();
    QKMainLoopTimer(const QKMainLoopTimer&) = delete;
    QKMainLoopTimer& operator=(const QKMainLoopTimer&) = delete;

    // Starts the timer over with its interval; a single-shot timer fires once more.
    void Restart();
    bool IsActive() const { return mTimer && mTimer->isActive(); }

private:
    QPointer<QTimer> mTimer;
};
