#include "core/events/QSEvent.h"

#include "core/events/QSInputActivity.h"
#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

namespace {
// A plain input record, as any kind's construction makes one.
class TestEvent : public QSEvent {
public:
    using QSEvent::QSEvent;
};
} // namespace

TEST(QSEventTest, ConstructionRecordsTheInput) {
    FakeClock clock(5000);
    const TestEvent stamped;
    EXPECT_EQ(stamped.GetClock(), 5000u);
    EXPECT_FALSE(stamped.IsCommandDown() || stamped.IsAltDown() || stamped.IsShiftDown() ||
                 stamped.IsMacControlDown());
    EXPECT_TRUE(stamped.GetWriterUuid().empty());
    EXPECT_FALSE(stamped.WasEaten());
    EXPECT_EQ(QSEvent::GetLastEventKind(), QSEvent::kOtherEvent);
    EXPECT_EQ(QSEvent::GetLastInputClock(), 5000u);

    TestEvent remote(true, false, true, 4200, "writer-1", true);
    EXPECT_EQ(QSEvent::GetLastInputClock(), 4200u);
    EXPECT_TRUE(remote.IsCommandDown());
    EXPECT_FALSE(remote.IsAltDown());
    EXPECT_TRUE(remote.IsShiftDown());
    EXPECT_TRUE(remote.IsMacControlDown());
    EXPECT_EQ(remote.GetWriterUuid(), "writer-1");
    remote.SetEaten(true);
    EXPECT_TRUE(remote.WasEaten());
    EXPECT_GE(QSEvent::SecondsSinceLastInput(), 0.0);
}

TEST(QSEventTest, EachIdleTestAddsTheWholeTimeSinceTheLastInput) {
    FakeClock clock(1000);
    const TestEvent input;

    // 200000 ticks after the input: the sum is 200000, short of 333333.
    clock.Set(201000);
    EXPECT_FALSE(QSEvent::IsIdle());
    // 0.05 s later the test adds 250000: the sum, 450000, is past the threshold although no
    // single gap reached it.
    clock.Set(251000);
    EXPECT_TRUE(QSEvent::IsIdle());

    // New input starts the sum again.
    const TestEvent more;
    EXPECT_FALSE(QSEvent::IsIdle());
    clock.Advance(333333);
    EXPECT_TRUE(QSEvent::IsIdle());
}

TEST(QSEventTest, InputStampedLaterThanNowCountsAsNoTimeElapsed) {
    const ScopedFake<QSInputActivity, QSInputActivity> activity;
    FakeClock clock(1000);
    const TestEvent input(false, false, false, 900000, "", false);
    EXPECT_EQ(QSEvent::ClockSinceLastInput(), 0u);
    EXPECT_FALSE(QSEvent::IsIdle());
    QSEvent::SetLastInputClock(0);
    EXPECT_EQ(QSEvent::ClockSinceLastInput(), 1000u);
}

TEST(QSEventTest, SecondsSinceTheLastInputCountWallClockTime) {
    FakeClock clock(1000);
    FakeWallClock wall(5000);
    const TestEvent input;
    EXPECT_EQ(QSEvent::SecondsSinceLastInput(), 0.0);

    // The wall clock alone decides: here it moves far more than the tick clock.
    clock.Advance(10);
    wall.Advance(6.5);
    EXPECT_EQ(QSEvent::SecondsSinceLastInput(), 6.5);
}
