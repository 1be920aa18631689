/*
 * Forwards usage events to the tracker, checking for one at each call, so callers need no check.
 */
#include "core/base/QSAnalytics.h"

#include "core/base/QSAbstractSingleton.h"

void TrackAnalyticsEvent(const std::string& name, const std::string& category,
                         const std::string& text) {
    if (QSAnalyticsTracker* tracker = QSAbstractSingleton<QSAnalyticsTracker>::Instance())
        tracker->TrackEvent(name, category, text);
}

// The tracker supplies the window name, so it is fetched first; "InsertIn" in window "Script"
// becomes "InsertInScript".
void TrackAnalyticsEventInWindow(const std::string& prefix, const std::string& category) {
    if (QSAnalyticsTracker* tracker = QSAbstractSingleton<QSAnalyticsTracker>::Instance())
        tracker->TrackEvent(prefix + tracker->GetCurrentWindowName(), category, std::string());
}
