// A notifier that other threads use to have an observer called on the main thread.
#pragma once

#include <memory>

class QSObserver;

// The platform layer supplies the kind that reaches its main loop, through the factory below.
class QSNotifyMainThread {
public:
    explicit QSNotifyMainThread(QSObserver* observer);
    virtual ~QSNotifyMainThread() = default;

    // Asks the platform to call Run on the main thread later; returns without waiting.
    virtual void Post() = 0;

    // On the main thread: hands the observer an empty notification. An observer destroyed in
    // the meantime is not called.
    void Run();

private:
    QSObserver* mObserver; // not owned
    std::weak_ptr<const void> mObserverLifetime;
};

// Installed by the platform layer at start-up; the core makes none of its own.
class QSNotifyMainThreadFactory {
public:
    virtual ~QSNotifyMainThreadFactory() = default;

    [[nodiscard]] virtual std::unique_ptr<QSNotifyMainThread> Create(QSObserver* observer) = 0;
};
