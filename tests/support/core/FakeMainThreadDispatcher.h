// A main loop for tests: work queues up until the test drains it on the main thread.
#pragma once

#include "core/base/QSMainThread.h"
#include "core/base/QSMainThreadDispatcher.h"
#include "support/core/ScopedFake.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class FakeMainThreadDispatcher : public QSMainThreadDispatcher {
public:
    void Post(std::function<void()> work) override {
        {
            std::lock_guard lock(mMutex);
            mQueue.push_back(std::move(work));
        }
        mPosted.notify_all();
    }

    // Runs the queued work in order, including work queued meanwhile; returns how much ran.
    int Drain() {
        int ran = 0;
        while (std::function<void()> work = Take()) {
            work();
            ++ran;
        }
        return ran;
    }

    // Blocks until something is queued, then drains; for tests that wait on another thread.
    int WaitAndDrain() {
        {
            std::unique_lock lock(mMutex);
            mPosted.wait(lock, [this] { return !mQueue.empty(); });
        }
        return Drain();
    }

    // Runs the work on a thread of its own while this loop serves what it queues, as the main
    // loop serves a network or status thread; answers what the work threw, empty for nothing.
    std::string RunOnOtherThread(const std::function<void()>& work) {
        std::atomic<bool> finished{false};
        std::string escaped;
        std::thread other([&] {
            try {
                work();
            } catch (const std::exception& error) {
                escaped = error.what();
                if (escaped.empty())
                    escaped = "an exception";
            }
            finished = true;
        });
        while (!finished) {
            Drain();
            std::this_thread::yield();
        }
        other.join();
        Drain();
        return escaped;
    }

    // Throws the queued work away unrun, as a loop that shuts down would.
    void Discard() {
        std::deque<std::function<void()>> dropped;
        std::lock_guard lock(mMutex);
        dropped.swap(mQueue);
    }

    size_t Pending() {
        std::lock_guard lock(mMutex);
        return mQueue.size();
    }

private:
    std::function<void()> Take() {
        std::lock_guard lock(mMutex);
        if (mQueue.empty())
            return nullptr;
        std::function<void()> work = std::move(mQueue.front());
        mQueue.pop_front();
        return work;
    }

    std::mutex mMutex;
    std::condition_variable mPosted;
    std::deque<std::function<void()>> mQueue;
};

// The calling thread as the main thread, with a fake main loop installed for the scope.
class ScopedMainLoop : public ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> {
public:
    ScopedMainLoop() { QSRecordMainThread(); }
};
