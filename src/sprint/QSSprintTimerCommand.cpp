/*
 * Records the use, then asks the shared manager for the window, reporting success even when none
 * opens.
 */
#include "sprint/QSSprintTimerCommand.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "sprint/QSSprintMgr.h"

bool QSSprintTimerCommand::Execute() {
    TrackAnalyticsEvent(QSUsageEvents::kEventSprintTimer, std::string(), std::string());
    QSSprintMgr::Instance().OpenSprintTimer();
    return true;
}
