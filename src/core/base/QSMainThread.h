// The main thread's identity and the two ways other threads hand work back to it.
#pragma once

#include <functional>

// Records the calling thread as the main thread. Start-up calls it first thing, before any
// other thread exists.
void QSRecordMainThread();

// True on the recorded main thread.
bool QSIsMainThread();

// Queues the work on the main thread and returns at once. The work must not be empty
// (std::bad_function_call). This is how other threads reach the core, which takes no locks.
void QSRunOnMainThreadAsync(std::function<void()> work);

// Runs the work on the main thread and returns after it has run: at once on the caller's
// stack when the caller is the main thread, otherwise through the main loop, blocking the
// caller until then. An exception thrown by the work reaches the caller either way. The work
// must not wait for the calling thread.
void QSRunOnMainThreadSync(std::function<void()> work);

// Throws a QSAssert naming the source line when a main thread has been recorded and the caller
// is another thread. Before start-up records one, every thread passes: a program that starts
// no thread (a fuzzer, a tool) need not record it.
void QSAssertMainThread(int line, const char* file);

// The core takes no locks: its holders, its notification centre and its delayed events belong
// to the main thread. Debug builds check that at their entry points, so that a call from
// another thread fails where it is made instead of racing.
#ifdef NDEBUG
#define QS_ASSERT_MAIN_THREAD() ((void)0)
#else
#define QS_ASSERT_MAIN_THREAD() QSAssertMainThread(__LINE__, __FILE__)
#endif
