/*
 * Checks how work reaches the main thread: directly when the caller is already on it, otherwise
 * through the queue of the loop that the fixture holds. The test body plays the main thread, so
 * queued work runs when the body drains the loop. Workers come from std::thread, or from
 * std::async where an exception has to travel back through the future.
 */
#include "core/base/QSMainThread.h"

#include "core/base/QSAbstractSingleton.h"
#include "support/core/FakeMainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {
class MainThreadTest : public ::testing::Test {
protected:
    ScopedMainLoop mLoop;
};
} // namespace

TEST_F(MainThreadTest, SyncOnTheMainThreadRunsAtOnceWithoutTheQueue) {
    bool ran = false;
    QSRunOnMainThreadSync([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(mLoop->Pending(), 0u);

    // The exception reaches the caller directly, as the work runs inside the call.
    EXPECT_THROW(QSRunOnMainThreadSync([] { throw std::runtime_error("direct"); }),
                 std::runtime_error);
}

TEST_F(MainThreadTest, SyncFromAWorkerReturnsOnlyAfterTheMainThreadRanTheWork) {
    std::thread::id ranOn;
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        QSRunOnMainThreadSync([&] { ranOn = std::this_thread::get_id(); });
        returned = true;
    });
    // Draining has to come before the join: the worker is blocked until its work has run here, so
    // joining first would wait forever.
    EXPECT_EQ(mLoop->WaitAndDrain(), 1);
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadTest, SyncFromAWorkerCarriesTheWorksExceptionBack) {
    auto outcome = std::async(std::launch::async, [] {
        QSRunOnMainThreadSync([] { throw std::runtime_error("from main"); });
    });
    mLoop->WaitAndDrain();
    EXPECT_THROW(outcome.get(), std::runtime_error);
}

TEST_F(MainThreadTest, SyncWorkDroppedByTheLoopReleasesTheWaitingWorker) {
    auto outcome = std::async(std::launch::async, [] { QSRunOnMainThreadSync([] {}); });
    // The work must be queued before Discard, or there would be nothing to drop and the worker
    // would go on waiting.
    while (mLoop->Pending() == 0)
        std::this_thread::yield();
    mLoop->Discard();
    EXPECT_THROW(outcome.get(), std::future_error);
}

TEST_F(MainThreadTest, AsyncWorkFromAWorkerRunsLaterOnTheMainThreadInOrder) {
    std::vector<int> order;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            QSRunOnMainThreadAsync([&order, i] { order.push_back(i); });
    });
    // Joining first means all fifty items are queued and the vector is still untouched, so the
    // next check is free of a race.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(mLoop->Drain(), 50);
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(order[i], i);
}

TEST_F(MainThreadTest, EmptyWorkIsRefused) {
    EXPECT_THROW(QSRunOnMainThreadAsync(nullptr), std::bad_function_call);
    EXPECT_THROW(QSRunOnMainThreadSync(nullptr), std::bad_function_call);
    // Empty work is refused before it gets into the queue, not when the loop would call it.
    EXPECT_EQ(mLoop->Pending(), 0u);
}

TEST_F(MainThreadTest, WithoutADispatcherDispatchFailsClearly) {
    QSAbstractSingleton<QSMainThreadDispatcher>::Reset();
    EXPECT_THROW(QSRunOnMainThreadAsync([] {}), QSException);
    auto outcome = std::async(std::launch::async, [] { QSRunOnMainThreadSync([] {}); });
    EXPECT_THROW(outcome.get(), QSException);
}
