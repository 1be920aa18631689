/*
 * Covers what a text pane brings with it whatever it shows: a periodic action that lives as long
 * as the pane, and a replaceable mouse listener that drags are passed to. The fake display serves
 * as the pane, without a text. Ownership is checked through use counts and through a timer record
 * held outside the pane's block.
 */
#include "views/panes/QSTextPane.h"

#include "core/events/QSMouseEvent.h"
#include "core/events/QSPeriodicAction.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class CountingListener : public QSMouseListener {
public:
    void MouseDragged(const QSMouseEvent&) override { ++mDrags; }
    int mDrags = 0;
};

// Displays are made with the drawing services of engine texts.
class QSTextPaneTest : public EngineTextTest {};

} // namespace

TEST_F(QSTextPaneTest, APaneIdlesTwiceASecondWhileTypingAndStopsWhenDestroyed) {
    ScopedPaneTimers timers;
    std::shared_ptr<FakePeriodicActionFactory::Timer> timer;
    {
        FakeTextDisplay pane(nullptr);
        // The pane's own timer is the one whose action is this pane, compared through the action
        // base it is registered with.
        for (const auto& alive : timers.mTimers->Alive())
            if (alive->mAction == static_cast<QSPeriodicAction*>(&pane))
                timer = alive;
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->mInterval, 2.0);
        EXPECT_TRUE(pane.RunsWhileTyping());
        // Without a text a turn does nothing.
        timers.mTimers->FireAll();
    }
    // The pointer held here keeps the record readable after the pane has gone.
    EXPECT_FALSE(timer->mAlive);
}

TEST_F(QSTextPaneTest, DragsReachTheInstalledListenerOrNone) {
    ScopedPaneTimers timers;
    FakeTextDisplay pane(nullptr);
    const QSMouseEvent drag;
    // The default listener takes nothing.
    pane.MouseDragged(drag);
    EXPECT_FALSE(pane.GetMouseListener().MouseDown(drag));

    auto first = std::make_shared<CountingListener>();
    auto second = std::make_shared<CountingListener>();
    pane.SetMouseListener(first);
    pane.MouseDragged(drag);
    pane.SetMouseListener(second);
    pane.MouseDragged(drag);
    EXPECT_EQ(first->mDrags, 1);
    EXPECT_EQ(second->mDrags, 1);
    // Installing the second listener released the first, whose only owner is now the test; the
    // second is shared with the pane.
    EXPECT_EQ(first.use_count(), 1);
    EXPECT_EQ(second.use_count(), 2);
}

TEST_F(QSTextPaneTest, AListenerHeldElsewhereOutlivesItsPane) {
    ScopedPaneTimers timers;
    auto listener = std::make_shared<CountingListener>();
    {
        FakeTextDisplay pane(nullptr);
        pane.SetMouseListener(listener);
    }
    // The pane gave up its share when it was destroyed and left the listener to its other owner.
    EXPECT_EQ(listener.use_count(), 1);
}
