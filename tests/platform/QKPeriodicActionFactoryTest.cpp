/*
 * Drives the factory's timers with an action that counts how often it was asked and how often it
 * was performed. That a timer has stopped is shown by waiting for a later one-shot and finding the
 * counts unchanged. The invoker returned by the factory keeps its timer alive, so the tests hold
 * on to it for as long as turns are wanted.
 */
#include "platform/QKPeriodicActionFactory.h"

#include "core/events/QSInputActivity.h"
#include "core/events/QSPeriodicAction.h"
#include "support/core/ScopedFake.h"
#include "support/platform/SpinEventLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
// Counts its turns and the turns it was asked about, performed or skipped.
class CountingAction : public QSPeriodicAction {
public:
    void Perform() override {
        ++mPerformed;
        if (mOnPerform)
            mOnPerform();
    }
    // Answering false makes the action subject to the global switch that one test turns off. The
    // call is also the evidence that a timer fired when nothing was performed. The method is
    // const, hence the mutable counter.
    bool RunsWhileTyping() const override {
        ++mAsked;
        return false;
    }

    int mPerformed = 0;
    mutable int mAsked = 0;
    std::function<void()> mOnPerform;
};

class QKPeriodicActionFactoryTest : public ::testing::Test {
protected:
    // Runs the loop until a one-shot started now has fired: timers due before it have had
    // their turns by then.
    void SpinPastOneShot(int milliseconds) {
        CountingAction marker;
        const auto timer = mFactory.CreateOneShotAction(marker, milliseconds);
        ASSERT_TRUE(SpinUntil([&] { return marker.mPerformed > 0; }));
    }

    ScopedFake<QSInputActivity, QSInputActivity> mActivity;
    QKPeriodicActionFactory mFactory;
};
} // namespace

TEST_F(QKPeriodicActionFactoryTest, AOneShotRunsOnce) {
    CountingAction action;
    const auto invoker = mFactory.CreateOneShotAction(action, 1);
    ASSERT_TRUE(SpinUntil([&] { return action.mPerformed > 0; }));
    // Fifty milliseconds leave ample room for a one-millisecond timer to fire a second time if it
    // were not stopped.
    SpinPastOneShot(50);
    EXPECT_EQ(action.mPerformed, 1);
    EXPECT_EQ(action.mAsked, 1);
}

TEST_F(QKPeriodicActionFactoryTest, ASkippedOneShotRunsOnceTheUserLetsIt) {
    CountingAction action;
    QSPeriodicAction::SetActionsEnabled(false); // a key is held down
    const auto invoker = mFactory.CreateOneShotAction(action, 1);
    // Three questions without a performance show that a skipped one-shot is tried again and not
    // used up.
    ASSERT_TRUE(SpinUntil([&] { return action.mAsked >= 3; }));
    EXPECT_EQ(action.mPerformed, 0);
    QSPeriodicAction::SetActionsEnabled(true);
    ASSERT_TRUE(SpinUntil([&] { return action.mPerformed > 0; }));
    // Taken after the performance: if the count is the same later, the retries have stopped along
    // with the action.
    const int asked = action.mAsked;
    SpinPastOneShot(50);
    EXPECT_EQ(action.mPerformed, 1);
    EXPECT_EQ(action.mAsked, asked);
}

TEST_F(QKPeriodicActionFactoryTest, RepeatingTimersKeepTakingTurns) {
    using Create = std::function<std::unique_ptr<QSPeriodicActionInvoker>(CountingAction&)>;
    const Create kinds[] = {
        [&](CountingAction& a) { return mFactory.CreatePeriodicAction(a, 500.0); },
        [&](CountingAction& a) { return mFactory.CreateRepeatingAction(a, 500.0); },
        [&](CountingAction& a) { return mFactory.CreateRepeatingActionMs(a, 2); },
        // No interval below a millisecond: the loop is not spun by a zero period.
        [&](CountingAction& a) { return mFactory.CreateRepeatingActionMs(a, 0); },
    };
    for (size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(i);
        CountingAction action;
        const auto invoker = kinds[i](action);
        EXPECT_TRUE(SpinUntil([&] { return action.mPerformed >= 3; }));
    }
}

TEST_F(QKPeriodicActionFactoryTest, DestroyingTheInvokerStopsItsTimer) {
    CountingAction early, repeating;
    // The invoker goes before the loop has run, so the timer is cancelled while still pending. The
    // action must not even be asked.
    mFactory.CreateOneShotAction(early, 1).reset();
    auto invoker = mFactory.CreateRepeatingActionMs(repeating, 1);
    ASSERT_TRUE(SpinUntil([&] { return repeating.mPerformed > 0; }));
    invoker.reset();
    const int performed = repeating.mPerformed;
    SpinPastOneShot(30);
    EXPECT_EQ(early.mAsked, 0);
    EXPECT_EQ(repeating.mPerformed, performed);
}

TEST_F(QKPeriodicActionFactoryTest, AnActionMayDestroyItsOwnInvokerDuringItsTurn) {
    CountingAction action;
    std::unique_ptr<QSPeriodicActionInvoker> invoker = mFactory.CreateRepeatingActionMs(action, 1);
    // This destroys the invoker while its own call is still on the stack, so an invoker must not
    // touch its members once Perform() has returned. The lambda itself lives in the action and
    // survives.
    action.mOnPerform = [&] { invoker.reset(); };
    ASSERT_TRUE(SpinUntil([&] { return action.mPerformed > 0; }));
    SpinPastOneShot(30);
    EXPECT_EQ(action.mPerformed, 1);
}

TEST_F(QKPeriodicActionFactoryTest, ARateThatIsNotPositiveNeverFires) {
    CountingAction action;
    const auto zero = mFactory.CreatePeriodicAction(action, 0.0);
    const auto negative = mFactory.CreateRepeatingAction(action, -2.0);
    SpinPastOneShot(30);
    // The questions are counted here because a turn that was skipped would leave mPerformed at 0
    // as well.
    EXPECT_EQ(action.mAsked, 0);
}
