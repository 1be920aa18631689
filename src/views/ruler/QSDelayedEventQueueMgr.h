// The owner of the delayed-event queues: files new events, fires due ones and keeps one
// platform timer set for the earliest pending event.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "views/ruler/QSDelayedEventQueue.h"

#include <map>
#include <memory>
#include <string>

// Main thread only, like the rest of the core: events are filed, fired and discarded there, and
// the timer comes from the installed periodic-action factory. Another thread files an event by
// handing the AddEvent to QSRunOnMainThreadAsync. Fire must not call back into the manager
// while it processes (a QSAssert), since the queues are being walked.
class QSDelayedEventQueueMgr : public QSAbstractSingleton<QSDelayedEventQueueMgr>,
                               public QSPeriodicAction {
public:
    QSDelayedEventQueueMgr() = default;
    ~QSDelayedEventQueueMgr() override;

    // Fires the event at once when it is already due, leaving it with the caller; otherwise
    // files it in its name's queue, which takes it or leaves it with the caller.
    void AddEvent(std::unique_ptr<QSDelayedEvent>& event);
    // Discards the queue of that name with its pending events.
    void RemoveQueue(const std::string& name);

    // The timer's turn: fires what is due and sets the timer for what remains.
    void Perform() override;
    // The timer is a one-shot: a turn skipped while the user types would strand the pending
    // events until the next one is added.
    bool RunsWhileTyping() const override { return true; }

private:
    uint64_t ProcessAll(uint64_t now);
    // The earliest due tick of all queues, or kNone.
    uint64_t NextDue() const;
    void ResetTimer(uint64_t nextDue, uint64_t now);

    // Checks that nothing calls back into the manager while its queues are walked.
    void AssertNotProcessing() const;

    uint64_t mNextDue = QSDelayedEventQueue::kNone;
    bool mProcessing = false;
    std::map<std::string, std::unique_ptr<QSDelayedEventQueue>> mQueues;
    std::unique_ptr<QSPeriodicActionInvoker> mTimer;
};
