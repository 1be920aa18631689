/*
 * Follows a notification from Post, on whichever thread calls it, to the observer's Notify on the
 * main thread. LoopNotifier queues Run in the main loop, and the tests empty that queue by hand
 * with Drain, so they can look at the state between posting and running.
 */
#include "platform/QSNotifyMainThread.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSMainThread.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "support/core/FakeMainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <thread>

namespace {
// A notifier the way a platform builds one: through the main loop.
class LoopNotifier : public QSNotifyMainThread {
public:
    using QSNotifyMainThread::QSNotifyMainThread;
    void Post() override {
        // The queued call holds a bare this, so the notifier must stay alive until the loop has
        // run it.
        QSRunOnMainThreadAsync([this] { Run(); });
    }
};

class RecordingObserver : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        ++mCalls;
        mCalledOn = std::this_thread::get_id();
        mEmpty = notification.GetMessage() == nullptr && notification.GetSubject() == nullptr;
    }
    int mCalls = 0;
    std::thread::id mCalledOn;
    bool mEmpty = false;
};

class NotifyMainThreadTest : public ::testing::Test {
protected:
    ScopedMainLoop mLoop;
};
} // namespace

TEST_F(NotifyMainThreadTest, PostFromAWorkerNotifiesOnTheMainThreadWithAnEmptyNotification) {
    RecordingObserver observer;
    LoopNotifier notifier(&observer);
    std::thread worker([&] { notifier.Post(); });
    worker.join();
    // The worker has finished, yet the observer has not been called: Post only queues.
    EXPECT_EQ(observer.mCalls, 0);

    EXPECT_EQ(mLoop->Drain(), 1);
    EXPECT_EQ(observer.mCalls, 1);
    EXPECT_EQ(observer.mCalledOn, std::this_thread::get_id());
    EXPECT_TRUE(observer.mEmpty);
}

TEST_F(NotifyMainThreadTest, ObserverGoneBeforeTheRunIsNotCalled) {
    auto observer = std::make_unique<RecordingObserver>();
    LoopNotifier notifier(observer.get());
    notifier.Post();
    observer.reset();
    EXPECT_EQ(mLoop->Drain(), 1); // ASan proves the dead observer is not touched
}
