/*
 * Spreads indexed calls over threads that draw from one atomic counter, so a worker that ends a
 * short task takes the next index at once. The calling thread runs no task itself and joins its
 * workers before it returns.
 */
#include "xml/paragraphs/QSParallelTasks.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

std::vector<std::exception_ptr> QSRunParallelTasks(size_t count,
                                                   const std::function<void(size_t)>& task) {
    std::vector<std::exception_ptr> failures(count);
    if (count == 0)
        return failures;
    // The library may answer 0 when it cannot tell the number of cores.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    const size_t wanted = std::min(cores, count);
    std::atomic<size_t> next{0};
    const auto work = [&] {
        for (size_t i = next++; i < count; i = next++) {
            try {
                task(i);
            } catch (...) {
                // Each index is drawn by one worker only, so no two threads write the same slot
                // and no lock is needed.
                failures[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(wanted);
    std::exception_ptr startFailure;
    for (size_t i = 0; i < wanted; ++i) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            startFailure = std::current_exception();
            break;
        }
    }
    for (std::thread& worker : workers)
        worker.join();
    if (workers.empty())
        std::rethrow_exception(startFailure);
    return failures;
}
