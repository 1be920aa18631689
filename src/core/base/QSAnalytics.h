// The usage-analytics service: a local, consent-gated event sink that the platform layer
// installs. Without one, events are dropped.
#pragma once

#include <string>

class QSAnalyticsTracker {
public:
    virtual ~QSAnalyticsTracker() = default;
    // One event: its name, its category (empty for most) and a free text (empty at every call
    // site so far).
    virtual void TrackEvent(const std::string& name, const std::string& category,
                            const std::string& text) = 0;
    // The name of the window the user works in, for events that carry it ("Script" for the
    // script window, "Board" while a board has the focus); empty when there is none.
    virtual std::string GetCurrentWindowName() { return std::string(); }
};

// Reports a usage event to the installed tracker, if any.
void TrackAnalyticsEvent(const std::string& name, const std::string& category,
                         const std::string& text);
// Reports the event named by the prefix followed by the tracker's current window name, with an
// empty text.
void TrackAnalyticsEventInWindow(const std::string& prefix, const std::string& category);
