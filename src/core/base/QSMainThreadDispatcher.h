// The main loop's work queue, through which other threads hand work to the main thread.
#pragma once

#include "core/base/QSAbstractSingleton.h"

#include <functional>

// The platform layer backs it with its event loop; tests back it with a queue they drain.
class QSMainThreadDispatcher {
public:
    virtual ~QSMainThreadDispatcher() = default;

    // Queues the work to run later on the main thread, after the work queued before it, and
    // returns at once. Callable from any thread. Work that is discarded without running must
    // still be destroyed, so that a thread waiting for it learns that it never ran.
    virtual void Post(std::function<void()> work) = 0;
};

// Every thread posts through it; it is installed at start-up, before any other thread exists.
template <> inline constexpr bool kQSServiceReachableFromAnyThread<QSMainThreadDispatcher> = true;
