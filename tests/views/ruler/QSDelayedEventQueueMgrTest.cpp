/*
 * Drives a delayed-event manager without real time or real timers: a test adds events, moves a
 * fake clock, then calls Perform or fires the fake timers. Firing appends a tag to the fixture's
 * log, so the log shows both what fired and in which order. The manager sets one-shot timers
 * through the replaced factory, and the tests read the live timer's delay to see what it waits
 * for. Clock steps are microseconds while event delays are milliseconds.
 */
#include "views/ruler/QSDelayedEventQueueMgr.h"

#include "core/base/QSMainThread.h"
#include "support/core/FakeClock.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {
enum class QueueKind { kAll, kFirst, kLast };

// Records its firing in a log shared by the test.
class LoggedEvent : public QSDelayedEvent {
public:
    LoggedEvent(std::string name, double delayMs, QueueKind kind, std::string tag,
                std::vector<std::string>& log)
        : QSDelayedEvent(std::move(name), delayMs), mKind(kind), mTag(std::move(tag)), mLog(log) {}

    void Fire() override { mLog.push_back(mTag); }
    // The event chooses the queue class for its name, which is how a test selects the coalescing
    // rule; kAll takes the default branch.
    std::unique_ptr<QSDelayedEventQueue> CreateQueue() const override {
        switch (mKind) {
        case QueueKind::kFirst:
            return std::make_unique<QSDelayedOneEventQueue>();
        case QueueKind::kLast:
            return std::make_unique<QSDelayedOneAndReplaceEventQueue>();
        default:
            return std::make_unique<QSDelayedEventQueue>();
        }
    }

private:
    QueueKind mKind;
    std::string mTag;
    // A reference, so the log must outlive pending events. The fixture declares its log before the
    // manager for this reason.
    std::vector<std::string>& mLog;
};

class DelayedEventTest : public ::testing::Test {
protected:
    std::unique_ptr<QSDelayedEvent> Event(double delayMs, QueueKind kind, std::string tag,
                                          std::string name = "Ruler Event") {
        return std::make_unique<LoggedEvent>(std::move(name), delayMs, kind, std::move(tag), mLog);
    }
    // The manager empties the pointer when it takes an event. One that it leaves is destroyed when
    // this helper returns, so tests about ownership call AddEvent themselves.
    void Add(std::unique_ptr<QSDelayedEvent> event) { mMgr->AddEvent(event); }
    // The one live one-shot timer's delay, or -1.
    double TimerDelay() const {
        // Several live timers give -1 just as none does, so a check for a real delay also proves
        // that exactly one timer is live.
        const auto alive = mTimers->Alive();
        return alive.size() == 1 ? alive[0]->mInterval : -1;
    }

    FakeClock mClock{1000000};
    // Declared before the manager, which holds its timers.
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    std::vector<std::string> mLog;
    std::unique_ptr<QSDelayedEventQueueMgr> mMgr = std::make_unique<QSDelayedEventQueueMgr>();
};
} // namespace

