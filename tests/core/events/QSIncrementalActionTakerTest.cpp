#include "core/events/QSIncrementalActionTaker.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {
class Steps : public QSIncrementalActionTaker {
public:
    explicit Steps(int count) : mCount(count) {}
    int GetActionCount() override { return mCount; }

    std::function<void()> mDuringStep;
    int mStoppedCalls = 0;

protected:
    bool DoTakeAction(int& progress) override {
        if (mDuringStep)
            mDuringStep();
        return ++progress < mCount;
    }
    void OnStopped() override { ++mStoppedCalls; }

private:
    int mCount;
};
} // namespace

TEST(QSIncrementalActionTakerTest, RunsStepsUntilNoneRemain) {
    Steps steps(3);
    int progress = 0;
    int calls = 0;
    while (steps.TakeAction(progress))
        ++calls;
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(progress, 3);
}

TEST(QSIncrementalActionTakerTest, StoppedTakerDoesNothing) {
    Steps steps(3);
    steps.SetStopped(true);
    EXPECT_EQ(steps.mStoppedCalls, 1);
    int progress = 0;
    EXPECT_FALSE(steps.TakeAction(progress));
    EXPECT_EQ(progress, 0);
    steps.SetStopped(false);
    EXPECT_EQ(steps.mStoppedCalls, 1);
    EXPECT_TRUE(steps.TakeAction(progress));
}

TEST(QSIncrementalActionTakerTest, NestedCallAnswersTrueAndDoesNothing) {
    Steps steps(5);
    int progress = 0;
    bool nestedAnswer = false;
    int nestedProgress = 0;
    steps.mDuringStep = [&] { nestedAnswer = steps.TakeAction(nestedProgress); };
    steps.TakeAction(progress);
    EXPECT_TRUE(nestedAnswer);
    EXPECT_EQ(nestedProgress, 0);
    EXPECT_EQ(progress, 1);
}

TEST(QSIncrementalActionTakerTest, ThrowingStepDoesNotLeaveTheTakerBusy) {
    Steps steps(5);
    steps.mDuringStep = [] { throw std::runtime_error("step failed"); };
    int progress = 0;
    EXPECT_THROW(steps.TakeAction(progress), std::runtime_error);
    steps.mDuringStep = nullptr;
    EXPECT_TRUE(steps.TakeAction(progress));
    EXPECT_EQ(progress, 1);
}
