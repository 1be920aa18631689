#include "enginetext/text/QSLockGuard.h"

#include "enginetext/text/QSLockable.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <thread>

namespace {

// The way a reader of a scene heading asks: six tries of 10 ms, then an empty answer.
std::string ReadGuarded(QSLockable& lock, const std::string& text) {
    const QSLockGuard guard(lock, 10, 5);
    return guard.IsLocked() ? text : std::string();
}

// Holds the lock on another thread until released.
class Holder {
public:
    explicit Holder(QSLockable& lock)
        : mThread([&lock, this] {
              lock.TryLock();
              mTaken.set_value();
              mRelease.get_future().wait();
              lock.Unlock();
          }) {
        mTaken.get_future().wait();
    }
    ~Holder() { Release(); }
    void Release() {
        if (!mThread.joinable())
            return;
        mRelease.set_value();
        mThread.join();
    }

private:
    std::promise<void> mTaken;
    std::promise<void> mRelease;
    std::thread mThread;
};

} // namespace

TEST(QSLockGuard, AReaderGetsNothingWhileAnotherThreadHoldsTheLock) {
    QSLockable lock;
    Holder holder(lock);
    EXPECT_EQ(ReadGuarded(lock, "INT. HOUSE"), "");
    {
        const QSLockGuard once(lock, -1, 0);
        EXPECT_FALSE(once.IsLocked());
    }
    holder.Release();
    EXPECT_EQ(ReadGuarded(lock, "INT. HOUSE"), "INT. HOUSE");
}

TEST(QSLockGuard, ReleasesOnlyWhatItTook) {
    QSLockable lock;
    {
        const QSLockGuard outer(lock, -1, 0);
        ASSERT_TRUE(outer.IsLocked());
        // Recursive: the same thread takes it again at once.
        const QSLockGuard inner(lock, 100, 0);
        EXPECT_TRUE(inner.IsLocked());
    }
    // Both released: another thread can take it now.
    std::async(std::launch::async, [&lock] {
        EXPECT_TRUE(lock.TryLock());
        lock.Unlock();
    }).wait();
}
