// Notifiers that have an observer called on the main thread, through the main loop's queue.
#pragma once

#include "platform/QSNotifyMainThread.h"

#include <memory>

// A posted run finds its notifier through a weak reference: a notifier destroyed before its
// turn comes is not run.
class QKNotifyMainThread : public QSNotifyMainThread {
public:
    explicit QKNotifyMainThread(QSObserver* observer);

    // Callable from any thread while the notifier lives.
    void Post() override;

private:
    std::shared_ptr<QKNotifyMainThread*> mSelf;
};

class QKNotifyMainThreadFactory : public QSNotifyMainThreadFactory {
public:
    std::unique_ptr<QSNotifyMainThread> Create(QSObserver* observer) override;
};
