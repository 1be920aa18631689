/*
 * Checks when QSPeriodicAction::TakeTurn() performs an action and when it skips the turn. Each
 * case records one input on a fake clock, lets time pass, sets the shared switch and then offers a
 * single turn. The answer of TakeTurn() must agree with the number of Perform() calls.
 */
#include "core/events/QSPeriodicAction.h"

#include "core/events/QSEvent.h"
#include "core/events/QSInputActivity.h"
#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

namespace {
class CountingAction : public QSPeriodicAction {
public:
    explicit CountingAction(bool whileTyping) : mWhileTyping(whileTyping) {}
    void Perform() override { ++mTurns; }
    bool RunsWhileTyping() const override { return mWhileTyping; }

    int mTurns = 0;

private:
    bool mWhileTyping;
};

// Input of the given kind, as the key and mouse events record it.
class InputOfKind : public QSEvent {
public:
    explicit InputOfKind(int32_t kind) { SetLastEventKind(kind); }
};
} // namespace

TEST(QSPeriodicActionTest, TurnsAreSkippedWhileTheUserTypes) {
    struct Case {
        const char* name;
        int32_t lastInput;
        uint64_t ticksSinceInput;
        bool switchOn;
        bool runsWhileTyping;
        bool performs;
    } cases[] = {
        {"just typed", QSEvent::kKeyEvent, 1000, true, false, false},
        {"just typed, runs anyway", QSEvent::kKeyEvent, 1000, true, true, true},
        {"typed long ago", QSEvent::kKeyEvent, 400000, true, false, true},
        {"just clicked", QSEvent::kMouseEvent, 1000, true, false, true},
        {"key held in a text view", QSEvent::kMouseEvent, 1000, false, false, false},
        {"key held, runs anyway", QSEvent::kKeyEvent, 1000, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Order matters: the activity and the clock must be in place before the input is recorded,
        // and the clock advances only afterwards, so that the input is exactly ticksSinceInput
        // old.
        const ScopedFake<QSInputActivity, QSInputActivity> activity;
        FakeClock clock(1000);
        const InputOfKind input(c.lastInput);
        clock.Advance(c.ticksSinceInput);
        // The switch is static and outlives an action, so each case sets it. When off, it stops
        // even a turn after a mouse click, unless the action runs while typing.
        QSPeriodicAction::SetActionsEnabled(c.switchOn);
        CountingAction action(c.runsWhileTyping);
        EXPECT_EQ(action.TakeTurn(), c.performs);
        EXPECT_EQ(action.mTurns, c.performs ? 1 : 0);
    }
}
