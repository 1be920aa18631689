#include "core/base/QSMainThread.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/base/QSMainThreadDispatcher.h"

#include <atomic>
#include <future>
#include <memory>
#include <thread>

namespace {
// A plain static, since the holders' own thread check reads it: read from worker threads while
// start-up may still be writing it.
std::atomic<std::thread::id> gMainThread{};

QSMainThreadDispatcher& Dispatcher() {
    return QSAbstractSingleton<QSMainThreadDispatcher>::The();
}
} // namespace

void QSRecordMainThread() {
    gMainThread.store(std::this_thread::get_id());
}

bool QSIsMainThread() {
    return gMainThread.load() == std::this_thread::get_id();
}

void QSAssertMainThread(int line, const char* file) {
    const std::thread::id mainThread = gMainThread.load();
    if (mainThread != std::thread::id() && mainThread != std::this_thread::get_id())
        throw QSAssert(line, file);
}

void QSRunOnMainThreadAsync(std::function<void()> work) {
    // Refused here rather than on the main loop, where nobody could tell whose work it was.
    if (!work)
        throw std::bad_function_call();
    Dispatcher().Post(std::move(work));
}

void QSRunOnMainThreadSync(std::function<void()> work) {
    if (!work)
        throw std::bad_function_call();
    if (gMainThread.load() == std::thread::id())
        // Waiting on the main loop from the main thread itself would never return.
        throw QSException("The main thread has not been recorded", 0);
    if (QSIsMainThread()) {
        work();
        return;
    }
    // The promise travels with the queued work: if the loop drops the work unrun, the promise
    // dies with it and the waiting caller gets std::future_error instead of waiting forever.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    Dispatcher().Post([done = std::move(done), work = std::move(work)] {
        try {
            work();
            done->set_value();
        } catch (...) {
            done->set_exception(std::current_exception());
        }
    });
    finished.get();
}
