/*
 * Checks how work posted from another thread reaches the main thread, through the
 * run-on-main-thread functions and through notifiers. The test body is itself the main thread, and
 * the posted work gets its turn while SpinUntil runs the event loop. Two tests cover work that is
 * dropped before its turn.
 */
#include "platform/QKMainThreadDispatcher.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSMainThread.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "platform/QKNotifyMainThreadFactory.h"
#include "support/platform/SpinEventLoop.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace {
class RecordingObserver : public QSObserver {
public:
    void Notify(const QSNotification&) override {
        ++mCalls;
        mCalledOn = std::this_thread::get_id();
    }
    int mCalls = 0;
    std::thread::id mCalledOn;
};
} // namespace

TEST(QKMainThreadDispatcherTest, WorkFromAWorkerRunsOnTheMainThreadInOrder) {
    constexpr int kCount = 200;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i)
            QSRunOnMainThreadAsync([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // Joining before the loop is spun works only because the asynchronous call does not wait for
    // its work. The lambdas run on the main thread, so the two vectors need no lock.
    worker.join();
    ASSERT_TRUE(SpinUntil([&] { return order.size() == kCount; }));
    for (int i = 0; i < kCount; ++i)
        ASSERT_EQ(order[i], i);
    for (const std::thread::id thread : threads)
        ASSERT_EQ(thread, std::this_thread::get_id());
}

TEST(QKMainThreadDispatcherTest, AWorkerWaitsForItsWorkOnTheMainThread) {
    std::thread::id ranOn;
    std::promise<void> returned;
    std::future<void> done = returned.get_future();
    std::thread worker([&] {
        QSRunOnMainThreadSync([&] { ranOn = std::this_thread::get_id(); });
        returned.set_value();
    });
    // Joining first would deadlock: the worker waits for the main thread, which gets to the work
    // only while this loop spins. The promise is set after the synchronous call, so its being
    // ready shows that the call has returned.
    ASSERT_TRUE(SpinUntil(
        [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(QKMainThreadDispatcherTest, WorkThatNeverRunsIsStillDestroyed) {
    // The promise of a waiting worker travels with its work.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    bool ran = false;
    std::optional<QKMainThreadDispatcher> dispatcher(std::in_place);
    // Moving the pointer makes the posted work the sole owner of the promise. When the dispatcher
    // is destroyed with the work still queued, the promise must die unset, which makes get()
    // throw; if the work were leaked instead, get() would block for good.
    dispatcher->Post([done = std::move(done), &ran] {
        ran = true;
        done->set_value();
    });
    dispatcher.reset();
    EXPECT_THROW(finished.get(), std::future_error);
    // Gives an event left in the queue the chance to run, so that the check below means something.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran);
}

TEST(QKNotifyMainThreadTest, APostedNotifierCallsItsObserverOnTheMainThread) {
    RecordingObserver observer;
    const auto notifier = QKNotifyMainThreadFactory().Create(&observer);
    std::thread worker([&] { notifier->Post(); });
    worker.join();
    ASSERT_TRUE(SpinUntil([&] { return observer.mCalls == 1; }));
    EXPECT_EQ(observer.mCalledOn, std::this_thread::get_id());
}

TEST(QKNotifyMainThreadTest, ANotifierDestroyedBeforeItsTurnIsNotRun) {
    RecordingObserver observer;
    auto notifier = QKNotifyMainThreadFactory().Create(&observer);
    notifier->Post();
    notifier.reset();
    // Work posted after the notifier's run has run once the run would have.
    bool later = false;
    QSRunOnMainThreadAsync([&] { later = true; });
    ASSERT_TRUE(SpinUntil([&] { return later; }));
    EXPECT_EQ(observer.mCalls, 0);
}
