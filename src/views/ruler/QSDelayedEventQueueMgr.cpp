#include "views/ruler/QSDelayedEventQueueMgr.h"

#include "core/base/QSMainThread.h"
#include "core/base/QSScopedAction.h"
#include "core/events/QSClock.h"

#include <algorithm>
#include <limits>

namespace {
constexpr uint64_t kTicksPerMillisecond = kQSClockTicksPerSecond / 1000;

// Rounded up, so that the timer never turns before the event is due.
int32_t MillisecondsUntil(uint64_t due, uint64_t now) {
    const uint64_t ticks = due - now;
    const uint64_t ms = ticks / kTicksPerMillisecond + (ticks % kTicksPerMillisecond != 0);
    return static_cast<int32_t>(std::min<uint64_t>(ms, std::numeric_limits<int32_t>::max()));
}
} // namespace

QSDelayedEventQueueMgr::~QSDelayedEventQueueMgr() {
    // Stop the timer before the queues go, so that no turn finds them half destroyed.
    mTimer.reset();
}

void QSDelayedEventQueueMgr::AssertNotProcessing() const {
    QS_ASSERT_MAIN_THREAD();
    QS_ASSERT(!mProcessing);
}

void QSDelayedEventQueueMgr::AddEvent(std::unique_ptr<QSDelayedEvent>& event) {
    AssertNotProcessing();
    if (!event)
        return;
    const uint64_t now = QSClock();
    if (mNextDue != QSDelayedEventQueue::kNone && now > mNextDue)
        mNextDue = ProcessAll(now);

    const uint64_t due = event->GetDue();
    if (due <= now) {
        event->Fire();
        return;
    }
    std::unique_ptr<QSDelayedEventQueue>& queue = mQueues[event->GetName()];
    if (!queue)
        queue = event->CreateQueue();
    queue->Add(event);
    if (mNextDue == QSDelayedEventQueue::kNone || due < mNextDue)
        ResetTimer(due, now);
}

void QSDelayedEventQueueMgr::RemoveQueue(const std::string& name) {
    AssertNotProcessing();
    const uint64_t now = QSClock();
    const auto found = mQueues.find(name);
    if (found == mQueues.end())
        return;
    mQueues.erase(found);
    ResetTimer(NextDue(), now);
}

void QSDelayedEventQueueMgr::Perform() {
    AssertNotProcessing();
    const uint64_t now = QSClock();
    // This turn's one-shot timer is spent: if an event throws, the events still pending would
    // wait for the next AddEvent without a new one.
    QSScopedAction rearmAfterFailure([this, now] { ResetTimer(NextDue(), now); });
    const uint64_t nextDue = ProcessAll(now);
    rearmAfterFailure.Cancel();
    ResetTimer(nextDue, now);
}

uint64_t QSDelayedEventQueueMgr::NextDue() const {
    uint64_t next = QSDelayedEventQueue::kNone;
    for (const auto& [name, queue] : mQueues)
        next = std::min(next, queue->GetNextDue());
    return next;
}

uint64_t QSDelayedEventQueueMgr::ProcessAll(uint64_t now) {
    mProcessing = true;
    const QSScopedAction done([this] { mProcessing = false; });
    uint64_t next = QSDelayedEventQueue::kNone;
    for (const auto& [name, queue] : mQueues)
        next = std::min(next, queue->Process(now));
    return next;
}

void QSDelayedEventQueueMgr::ResetTimer(uint64_t nextDue, uint64_t now) {
    if (nextDue == QSDelayedEventQueue::kNone) {
        mTimer.reset();
        mNextDue = QSDelayedEventQueue::kNone;
        return;
    }
    // An event due exactly now fires only at the next processing, so it still needs a turn.
    const int32_t delay = nextDue > now ? MillisecondsUntil(nextDue, now) : 1;
    QSPeriodicActionFactory& timers = QSAbstractSingleton<QSPeriodicActionFactory>::The();
    mTimer = timers.CreateOneShotAction(*this, delay);
    mNextDue = nextDue;
}
