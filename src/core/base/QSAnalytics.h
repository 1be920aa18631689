// The usage-analytics service: a local, consent-gated event sink that the platform layer
// installs. Without one, events are dropped.
#pragma once

#include <string>

class QSAnalyticsTracker {
public:
    virtual ~QSAnalyticsTracker() = default;
    virtual void TrackEvent(const std::string& event, const std::string& text1,
                            const std::string& text2) = 0;
};

// Reports a usage event to the installed tracker, if any.
void TrackAnalyticsEvent(const std::string& event, const std::string& text1,
                         const std::string& text2);
