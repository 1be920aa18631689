/*
 * Checks the schedule behind QSTimeHandler: when a handler is due, how repeats and quiet periods
 * move it, and what happens when handlers change the schedule, destroy themselves or throw. The
 * schedule is reached through static functions, and time moves only when a test sets or advances
 * the fake clock. Each call of RunTimeHandlers() is one pass, and its answer tells whether
 * handlers are still scheduled.
 */
#include "core/events/QSTimeHandler.h"

#include "core/events/QSEvent.h"
#include "core/events/QSInputActivity.h"
#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
class Handler : public QSTimeHandler {
public:
    explicit Handler(std::function<void()> onTime = nullptr) : mOnTime(std::move(onTime)) {}
    void OnTime() override {
        // Counted before the callback, which may throw or destroy this handler; no member may be
        // touched after it returns.
        ++mRuns;
        if (mOnTime)
            mOnTime();
    }
    int mRuns = 0;
    std::function<void()> mOnTime;
};

class Input : public QSEvent {
public:
    using QSEvent::QSEvent;
};

class TimeHandlerTest : public ::testing::Test {
protected:
    // No recent input, unless a test makes some.
    ScopedFake<QSInputActivity, QSInputActivity> mActivity;
    // Starting well above zero makes a handler scheduled for time 0 due at once.
    FakeClock mClock{1000000};
};
} // namespace

TEST_F(TimeHandlerTest, OnceOnlyHandlerRunsWhenDueAndIsThenDropped) {
    Handler handler;
    QSTimeHandler::AddTimeHandler(&handler, 1002500);
    EXPECT_TRUE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(handler.mRuns, 0);

    mClock.Set(1002500);
    // False, since the only handler was dropped after its single run.
    EXPECT_FALSE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(handler.mRuns, 1);
    mClock.Advance(5000);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(handler.mRuns, 1);
}

TEST_F(TimeHandlerTest, MissedRepeatsRunOnceAndMoveToTheFirstDueFromNow) {
    Handler handler;
    QSTimeHandler::SetTimeHandler(&handler, 1000000, 2500, 0);
    // The clock stands at 1010100, past the due times 1002500, 1005000, 1007500 and 1010000, yet
    // the handler runs once for all of them.
    mClock.Set(1000000 + 4 * 2500 + 100); // four intervals and a bit missed
    EXPECT_TRUE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(handler.mRuns, 1);

    // The next due is 1000000 + 5 * 2500, the first at or after the pass's clock.
    mClock.Set(1000000 + 5 * 2500 - 1);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(handler.mRuns, 1);
    mClock.Set(1000000 + 5 * 2500);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(handler.mRuns, 2);
}

TEST_F(TimeHandlerTest, QuietPeriodHoldsADueHandlerBackAfterInput) {
    Handler handler;
    QSTimeHandler::SetTimeHandler(&handler, 0, 0, 50000);
    // Constructing the event records the input, so the quiet period counts from here: the handler
    // is held at 1049999 and free at 1050000.
    const Input typed; // at 1000000
    mClock.Advance(49999);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(handler.mRuns, 0);
    mClock.Advance(1);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(handler.mRuns, 1);
}

TEST_F(TimeHandlerTest, ScheduleChangesDuringAPassTakeEffectAfterIt) {
    Handler added;
    Handler removed;
    Handler remover([&] { QSTimeHandler::RemoveTimeHandler(&removed); });
    Handler adder([&] { QSTimeHandler::AddTimeHandler(&added, 0); });
    QSTimeHandler::SetTimeHandler(&remover, 0, 10, 0);
    QSTimeHandler::SetTimeHandler(&adder, 0, 10, 0);
    QSTimeHandler::SetTimeHandler(&removed, 0, 10, 0);

    // The removed handler loses its turn already in this pass, while the added one waits for the
    // next, although its time 0 is long past.
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(removed.mRuns, 0);
    EXPECT_EQ(added.mRuns, 0);

    mClock.Advance(10);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_EQ(removed.mRuns, 0); // gone for good
    EXPECT_EQ(added.mRuns, 1);
    EXPECT_EQ(remover.mRuns, 2);
}

TEST_F(TimeHandlerTest, HandlerDestroyedInItsOwnTurnIsDroppedAfterThePass) {
    auto doomed = std::make_unique<Handler>();
    doomed->mOnTime = [&] { doomed.reset(); };
    Handler other;
    QSTimeHandler::SetTimeHandler(doomed.get(), 0, 10, 0);
    QSTimeHandler::SetTimeHandler(&other, 0, 10, 0);
    // True because the other handler still repeats; the destroyed one no longer counts.
    EXPECT_TRUE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(other.mRuns, 1);
    mClock.Advance(10);
    QSTimeHandler::RunTimeHandlers(); // ASan: the dead handler is not called
    EXPECT_EQ(other.mRuns, 2);
}

TEST_F(TimeHandlerTest, ReentrantPassAnswersAtOnce) {
    bool nested = false;
    // The inner call neither waits nor runs the handler a second time; it just answers true.
    Handler handler([&] { nested = QSTimeHandler::RunTimeHandlers(); });
    QSTimeHandler::AddTimeHandler(&handler, 0);
    QSTimeHandler::RunTimeHandlers();
    EXPECT_TRUE(nested);
    EXPECT_EQ(handler.mRuns, 1);
}

TEST_F(TimeHandlerTest, ThrowingHandlerLeavesTheScheduleWorking) {
    Handler thrower([] { throw std::runtime_error("handler failed"); });
    Handler later;
    QSTimeHandler::AddTimeHandler(&thrower, 0);
    EXPECT_THROW(QSTimeHandler::RunTimeHandlers(), std::runtime_error);

    QSTimeHandler::RemoveTimeHandler(&thrower);
    QSTimeHandler::AddTimeHandler(&later, 0);
    // Had the failed pass left the schedule marked as running, this call would answer true at
    // once, as a nested one does, and the later handler would not run.
    EXPECT_FALSE(QSTimeHandler::RunTimeHandlers());
    EXPECT_EQ(later.mRuns, 1);
}

TEST_F(TimeHandlerTest, FailingHandlerSpendsItsTurnSoTheOthersStillRun) {
    // The clock is deliberately no multiple of 2500: the repeating handler's next due time is
    // 1002500, which keeps it out of the third pass. At 1000000 it would be due again at once.
    mClock.Set(1001000);
    const auto fail = [] { throw std::runtime_error("handler failed"); };
    Handler once(fail);
    Handler repeating(fail);
    Handler later;
    QSTimeHandler::AddTimeHandler(&once, 0);
    QSTimeHandler::SetTimeHandler(&repeating, 0, 2500, 0);
    QSTimeHandler::AddTimeHandler(&later, 0);

    EXPECT_THROW(QSTimeHandler::RunTimeHandlers(), std::runtime_error);
    // The first exception ended its pass, so the second failing handler gets its turn only here.
    EXPECT_THROW(QSTimeHandler::RunTimeHandlers(), std::runtime_error);
    EXPECT_TRUE(QSTimeHandler::RunTimeHandlers()); // the repeating one waits for its next turn
    EXPECT_EQ(once.mRuns, 1);
    EXPECT_EQ(repeating.mRuns, 1);
    EXPECT_EQ(later.mRuns, 1);
}

TEST_F(TimeHandlerTest, RemovingAnUnscheduledHandlerDoesNothing) {
    Handler never;
    QSTimeHandler::RemoveTimeHandler(&never);
    EXPECT_FALSE(QSTimeHandler::RunTimeHandlers());
}
