// A writing sprint on a clock and timers that the test drives by hand, with the usage events,
// the progress messages and the links opened recorded, and preferences kept in memory.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"

#include "support/core/EventRecorder.h"
#include "support/core/FakeClock.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingLauncher.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Keeps the progress messages posted, as "text" or "text done" for a completed one.
class ProgressRecorder : public QSObserver {
public:
    ProgressRecorder() {
        QSNotificationCenter::The().AddObserver(this, QSSprintProgressMessage::kName, nullptr);
    }
    ~ProgressRecorder() override { QSNotificationCenter::The().RemoveObserver(this, ""); }

    void Notify(const QSNotification& notification) override {
        const auto* progress =
            dynamic_cast<const QSSprintProgressMessage*>(notification.GetMessage());
        if (progress != nullptr)
            mPosted.push_back(progress->GetText() + (progress->GetFlag() ? " done" : ""));
    }

    std::vector<std::string> mPosted;
};

class SprintFixture : public ::testing::Test {
protected:
    static constexpr uint64_t kSecond = kQSClockTicksPerSecond;

    // Moves the clock on and lets every live timer take one turn.
    void Wait(uint64_t seconds) {
        mClock.Advance(seconds * kSecond);
        mTimers->FireAll();
    }
    // The live timers of that action; the notification centre keeps one of its own.
    size_t LiveTimersOf(const QSPeriodicAction& action) const {
        size_t live = 0;
        for (const auto& timer : mTimers->Alive())
            live += timer->mAction == &action ? 1 : 0;
        return live;
    }

    FakeClock mClock;
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    std::vector<std::string> mEvents;
    ScopedFake<QSAnalyticsTracker, EventRecorder> mTracker{mEvents};
    FakePreferences mPreferences;
    ScopedFake<QSApplicationLauncher, RecordingLauncher> mLauncher;
    ProgressRecorder mProgress;
};
