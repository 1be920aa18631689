#include "core/base/QSAnalytics.h"

#include "core/base/QSAbstractSingleton.h"

void TrackAnalyticsEvent(const std::string& event, const std::string& text1,
                         const std::string& text2) {
    if (QSAnalyticsTracker* tracker = QSAbstractSingleton<QSAnalyticsTracker>::Instance())
        tracker->TrackEvent(event, text1, text2);
}
