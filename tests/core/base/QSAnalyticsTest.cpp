/*
 * Checks that analytics events reach the installed tracker with the right name, category and text,
 * and that they are dropped quietly when there is none. The tracker writes into a vector owned by
 * the test, so the events can be compared after the tracker is gone.
 */
#include "core/base/QSAnalytics.h"

#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
struct Event {
    std::string name;
    std::string category;
    std::string text;
    // Lets whole vectors of events be compared in one check, order included.
    bool operator==(const Event&) const = default;
};

class WindowTracker : public QSAnalyticsTracker {
public:
    WindowTracker(std::vector<Event>& events, std::string window)
        : mEvents(events), mWindow(std::move(window)) {}
    void TrackEvent(const std::string& name, const std::string& category,
                    const std::string& text) override {
        mEvents.push_back({name, category, text});
    }
    // The current window comes from the tracker and is appended to the prefix: "InsertIn" and
    // "Script" become "InsertInScript".
    std::string GetCurrentWindowName() override { return mWindow; }

private:
    std::vector<Event>& mEvents;
    std::string mWindow;
};
} // namespace

TEST(QSAnalytics, EventInWindowCarriesTheWindowNameAfterThePrefix) {
    std::vector<Event> events;
    {
        ScopedFake<QSAnalyticsTracker, WindowTracker> tracker(events, "Script");
        TrackAnalyticsEventInWindow("InsertIn", "Image");
    }
    {
        ScopedFake<QSAnalyticsTracker, WindowTracker> tracker(events, "");
        TrackAnalyticsEventInWindow("ResizeIn", "Image");
    }
    EXPECT_EQ(events, (std::vector<Event>{{"InsertInScript", "Image", ""},
                                          {"ResizeIn", "Image", ""}}));
}

TEST(QSAnalytics, EventsWithoutATrackerAreDropped) {
    const ScopedService<QSAnalyticsTracker> none;
    TrackAnalyticsEvent("Undo", "", "");
    TrackAnalyticsEventInWindow("InsertIn", "Image");
    SUCCEED();
}
