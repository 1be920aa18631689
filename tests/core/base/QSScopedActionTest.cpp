/*
 * Checks that an exit action runs once when its owner goes out of scope, by normal flow or by an
 * exception, unless it was cancelled, reset, moved away or never armed. Counters and a log
 * captured by reference outlive the inner scopes, so the result is read after the destructor has
 * run.
 */
#include "core/base/QSScopedAction.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>

TEST(QSScopedActionTest, RunsEntryAtOnceAndExitAtTheEndOfTheScope) {
    std::string log;
    {
        QSScopedAction action([&] { log += "in "; }, [&] { log += "out"; });
        EXPECT_EQ(log, "in ");
    }
    EXPECT_EQ(log, "in out");
}

TEST(QSScopedActionTest, ExitRunsWhenAnExceptionLeavesTheScope) {
    int exits = 0;
    try {
        QSScopedAction action([&] { ++exits; });
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(exits, 1);
}

TEST(QSScopedActionTest, ThrowingEntryDiscardsTheExitAction) {
    int exits = 0;
    // The entry throws inside the constructor, so no object exists whose destructor could run the
    // exit.
    EXPECT_THROW(QSScopedAction([] { throw std::runtime_error("entry"); }, [&] { ++exits; }),
                 std::runtime_error);
    EXPECT_EQ(exits, 0);
}

TEST(QSScopedActionTest, CancelAndResetKeepTheExitFromRunning) {
    int exits = 0;
    {
        QSScopedAction cancelled([&] { ++exits; });
        cancelled.Cancel();
        QSScopedAction reset([&] { ++exits; });
        reset.Reset();
    }
    EXPECT_EQ(exits, 0);
}

TEST(QSScopedActionTest, MovedActionRunsOnceFromItsNewOwner) {
    int exits = 0;
    {
        QSScopedAction first([&] { ++exits; });
        { QSScopedAction second(std::move(first)); }
        // The inner block ended the new owner, which ran the exit. The count must still be 1 after
        // the moved-from object is destroyed too.
        EXPECT_EQ(exits, 1);
    }
    EXPECT_EQ(exits, 1);
}

TEST(QSScopedActionTest, ExitThatThrowsIsReportedOnStandardErrorAndSwallowed) {
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW({ QSScopedAction action([] { throw std::runtime_error("boom"); }); });
    // The text is the exception's what() and a line break.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "boom\n");
}

TEST(QSScopedActionDeathTest, ExitThatThrowsANonStandardExceptionEndsTheProgram) {
    // This style runs the test again in a fresh process instead of continuing from a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH({ QSScopedAction action([] { throw 42; }); }, "");
}
