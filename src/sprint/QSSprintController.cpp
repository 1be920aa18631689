/*
 * Turns the timer's progress messages into the end of a sprint. After StartObserving, the
 * notification centre calls Notify, and a message flagged completed leads to CompleteSprint, which
 * is virtual, so a subclass's version runs and calls back to this one.
 */
#include "sprint/QSSprintController.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"

QSSprintController::~QSSprintController() {
    // The centre may have gone already at exit.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, std::string());
}

void QSSprintController::Notify(const QSNotification& notification) {
    if (notification.GetName() != QSSprintProgressMessage::kName)
        return;
    // A notification with no message, or one of another type, casts to null and is ignored.
    const auto* progress = dynamic_cast<const QSSprintProgressMessage*>(notification.GetMessage());
    if (progress != nullptr && progress->GetFlag())
        CompleteSprint();
}

// The minutes matter only to the overriding subclass.
void QSSprintController::StartSprint(int /*minutes*/) {
    TrackAnalyticsEvent(QSUsageEvents::kEventStartSprint, std::string(), std::string());
}

void QSSprintController::CompleteSprint() {
    TrackAnalyticsEvent(QSUsageEvents::kEventCompleteSprint, std::string(), std::string());
    if (ShouldPostCompletionNotification())
        PostCompletionNotification();
    ShowSprintDialog();
}

void QSSprintController::StartObserving() {
    QSNotificationCenter::The().AddObserver(this, QSSprintProgressMessage::kName, nullptr);
}