TEST_F(DelayedEventTest, QueueKindsCoalesceBurstsOfRequests) {
    struct Case {
        const char* name;
        QueueKind kind;
        std::vector<std::string> fired;
    } cases[] = {
        {"plain queue keeps all, in due order", QueueKind::kAll, {"c", "a", "b"}},
        {"one-event queue keeps the first", QueueKind::kFirst, {"a"}},
        {"replacing queue keeps the last", QueueKind::kLast, {"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        // The cases share one event name, so a fresh manager keeps a queue from an earlier case
        // from taking these events.
        mMgr = std::make_unique<QSDelayedEventQueueMgr>();
        // The due times are 20, 30 and 10 ms, so adding order (a, b, c) differs from due order (c,
        // a, b) and the three queue kinds give three different logs.
        Add(Event(20, c.kind, "a"));
        Add(Event(30, c.kind, "b"));
        Add(Event(10, c.kind, "c"));
        EXPECT_TRUE(mLog.empty());
        // 40 ms, past the longest delay of 30.
        mClock.Advance(40000);
        mMgr->Perform();
        EXPECT_EQ(mLog, c.fired);
        EXPECT_EQ(TimerDelay(), -1); // nothing left to wait for
    }
}

TEST_F(DelayedEventTest, RejectedEventStaysWithTheCaller) {
    Add(Event(10, QueueKind::kFirst, "kept"));
    auto second = Event(10, QueueKind::kFirst, "rejected");
    mMgr->AddEvent(second);
    EXPECT_NE(second, nullptr);
    // A different name gets its own queue, so the full one-event queue of the first name does not
    // matter here.
    auto queued = Event(10, QueueKind::kAll, "queued", "Other");
    mMgr->AddEvent(queued);
    EXPECT_EQ(queued, nullptr);
}

TEST_F(DelayedEventTest, EventAlreadyDueFiresAtOnceAndStaysWithTheCaller) {
    // With no delay the event fires inside AddEvent and is never queued, so no timer is made and
    // the pointer stays filled.
    auto now = Event(0, QueueKind::kAll, "now");
    mMgr->AddEvent(now);
    EXPECT_EQ(mLog, std::vector<std::string>{"now"});
    EXPECT_NE(now, nullptr);
    EXPECT_TRUE(mTimers->mTimers.empty());
}

TEST_F(DelayedEventTest, TimerFollowsTheEarliestPendingEvent) {
    Add(Event(30, QueueKind::kAll, "late", "B"));
    EXPECT_EQ(TimerDelay(), 30);
    Add(Event(10.5, QueueKind::kAll, "early", "A"));
    EXPECT_EQ(TimerDelay(), 11); // rounded up: never before the event is due
    // One microsecond past 10.5 ms. The late event then has 30 - 10.501 = 19.499 ms left, which
    // rounds up to the 20 expected below.
    mClock.Advance(10500 + 1);
    mMgr->Perform();
    EXPECT_EQ(mLog, std::vector<std::string>{"early"});
    EXPECT_EQ(TimerDelay(), 20);
}

TEST_F(DelayedEventTest, EventDueExactlyAtTheProcessingTickFiresAtTheNextTurn) {
    Add(Event(10, QueueKind::kAll, "edge"));
    // Exactly the due time. An event fires only once the clock is past it, so this turn must set a
    // timer again, with 1 ms rather than 0.
    mClock.Advance(10000);
    mMgr->Perform();
    EXPECT_TRUE(mLog.empty());
    EXPECT_EQ(TimerDelay(), 1); // still armed: the event is not stranded
    mClock.Advance(1);
    mTimers->FireAll();
    EXPECT_EQ(mLog, std::vector<std::string>{"edge"});
}

TEST_F(DelayedEventTest, EventThatThrowsDuringATimerTurnStrandsNoOther) {
    class FailingEvent : public QSDelayedEvent {
    public:
        FailingEvent() : QSDelayedEvent("A", 10) {}
        void Fire() override { throw std::runtime_error("ruler gone"); }
    };
    // It has the same name as the next event, so both wait in one queue and the exception comes
    // while that queue has another event due.
    Add(std::make_unique<FailingEvent>());
    Add(Event(10, QueueKind::kAll, "same queue", "A"));
    Add(Event(50, QueueKind::kAll, "other queue", "B"));
    mClock.Advance(20000);
    EXPECT_THROW(mTimers->FireAll(), std::runtime_error);
    EXPECT_NE(TimerDelay(), -1); // the spent one-shot timer was set again

    // Now at 60 ms, past the 50 of the other queue. This turn must not throw, which shows that the
    // failed event is not tried again.
    mClock.Advance(40000);
    mTimers->FireAll();
    EXPECT_EQ(mLog, (std::vector<std::string>{"same queue", "other queue"}));
    EXPECT_EQ(TimerDelay(), -1);
}

TEST_F(DelayedEventTest, RemovingQueuesResetsTheTimerOnlyWhenOneWasRemoved) {
    Add(Event(10, QueueKind::kAll, "ruler", "Ruler Event"));
    Add(Event(50, QueueKind::kAll, "other", "Other"));
    // Comparing the number of timers shows that an unknown name does not even replace the timer by
    // an equal one.
    const size_t timersMade = mTimers->mTimers.size();
    mMgr->RemoveQueue("No Such Queue");
    EXPECT_EQ(mTimers->mTimers.size(), timersMade);
    EXPECT_EQ(TimerDelay(), 10);

    // This queue held the earliest event. The clock has not moved, so the timer goes to the other
    // event's full 50 ms.
    mMgr->RemoveQueue("Ruler Event");
    EXPECT_EQ(TimerDelay(), 50);
    mClock.Advance(60000);
    mMgr->Perform();
    EXPECT_EQ(mLog, std::vector<std::string>{"other"});
}

TEST_F(DelayedEventTest, AnEventFromAWorkerThreadIsFiledAndFiredOnTheMainThread) {
    class ThreadRecordingEvent : public QSDelayedEvent {
    public:
        ThreadRecordingEvent(std::vector<std::thread::id>& firedOn)
            : QSDelayedEvent("Ruler Event", 10), mFiredOn(firedOn) {}
        void Fire() override { mFiredOn.push_back(std::this_thread::get_id()); }

    private:
        std::vector<std::thread::id>& mFiredOn;
    };

    const ScopedMainLoop loop;
    std::vector<std::thread::id> firedOn;
    std::thread worker([&] {
        // The posted function runs after the worker has ended. It may capture by reference because
        // it uses only the test's own objects, none of the worker's locals.
        QSRunOnMainThreadAsync([&] {
            std::unique_ptr<QSDelayedEvent> event = std::make_unique<ThreadRecordingEvent>(firedOn);
            mMgr->AddEvent(event);
        });
    });
    worker.join();
    EXPECT_EQ(TimerDelay(), -1) << "nothing is filed until the main thread runs the post";

    // Runs the single post on this thread, which stands for the main thread; the 10 ms delay
    // counts from here.
    EXPECT_EQ(loop->Drain(), 1);
    EXPECT_EQ(TimerDelay(), 10);
    mClock.Advance(20000);
    mTimers->FireAll();
    EXPECT_EQ(firedOn, std::vector<std::thread::id>{std::this_thread::get_id()});
}

#ifndef NDEBUG
TEST_F(DelayedEventTest, AWorkerThreadCannotReachTheManagerDirectly) {
    const ScopedMainLoop loop;
    // The test's thread waits in join meanwhile, so the worker is alone with the fixture's manager
    // and timers.
    std::thread worker([&] {
        std::unique_ptr<QSDelayedEvent> event = Event(10, QueueKind::kAll, "from a worker");
        EXPECT_THROW(mMgr->AddEvent(event), QSAssert);
        EXPECT_NE(event, nullptr) << "the event stays with the worker";
        EXPECT_THROW(mMgr->RemoveQueue("Ruler Event"), QSAssert);
        EXPECT_THROW(mMgr->Perform(), QSAssert);
    });
    worker.join();
    EXPECT_TRUE(mTimers->mTimers.empty());
}
#endif

TEST_F(DelayedEventTest, AnEventThatCallsBackWhileTheQueuesAreWalkedIsRefused) {
    class RemovingEvent : public QSDelayedEvent {
    public:
        RemovingEvent(QSDelayedEventQueueMgr& mgr, bool& refused)
            : QSDelayedEvent("Ruler Event", 10), mMgr(mgr), mRefused(refused) {}
        void Fire() override {
            try {
                // The walk is inside this very queue, so removing it would destroy the event that
                // is running. The refusal is caught here so that the walk goes on to the next
                // event.
                mMgr.RemoveQueue("Ruler Event");
            } catch (const QSAssert&) {
                mRefused = true;
            }
        }

    private:
        QSDelayedEventQueueMgr& mMgr;
        bool& mRefused;
    };
    bool refused = false;
    Add(std::make_unique<RemovingEvent>(*mMgr, refused));
    Add(Event(10, QueueKind::kAll, "after it"));
    mClock.Advance(20000);
    mMgr->Perform(); // ASan proves the queue being walked was not destroyed under it
    EXPECT_TRUE(refused);
    EXPECT_EQ(mLog, std::vector<std::string>{"after it"});

    // Outside the walk the manager takes calls again.
    Add(Event(10, QueueKind::kAll, "later"));
    EXPECT_EQ(TimerDelay(), 10);
}

TEST_F(DelayedEventTest, DefaultManagerComesFromItsHolder) {
    const ScopedService<QSDelayedEventQueueMgr> firstUse;
    QSDelayedEventQueueMgr* shared = QSDelayedEventQueueMgr::Instance();
    ASSERT_NE(shared, nullptr);
    // Callers fetch the manager anew for each call, so they share pending events only if the
    // pointer stays the same.
    EXPECT_EQ(QSDelayedEventQueueMgr::Instance(), shared);
}
