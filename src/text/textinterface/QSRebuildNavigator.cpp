#include "text/textinterface/QSRebuildNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSSubject.h"

#include <exception>

namespace {
constexpr double kTurnsPerSecond = 5.0;
} // namespace

const char* const QSRebuildNavigator::kNotificationNames[20] = {
    "Script Changed",
    "Selection Did Change",
    "selected scene changed",
    "Select ScriptNote",
    "Text Changed",
    "General Refresh Navigator",
    "Check to see if max scroll changed",
    "Active Document Was Marked Dirty",
    "Pane Deactivated",
    "Pane Activated",
    "Active Document Changed",
    "document window activated",
    "document is being saved",
    "Undo Occurred",
    "document closed",
    "Document was Paginated",
    "switch panel type",
    "Board Zoom Changed",
    "Clear All Notifications",
    "Clear the Messages Specified in This Message",
};

QSRebuildNavigator::QSRebuildNavigator() {
    mTimer = QSInstalledService<QSPeriodicActionFactory>("periodic-action factory")
                 .CreatePeriodicAction(*this, kTurnsPerSecond);
    QSNotificationCenter& center = QSNotificationCenter::Instance();
    for (const char* name : kNotificationNames)
        center.AddObserver(this, name, nullptr);
}

QSRebuildNavigator::~QSRebuildNavigator() {
    try {
        if (QSNotificationCenter* center = QSNotificationCenter::InstanceUnlessDestroyed())
            center->RemoveObserver(this, "");
    } catch (...) {
        std::terminate(); // a destructor may not throw
    }
    mPending.clear();
    mTimer.reset();
}

void QSRebuildNavigator::Notify(const QSNotification& notification) {
    QSSubject* subject = notification.GetSubject();
    mPending.push_back(
        Pending{notification.GetName(), subject,
                subject != nullptr ? subject->WatchLifetime() : std::weak_ptr<const void>()});
}
