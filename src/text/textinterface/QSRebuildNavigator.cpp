/*
 * Queues notifications for a derived class to work off when its periodic action comes round. The
 * constructor creates the timer and registers for the listed names; from then on Notify only
 * appends, in order of arrival and without merging repeats. Nothing here takes entries off the
 * queue before destruction, so Perform has to empty it.
 */
#include "text/textinterface/QSRebuildNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSScriptNoteMessages.h"
#include "core/notify/QSSubject.h"

#include <exception>

namespace {
constexpr double kTurnsPerSecond = 5.0;
} // namespace

// The constructor registers all twenty entries. If a name is taken out without lowering the size
// here and in the header, the last entry becomes a null pointer and is registered too.
const char* const QSRebuildNavigator::kNotificationNames[20] = {
    QSNotificationNames::kScriptChanged,         QSNotificationNames::kSelectionDidChange,
    QSNotificationNames::kSelectedSceneChanged,  QSSelectScriptNoteMessage::kName,
    QSNotificationNames::kTextChanged,           QSNotificationNames::kGeneralRefreshNavigator,
    QSNotificationNames::kCheckMaxScrollChanged, QSNotificationNames::kActiveDocumentMarkedDirty,
    QSNotificationNames::kPaneDeactivated,       QSNotificationNames::kPaneActivated,
    QSNotificationNames::kActiveDocumentChanged, QSNotificationNames::kDocumentWindowActivated,
    QSNotificationNames::kDocumentIsBeingSaved,  QSNotificationNames::kUndoOccurred,
    QSNotificationNames::kDocumentClosed,        QSNotificationNames::kDocumentPaginated,
    QSNotificationNames::kSwitchPanelType,       QSNotificationNames::kBoardZoomChanged,
    QSNotificationNames::kClearAllNotifications, QSClearBufferedMessages::kName,
};

QSRebuildNavigator::QSRebuildNavigator() {
    mTimer = QSAbstractSingleton<QSPeriodicActionFactory>::The().CreatePeriodicAction(
        *this, kTurnsPerSecond);
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (const char* name : kNotificationNames)
        center.AddObserver(this, name, nullptr);
}

QSRebuildNavigator::~QSRebuildNavigator() {
    try {
        if (QSNotificationCenter* center = QSNotificationCenter::Instance())
            center->RemoveObserver(this, "");
    } catch (...) {
        std::terminate(); // a destructor may not throw
    }
    // By now the registrations have ended, so no notification is queued behind the clearing.
    mPending.clear();
    mTimer.reset();
}

void QSRebuildNavigator::Notify(const QSNotification& notification) {
    QSSubject* subject = notification.GetSubject();
    // The weak pointer does not keep the subject alive. It also reads as expired when there was no
    // subject, so test mSubject for null to tell that case from a subject that has gone.
    mPending.push_back(
        Pending{notification.GetName(), subject,
                subject != nullptr ? subject->WatchLifetime() : std::weak_ptr<const void>()});
}
