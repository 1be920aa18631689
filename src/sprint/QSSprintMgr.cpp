/*
 * Creates the timer controller on demand and passes it the requests to show the window or share a
 * sprint.
 */
#include "sprint/QSSprintMgr.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "sprint/QSSprintResult.h"
#include "sprint/QSSprintTimerController.h"

bool QSSprintMgr::IsTimerRunning() const {
    return mTimer && mTimer->IsRunning();
}

void QSSprintMgr::OpenSprintTimer() {
    // If the maker returns null, mTimer stays null and the next opening tries again.
    if (!mTimer && mMaker) {
        mTimer = mMaker();
        if (mTimer)
            mTimer->StartObserving();
    }
    if (mTimer)
        mTimer->ShowSprintDialog();
}

void QSSprintMgr::ShareSprint(int32_t shareService) {
    if (shareService == QSSprintResult::kTwitter)
        TrackAnalyticsEvent(QSUsageEvents::kEventTweetSprint, std::string(), std::string());
    if (mTimer)
        mTimer->GetSprintResult(shareService).Share();
}
