#include "core/QSIncrementalActionRunner.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSDialogFactory.h"
#include "core/QSIncrementalActionTaker.h"
#include "core/QSProgressDialog.h"
#include "core/QSProgressUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Advances the counter by a fixed amount for a number of steps.
class SteppedAction : public QSIncrementalActionTaker {
public:
    SteppedAction(int steps, int advance) : mSteps(steps), mAdvance(advance) {}
    int GetActionCount() override { return mSteps * mAdvance; }
    int mTaken = 0;

protected:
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

// Records what the runner's own display and any other open display see.
class RecordingDialog : public QSProgressDialog {
public:
    explicit RecordingDialog(std::vector<std::string>& log) : mLog(log) {}
    ~RecordingDialog() override { mLog.push_back("closed"); }
    void SetRange(const QSGenericRange<int>& r) override {
        mLog.push_back("range " + std::to_string(r.start) + "-" + std::to_string(r.end));
    }
    void Increment(int step) override { mLog.push_back("+" + std::to_string(step)); }
    void SetPercent(int p) override { mLog.push_back(std::to_string(p) + "%"); }
    void SetMessage(const std::string& message) override { mLog.push_back("'" + message + "'"); }
    bool IsCancelled() override { return false; }
    void SetMinAndLength(int minimum, int length) override {
        mLog.push_back("min " + std::to_string(minimum) + " length " + std::to_string(length));
    }
    void Advance(int) override {}
    void Refresh() override {}

private:
    std::vector<std::string>& mLog;
};

class OneDialogFactory : public QSDialogFactory {
public:
    explicit OneDialogFactory(std::vector<std::string>& log) : mLog(log) {}
    int Alert(const std::string&, const std::string&, int32_t, const QSDialogType&, QSWindow*,
              const std::string&, const std::string&) override {
        return 0;
    }
    std::unique_ptr<QSProgressUpdaterImp> CreateProgressUpdater() override { return nullptr; }
    std::unique_ptr<QSProgressDialog> CreateProgressDialog(QSWindow*, bool a, bool b) override {
        EXPECT_TRUE(a && b);
        return std::make_unique<RecordingDialog>(mLog);
    }
    std::unique_ptr<QSProgressDialog>
    CreateCancellableProgressDialog(const std::string&, const std::string&,
                                    std::function<void()>) override {
        return nullptr;
    }

private:
    std::vector<std::string>& mLog;
};

} // namespace

TEST(QSIncrementalActionRunner, RunsEveryActionAndReportsEachStep) {
    std::vector<std::string> own, other;
    QSAbstractSingleton<QSDialogFactory>::Instance(std::make_unique<OneDialogFactory>(own));
    SteppedAction first(3, 2), second(1, 5);
    {
        RecordingDialog bystander(other); // any open display follows the increments
        QSIncrementalActionRunner runner(nullptr, "Exporting", {&first, &second}, true);
        EXPECT_EQ(runner.GetTotalSteps(), 11);
        EXPECT_EQ(runner.Run(), 0);
    }
    QSAbstractSingleton<QSDialogFactory>::Instance(nullptr, true);
    EXPECT_EQ(first.mTaken, 3);
    EXPECT_EQ(second.mTaken, 1);
    EXPECT_EQ(own, (std::vector<std::string>{"'Exporting'", "min 0 length 11", "range 0-11",
                                             "'Exporting'", "+2", "+2", "+2", "+5", "closed"}));
    EXPECT_EQ(other, (std::vector<std::string>{"+2", "+2", "+2", "+5", "closed"}));
}

TEST(QSIncrementalActionRunner, StoppedActionEndsItsTurnAfterOneEmptyStep) {
    std::vector<std::string> seen;
    RecordingDialog watcher(seen);
    SteppedAction stopped(4, 1);
    stopped.SetStopped(true);
    SteppedAction done(0, 1); // answers false at once, having reached 0
    QSIncrementalActionRunner runner(nullptr, "Reports", {&stopped, &done}, false);
    runner.Run();
    EXPECT_EQ(stopped.mTaken, 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"+0", "+0"}));
}
