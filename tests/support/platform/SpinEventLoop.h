// Runs the Qt main loop in tests until something has happened. The limit only keeps a broken
// test from hanging; no test asserts how long anything took.
#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

// Processes events until the condition holds; false when the limit passed first.
inline bool SpinUntil(const std::function<bool()>& condition) {
    const QDeadlineTimer limit(10000);
    while (!condition()) {
        if (limit.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
