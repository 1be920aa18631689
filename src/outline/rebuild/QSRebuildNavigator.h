// Keeps the navigator and the boards that follow the script from rebuilding on every keystroke:
// the notifications that announce a change of the script, the selection or the layout become
// buffered notifications of names of their own, at most one pending per name and subject, and
// one of them is released five times a second.
#pragma once

#include "core/events/QSPeriodicAction.h"
#include "core/notify/QSObserver.h"

#include <cstdint>
#include <list>
#include <memory>
#include <string>

class QSPeriodicActionInvoker;
class QSScript;
class QSSubject;

// Main thread only.
class QSRebuildNavigator : public QSPeriodicAction, public QSObserver {
public:
    // One buffered notification waiting for its turn.
    struct Entry {
        std::string mName;
        QSSubject* mSubject;                     // identity only; may be gone
        std::weak_ptr<const void> mSubjectAlive; // expired once the subject is gone
        int32_t mPriority;
    };

    // The names it listens to, for any subject, in the order it registers them.
    static const char* const kNotificationNames[20];
    // Ticks a settling script is waited for before its scene list is brought up to date here.
    static constexpr int kMaxWaitingTicks = 10;

    // Starts its timer and its registrations.
    QSRebuildNavigator();
    // Ends its registrations, then stops its timer.
    ~QSRebuildNavigator() override;

    QSRebuildNavigator(const QSRebuildNavigator&) = delete;
    QSRebuildNavigator& operator=(const QSRebuildNavigator&) = delete;

    void Notify(const QSNotification& notification) override;
    // Ready with a selection entry queued, or with entries and a script not being rebuilt.
    bool HasWork() const override;
    // Releases the first live entry when ready. A script that stays unsettled for
    // kMaxWaitingTicks has its scene list brought up to date, and the first entry goes anyway.
    void Perform() override;

    // Removes the entries of the subject, or every entry without one.
    void ClearQueue(QSSubject* subject);
    const std::list<Entry>& GetQueue() const { return mQueue; }

private:
    void Enqueue(const std::string& name, QSSubject* subject, int32_t priority);
    void DropGoneSubjects();

    std::unique_ptr<QSPeriodicActionInvoker> mTimer;
    std::list<Entry> mQueue;
    // Set by "Select ScriptNote": the next script or text change of the active script is not
    // buffered.
    bool mIgnoreNextChange = false;
    int mWaitingTicks = 0;
};
