#include "core/events/QSKeyEvent.h"

#include "core/events/QSKeyMap.h"
#include "core/events/QSMouseEvent.h"
#include "support/core/FakeClock.h"

#include <gtest/gtest.h>

TEST(QSKeyEventTest, KeyEventsRecordKeyInput) {
    FakeClock clock(1000);
    const QSMouseEvent click;
    EXPECT_EQ(QSEvent::GetLastEventKind(), QSEvent::kMouseEvent);

    const QSKeyEvent typed(true, false, false, 1500, QSKey(QSKeyMap::kTab), "writer", false);
    EXPECT_EQ(QSEvent::GetLastEventKind(), QSEvent::kKeyEvent);
    EXPECT_EQ(QSEvent::GetLastInputClock(), 1500u);
    EXPECT_EQ(typed.GetKey().GetKeyCode(), QSKeyMap::kTab);
    EXPECT_TRUE(typed.IsCommandDown());
    EXPECT_EQ(typed.GetWriterUuid(), "writer");

    const QSKeyEvent local(QSKey(std::string("x")));
    EXPECT_EQ(local.GetClock(), 1000u);
    EXPECT_FALSE(local.IsShiftDown());
}

TEST(QSKeyEventTest, CopyingAKeyEventCountsAsNewInput) {
    FakeClock clock(1000);
    const QSKeyEvent original(false, true, false, 1000, QSKey(std::string("a")), "", false);
    clock.Set(600000);
    EXPECT_TRUE(QSEvent::IsIdle());
    const QSMouseEvent click;
    ASSERT_EQ(QSEvent::GetLastEventKind(), QSEvent::kMouseEvent);

    const QSKeyEvent copy(original);
    EXPECT_EQ(QSEvent::GetLastEventKind(), QSEvent::kKeyEvent);
    EXPECT_EQ(QSEvent::GetLastInputClock(), 1000u);
    EXPECT_TRUE(copy.IsAltDown());
    EXPECT_EQ(copy.GetKey().GetCharacters(), "a");
}

TEST(QSMouseEventTest, MouseEventsCarryTheirClickAndNeverControl) {
    const QSMouseEvent press(false, false, true, 42, 2, {10, -4}, 1);
    EXPECT_EQ(press.GetClickCount(), 2);
    EXPECT_EQ(press.GetLocation(), (QSGenericPoint<int>{10, -4}));
    EXPECT_EQ(press.GetButton(), 1);
    EXPECT_FALSE(press.IsMacControlDown());
    EXPECT_EQ(QSEvent::GetLastEventKind(), QSEvent::kMouseEvent);

    QSMouseEvent moved;
    moved.SetLocation({3, 4});
    moved.SetClickCount(1);
    EXPECT_EQ(moved.GetLocation(), (QSGenericPoint<int>{3, 4}));
    EXPECT_EQ(moved.GetClickCount(), 1);
    EXPECT_EQ(moved.GetButton(), 0);
}

TEST(QSMouseEventTest, ButtonNames) {
    struct Case {
        int32_t value;
        const char* name;
    } named[] = {{0, "LeftButton"}, {1, "RightButton"}, {2, "MiddleButton"},
                 {3, "ScrollUp"},   {4, "ScrollDown"},  {5, "ContextualMenu"}};
    for (const Case& c : named) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSMouseButtonToString(c.value), c.name);
        EXPECT_EQ(QSMouseButtonFromString(c.name), c.value);
    }
    EXPECT_EQ(QSMouseButtonToString(6), "");
    EXPECT_EQ(QSMouseButtonToString(-1), "");
    EXPECT_EQ(QSMouseButtonFromString("rightbutton"), 0);
    EXPECT_EQ(QSMouseButtonFromString(""), 0);
    EXPECT_EQ(QSMouseButtonFromString("ScrollDown "), 0);
}
