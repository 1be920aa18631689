#include "text/textinterface/QSRebuildNavigator.h"

#include "core/events/QSEvent.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSSubject.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// Counts its turns and lets the test see the queue.
class CountingNavigator : public QSRebuildNavigator {
public:
    explicit CountingNavigator(int& turns) : mTurns(turns) {}
    void Perform() override { ++mTurns; }
    using QSRebuildNavigator::GetPending;

private:
    int& mTurns;
};

class QSRebuildNavigatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Input that is no key press: the key of an earlier test would make the user typing,
        // and the navigator skips its turns while the user types.
        const QSEvent notTyping;
    }

    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
};

} // namespace

TEST_F(QSRebuildNavigatorTest, QueuesTheListedNotificationsForAnySubject) {
    int turns = 0;
    CountingNavigator navigator(turns);
    QSSubject text;
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.PostNotification("Text Changed", &text);
    center.PostNotification("Undo Occurred", nullptr);
    center.PostNotification("Something Else", &text);
    ASSERT_EQ(navigator.GetPending().size(), 2u);
    EXPECT_EQ(navigator.GetPending().front().mName, "Text Changed");
    EXPECT_EQ(navigator.GetPending().front().mSubject, &text);
    EXPECT_FALSE(navigator.GetPending().front().mSubjectAlive.expired());
    EXPECT_EQ(navigator.GetPending().back().mName, "Undo Occurred");

    navigator.GetPending().clear();
    for (const char* name : QSRebuildNavigator::kNotificationNames)
        center.PostNotification(name, &text);
    EXPECT_EQ(navigator.GetPending().size(), 20u);
}

TEST_F(QSRebuildNavigatorTest, RunsFiveTimesASecondUntilDestroyed) {
    int turns = 0;
    std::shared_ptr<FakePeriodicActionFactory::Timer> timer;
    {
        CountingNavigator navigator(turns);
        for (const auto& alive : mTimers->Alive())
            if (alive->mAction == static_cast<QSPeriodicAction*>(&navigator))
                timer = alive;
        ASSERT_TRUE(timer);
        EXPECT_EQ(timer->mKind, FakePeriodicActionFactory::Kind::kPeriodic);
        EXPECT_EQ(timer->mInterval, 5.0);
        mTimers->FireAll();
        EXPECT_EQ(turns, 1);
    }
    EXPECT_FALSE(timer->mAlive);
    mTimers->FireAll();
    EXPECT_EQ(turns, 1);
}

TEST_F(QSRebuildNavigatorTest, NoRegistrationsOutliveIt) {
    int turns = 0;
    // The navigator lives in storage of the test's own, so its address stays valid to compare
    // once it is gone; the centre compares it and never calls through it.
    alignas(CountingNavigator) unsigned char storage[sizeof(CountingNavigator)];
    auto* navigator = new (storage) CountingNavigator(turns);
    QSObserver* observer = navigator;
    navigator->~CountingNavigator();
    EXPECT_FALSE(QSNotificationCenter::The().IsRegistered(observer));
    QSNotificationCenter::The().PostNotification("Text Changed", nullptr);
}

TEST_F(QSRebuildNavigatorTest, WithoutATimerFactoryItFailsClearly) {
    QSAbstractSingleton<QSPeriodicActionFactory>::Reset();
    int turns = 0;
    EXPECT_THROW(CountingNavigator navigator(turns), QSException);
}
