// The main thread's identity and the two ways other threads hand work back to it.
#pragma once

#include <functional>

// Records the calling thread as the main thread. Start-up calls it first thing, before any
// other thread exists.
void QSRecordMainThread();

// True on the recorded main thread.
bool QSIsMainThread();

// Queues the work on the main thread and returns at once. The work must not be empty
// (std::bad_function_call).
void QSRunOnMainThreadAsync(std::function<void()> work);

// Runs the work on the main thread and returns after it has run: at once on the caller's
// stack when the caller is the main thread, otherwise through the main loop, blocking the
// caller until then. An exception thrown by the work reaches the caller either way. The work
// must not wait for the calling thread.
void QSRunOnMainThreadSync(std::function<void()> work);
