/*
 * Checks that the runner takes its actions through their steps one after another, reports the
 * progress of each step and stops on a cancel. SteppedAction is an action with a known number of
 * steps, and the recording displays write down the increments they are told of. The runner gets a
 * display of its own from the installed QSDialogFactory when asked to show one. CancellingFactory
 * supplies displays that press Cancel by themselves, which drives the cancel test without a user.
 */
#include "core/ui/QSIncrementalActionRunner.h"

#include "core/events/QSIncrementalActionTaker.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Advances the counter by a fixed amount for a number of steps.
class SteppedAction : public QSIncrementalActionTaker {
public:
    SteppedAction(int steps, int advance) : mSteps(steps), mAdvance(advance) {}
    // This is the progress that all steps add up to, not the number of steps: 3 steps of 2 give 6.
    int GetActionCount() override { return mSteps * mAdvance; }
    int mTaken = 0;

protected:
    // Answers whether more steps remain, so the last real step already answers false: with 3 steps
    // the calls give true, true, false. With 0 steps the first call answers false and adds
    // nothing.
    bool DoTakeAction(int& progress) override {
        if (mTaken == mSteps)
            return false;
        ++mTaken;
        progress += mAdvance;
        return mTaken < mSteps;
    }
    void OnStopped() override {}

private:
    int mSteps;
    int mAdvance;
};

// A display whose Cancel button is pressed as it is drawn for the second time.
class CancelledDisplay : public RecordingProgressDialog {
public:
    explicit CancelledDisplay(std::vector<std::string>& log)
        : RecordingProgressDialog(log, false) {}
    void SetCancelAction(std::function<void()> action) override { mCancel = std::move(action); }
    void Refresh() override {
        // The action is called only if one was set, so a display that was given none can be
        // refreshed any number of times.
        if (++mRefreshes == 2 && mCancel)
            mCancel();
    }

private:
    std::function<void()> mCancel;
    int mRefreshes = 0;
};

class CancellingFactory : public RecordingDialogFactory {
public:
    using RecordingDialogFactory::RecordingDialogFactory;
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*,
                                                           QSProgressBarKind kind) override {
        mKinds.push_back(kind);
        // The displays write to the factory's own log, so the factory must outlive them.
        return std::make_unique<CancelledDisplay>(mDisplayLog);
    }
    std::vector<QSProgressBarKind> mKinds;
    std::vector<std::string> mDisplayLog;
};

} // namespace

TEST(QSIncrementalActionRunner, RunsEveryActionAndReportsEachStep) {
    std::vector<std::string> own, other;
    const ScopedFake<QSDialogFactory, RecordingDialogFactory> factory(own);
    SteppedAction first(3, 2), second(1, 5);
    {
        RecordingProgressDialog bystander(other); // any open display follows the increments
        QSIncrementalActionRunner runner(nullptr, "Exporting", {&first, &second}, true);
        // The total is the sum over both actions: 3 * 2 + 1 * 5 = 11.
        EXPECT_EQ(runner.GetTotalSteps(), 11);
        EXPECT_EQ(runner.Run(), 0);
    }
    EXPECT_EQ(first.mTaken, 3);
    EXPECT_EQ(second.mTaken, 1);
    EXPECT_EQ(own, (std::vector<std::string>{"new display busy", "'Exporting'", "min 0 length 11",
                                             "range 0-11", "'Exporting'", "+2", "+2", "+2", "+5",
                                             "closed"}));
    // The bystander sees the same four increments but none of the set-up calls, and its "closed"
    // comes from the end of the scope above.
    EXPECT_EQ(other, (std::vector<std::string>{"+2", "+2", "+2", "+5", "closed"}));
}

TEST(QSIncrementalActionRunner, StoppedActionEndsItsTurnAfterOneEmptyStep) {
    std::vector<std::string> seen;
    // The runner below is told to show no display, so this watcher is what makes its increments
    // visible.
    RecordingProgressDialog watcher(seen);
    SteppedAction stopped(4, 1);
    stopped.SetStopped(true);
    SteppedAction done(0, 1); // answers false at once, having reached 0
    QSIncrementalActionRunner runner(nullptr, "Reports", {&stopped, &done}, false);
    runner.Run();
    EXPECT_EQ(stopped.mTaken, 0);
    // The stopped action takes no step, and the finished one has none to take, yet each has its
    // turn reported once, as "+0".
    EXPECT_EQ(seen, (std::vector<std::string>{"+0", "+0"}));
}

TEST(QSIncrementalActionRunner, CancelStopsACancellableRunAtItsNextStepAndNoOtherRun) {
    std::vector<std::string> log;
    const ScopedFake<QSDialogFactory, CancellingFactory> factory(log);
    SteppedAction cancelled(5, 1), later(2, 1);
    // The last argument makes the run cancellable.
    QSIncrementalActionRunner runner(nullptr, "Opening", {&cancelled, &later}, true, true);
    runner.Run();
    EXPECT_TRUE(runner.WasCancelled());
    // Cancel is pressed during the second refresh, so two of the five steps are taken. The
    // cancelled action is then marked as stopped, and the one after it never starts.
    EXPECT_EQ(cancelled.mTaken, 2);
    EXPECT_EQ(later.mTaken, 0);
    EXPECT_TRUE(cancelled.IsStopped());

    SteppedAction whole(5, 1);
    // The same kind of display is used without the cancellable argument, and all five steps are
    // taken.
    QSIncrementalActionRunner plain(nullptr, "Exporting", &whole, true);
    plain.Run();
    EXPECT_FALSE(plain.WasCancelled());
    EXPECT_EQ(whole.mTaken, 5);
    // Only a cancellable run's display shows how far it has come.
    EXPECT_EQ(factory->mKinds, (std::vector<QSProgressBarKind>{QSProgressBarKind::kFilling,
                                                               QSProgressBarKind::kBusy}));
}
