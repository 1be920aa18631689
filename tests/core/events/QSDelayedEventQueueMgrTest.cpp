#include "core/events/QSDelayedEventQueueMgr.h"

#include "FakeClock.h"
#include "FakePeriodicActionFactory.h"
#include "ScopedFake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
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
    std::vector<std::string>& mLog;
};

class DelayedEventTest : public ::testing::Test {
protected:
    std::unique_ptr<QSDelayedEvent> Event(double delayMs, QueueKind kind, std::string tag,
                                          std::string name = "Ruler Event") {
        return std::make_unique<LoggedEvent>(std::move(name), delayMs, kind, std::move(tag), mLog);
    }
    void Add(std::unique_ptr<QSDelayedEvent> event) { mMgr->AddEvent(event); }
    // The one live one-shot timer's delay, or -1.
    double TimerDelay() const {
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
        mMgr = std::make_unique<QSDelayedEventQueueMgr>();
        Add(Event(20, c.kind, "a"));
        Add(Event(30, c.kind, "b"));
        Add(Event(10, c.kind, "c"));
        EXPECT_TRUE(mLog.empty());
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
    auto queued = Event(10, QueueKind::kAll, "queued", "Other");
    mMgr->AddEvent(queued);
    EXPECT_EQ(queued, nullptr);
}

TEST_F(DelayedEventTest, EventAlreadyDueFiresAtOnceAndStaysWithTheCaller) {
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
    mClock.Advance(10500 + 1);
    mMgr->Perform();
    EXPECT_EQ(mLog, std::vector<std::string>{"early"});
    EXPECT_EQ(TimerDelay(), 20);
}

TEST_F(DelayedEventTest, EventDueExactlyAtTheProcessingTickFiresAtTheNextTurn) {
    Add(Event(10, QueueKind::kAll, "edge"));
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
    Add(std::make_unique<FailingEvent>());
    Add(Event(10, QueueKind::kAll, "same queue", "A"));
    Add(Event(50, QueueKind::kAll, "other queue", "B"));
    mClock.Advance(20000);
    EXPECT_THROW(mTimers->FireAll(), std::runtime_error);
    EXPECT_NE(TimerDelay(), -1); // the spent one-shot timer was set again

    mClock.Advance(40000);
    mTimers->FireAll();
    EXPECT_EQ(mLog, (std::vector<std::string>{"same queue", "other queue"}));
    EXPECT_EQ(TimerDelay(), -1);
}

TEST_F(DelayedEventTest, RemovingQueuesResetsTheTimerOnlyWhenOneWasRemoved) {
    Add(Event(10, QueueKind::kAll, "ruler", "Ruler Event"));
    Add(Event(50, QueueKind::kAll, "other", "Other"));
    const size_t timersMade = mTimers->mTimers.size();
    mMgr->RemoveQueue("No Such Queue");
    EXPECT_EQ(mTimers->mTimers.size(), timersMade);
    EXPECT_EQ(TimerDelay(), 10);

    mMgr->RemoveQueue("Ruler Event");
    EXPECT_EQ(TimerDelay(), 50);
    mClock.Advance(60000);
    mMgr->Perform();
    EXPECT_EQ(mLog, std::vector<std::string>{"other"});
}

TEST_F(DelayedEventTest, EventsAddedFromOtherThreadsFireOnTheThreadThatProcesses) {
    // Each thread files its own burst into one replacing queue and one plain queue.
    std::atomic<int> firedOnWorkers = 0;
    class CountedEvent : public QSDelayedEvent {
    public:
        CountedEvent(std::string name, double delayMs, std::atomic<int>& count, bool replace)
            : QSDelayedEvent(std::move(name), delayMs), mCount(count), mReplace(replace) {}
        void Fire() override { ++mCount; }
        std::unique_ptr<QSDelayedEventQueue> CreateQueue() const override {
            if (mReplace)
                return std::make_unique<QSDelayedOneAndReplaceEventQueue>();
            return std::make_unique<QSDelayedEventQueue>();
        }

    private:
        std::atomic<int>& mCount;
        bool mReplace;
    };

    std::atomic<int> fired = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < 25; ++i) {
                std::unique_ptr<QSDelayedEvent> coalesced =
                    std::make_unique<CountedEvent>("Coalesced", 10, fired, true);
                mMgr->AddEvent(coalesced);
                std::unique_ptr<QSDelayedEvent> each =
                    std::make_unique<CountedEvent>("Each", 10, fired, false);
                mMgr->AddEvent(each);
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(fired, 0);

    // Past the due tick, one more event added from a worker triggers the processing there.
    mClock.Advance(20000);
    std::thread late([&] {
        std::unique_ptr<QSDelayedEvent> probe =
            std::make_unique<CountedEvent>("Probe", 0, firedOnWorkers, false);
        mMgr->AddEvent(probe);
    });
    late.join();
    EXPECT_EQ(fired, 1 + 100); // the replacing queue fired once, the plain one every time
    EXPECT_EQ(firedOnWorkers, 1);
}

TEST_F(DelayedEventTest, DefaultManagerComesFromItsHolder) {
    QSDelayedEventQueueMgr* shared = QSDelayedEventQueueMgr::Instance();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(QSDelayedEventQueueMgr::Instance(), shared);
}
