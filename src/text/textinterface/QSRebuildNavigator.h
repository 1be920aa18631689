// Collects the notifications after which the navigator's panes may show something stale,
// so that a burst of edits is worked off in one rebuild five times a second.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/notify/QSObserver.h"

#include <list>
#include <memory>
#include <string>

class QSPeriodicActionInvoker;
class QSSubject;

// The navigator derives from it and does the rebuild in Perform.
class QSRebuildNavigator : public QSPeriodicAction, public QSObserver {
public:
    // One received notification waiting to be handled.
    struct Pending {
        std::string mName;
        QSSubject* mSubject;                     // identity only; may be gone
        std::weak_ptr<const void> mSubjectAlive; // expired once the subject is gone
    };

    // The names it listens to, for any subject, in the order it registers them.
    static const char* const kNotificationNames[20];

    // Starts its timer and its registrations.
    QSRebuildNavigator();
    // Ends its registrations, then stops its timer.
    ~QSRebuildNavigator() override;

    QSRebuildNavigator(const QSRebuildNavigator&) = delete;
    QSRebuildNavigator& operator=(const QSRebuildNavigator&) = delete;

    // Queues the notification for the next turn.
    void Notify(const QSNotification& notification) override;

protected:
    std::list<Pending>& GetPending() { return mPending; }
    bool mFlag = false; // for the rebuild's own use

private:
    std::unique_ptr<QSPeriodicActionInvoker> mTimer;
    std::list<Pending> mPending;
};
