/*
 * Runs numbered tasks through QSRunParallelTasks and checks that each runs once, that the calling
 * thread takes none, and that failures come back by task number.
 */
#include "xml/paragraphs/QSParallelTasks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

TEST(QSParallelTasksTest, RunsEachTaskOnceOnNoMoreWorkersThanCores) {
    constexpr size_t kTasks = 200;
    std::vector<int> runs(kTasks, 0);
    std::mutex lock;
    std::set<std::thread::id> threads;
    const auto failures = QSRunParallelTasks(kTasks, [&](size_t i) {
        // Each task touches only its own counter and needs no lock for it, but the set of thread
        // ids is shared.
        ++runs[i];
        const std::lock_guard<std::mutex> guard(lock);
        threads.insert(std::this_thread::get_id());
    });
    EXPECT_EQ(failures.size(), kTasks);
    EXPECT_TRUE(std::all_of(runs.begin(), runs.end(), [](int n) { return n == 1; }));
    // hardware_concurrency may return 0 when the count is unknown, which still has to allow one
    // worker.
    const size_t cores = std::max<size_t>(1, std::thread::hardware_concurrency());
    EXPECT_LE(threads.size(), cores);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(QSParallelTasksTest, HandsBackEachFailureAtItsTasksPlace) {
    const auto failures = QSRunParallelTasks(5, [](size_t i) {
        if (i == 1 || i == 3)
            throw std::runtime_error("task " + std::to_string(i));
    });
    ASSERT_EQ(failures.size(), 5u);
    for (size_t i = 0; i < failures.size(); ++i) {
        SCOPED_TRACE(i);
        if (i != 1 && i != 3) {
            // A task that did not throw leaves a null pointer at its place, so the list is as long
            // as the number of tasks.
            EXPECT_EQ(failures[i], nullptr);
            continue;
        }
        try {
            std::rethrow_exception(failures[i]);
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), "task " + std::to_string(i));
        }
    }
}

TEST(QSParallelTasksTest, NoTasksStartNoWorkers) {
    bool ran = false;
    EXPECT_TRUE(QSRunParallelTasks(0, [&](size_t) { ran = true; }).empty());
    EXPECT_FALSE(ran);
}
