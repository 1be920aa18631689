// Runs a number of independent tasks on a few worker threads, no more than the machine has
// cores, and hands back each task's failure in the order the tasks were given.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <vector>

// Calls task(i) once for every i below count, on at most std::thread::hardware_concurrency()
// workers (at least one, never more than count), and returns when every call has ended. The
// answer holds, for each index, the exception its call threw, or null. A worker that cannot be
// started leaves the work to those that did; when none starts, the system's error is thrown
// before any task has run.
std::vector<std::exception_ptr> QSRunParallelTasks(size_t count,
                                                   const std::function<void(size_t)>& task);
