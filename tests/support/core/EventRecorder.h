// A usage-analytics tracker that keeps the names of the events reported to it, in order.
// Tests install it with ScopedFake<QSAnalyticsTracker, EventRecorder>.
#pragma once

#include "core/base/QSAnalytics.h"

#include <string>
#include <vector>

class EventRecorder : public QSAnalyticsTracker {
public:
    explicit EventRecorder(std::vector<std::string>& events) : mEvents(events) {}
    void TrackEvent(const std::string& event, const std::string&, const std::string&) override {
        mEvents.push_back(event);
    }

private:
    std::vector<std::string>& mEvents;
};
