/*
 * Exercises the notification centre by registering observers that log what reaches them and
 * comparing the log with the calls expected. LogObserver writes a Call per delivery and then runs
 * an optional hook, which lets tests add, remove, destroy, post or throw in the middle of a
 * dispatch. Registrations and queued posts made during a dispatch wait for the outermost one to
 * end, while a removed or destroyed observer is skipped at once. Idle posts take another path:
 * they wait as pairs of name and subject until a flush, called directly or by the timer that the
 * later tests fake.
 */
#include "core/notify/QSNotificationCenter.h"

#include "core/events/QSPeriodicActionFactory.h"
#include "core/notify/QSMessage.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

// One delivery as an observer saw it. The defaulted comparison takes both pointers by address and
// never follows them, so an entry can still be compared after its subject or observer is gone.
struct Call {
    const QSObserver* observer;
    std::string name;
    const QSSubject* subject;
    bool operator==(const Call&) const = default;
};

// Logs first and runs the hook second, so a delivery is on record even when the hook throws or
// destroys another observer. The log is held by reference and must outlive the observer.
class LogObserver : public QSObserver {
public:
    explicit LogObserver(std::vector<Call>& log) : mLog(log) {}
    void Notify(const QSNotification& n) override {
        mLog.push_back({this, n.GetName(), n.GetSubject()});
        if (mOnNotify)
            mOnNotify(n);
    }
    std::function<void(const QSNotification&)> mOnNotify;

private:
    std::vector<Call>& mLog;
};

class QSNotificationCenterTest : public ::testing::Test {
protected:
    // Each observer has its own heap allocation, so its address, which decides the call order,
    // stays the same when the vector grows or is returned.
    std::vector<std::unique_ptr<LogObserver>> MakeObservers(int count) {
        std::vector<std::unique_ptr<LogObserver>> observers;
        for (int i = 0; i < count; ++i)
            observers.push_back(std::make_unique<LogObserver>(mLog));
        return observers;
    }
    // The order in which the centre calls them.
    static std::vector<const QSObserver*>
    ByAddress(const std::vector<std::unique_ptr<LogObserver>>& observers) {
        std::vector<const QSObserver*> sorted;
        for (auto& o : observers)
            sorted.push_back(o.get());
        // std::less gives a total order even for pointers to unrelated objects, which the plain <
        // operator does not promise.
        std::sort(sorted.begin(), sorted.end(), std::less<const QSObserver*>());
        return sorted;
    }
    // Keeps the order of the log and any repeats, so comparing it with ByAddress checks order and
    // number of calls together.
    std::vector<const QSObserver*> CalledObservers() const {
        std::vector<const QSObserver*> called;
        for (const Call& c : mLog)
            called.push_back(c.observer);
        return called;
    }

    QSNotificationCenter mCenter; // a private centre behaves like the process-wide one
    // Observers are locals of the test bodies, so they are destroyed before this log and the
    // centre.
    std::vector<Call> mLog;
};

} // namespace

TEST_F(QSNotificationCenterTest, CallsRegistrationsInObserverAddressOrderAndMatchesSubjects) {
    auto observers = MakeObservers(5);
    QSSubject s, t;
    for (auto& o : observers)
        mCenter.AddObserver(o.get(), "Text Changed", nullptr);
    // A second registration of the same observer under another name must not add a call to the
    // "Text Changed" post below.
    mCenter.AddObserver(observers[2].get(), "Selection Changed", &s);

    // The registrations name no subject, yet the notification must carry the subject that was
    // posted, &s, and not null.
    mCenter.PostNotification("Text Changed", &s);
    EXPECT_EQ(CalledObservers(), ByAddress(observers));
    for (const Call& c : mLog)
        EXPECT_EQ(c, (Call{c.observer, "Text Changed", &s}));

    mLog.clear();
    // Neither post may arrive: the first has the right name but another subject, the second the
    // right subject but another spelling.
    mCenter.PostNotification("Selection Changed", &t);
    mCenter.PostNotification("selection changed", &s); // names compare exactly
    EXPECT_TRUE(mLog.empty());
    mCenter.PostNotification("Selection Changed", &s);
    EXPECT_EQ(mLog, (std::vector<Call>{{observers[2].get(), "Selection Changed", &s}}));
}

TEST_F(QSNotificationCenterTest, AnySubjectAndOneSubjectRegistrationsShareOneOrder) {
    auto observers = MakeObservers(8);
    QSSubject s, t;
    for (int i = 0; i < 8; ++i)
        mCenter.AddObserver(observers[i].get(), "n", i % 2 ? &s : nullptr);
    mCenter.AddObserver(observers[1].get(), "n", &t);

    // Four observers match as any-subject and four through &s, eight in all. They must come in one
    // address order, not one group after the other, and observers[1] is called once although it is
    // also registered for &t.
    mCenter.PostNotification("n", &s);
    EXPECT_EQ(CalledObservers(), ByAddress(observers));

    mLog.clear();
    mCenter.PostNotification("n", &t); // the four any-subject observers and observers[1]
    EXPECT_EQ(mLog.size(), 5u);
    mLog.clear();
    // Takes away one of the two registrations of observers[1]. Its &t registration does not match
    // a post about &s, so eight calls become seven.
    mCenter.RemoveObserver(observers[1].get(), "n", &s);
    mCenter.PostNotification("n", &s);
    EXPECT_EQ(mLog.size(), 7u);
}

TEST_F(QSNotificationCenterTest, ParameterAndOwnMessageKindsReachTheObserver) {
    LogObserver o(mLog);
    std::string param;
    mCenter.AddObserver(&o, "Scroll Position Changed", nullptr,
                        [&](const QSNotification& n) { param = n.GetParam(); });
    mCenter.PostNotification("Scroll Position Changed", "42", nullptr);
    EXPECT_EQ(param, "42");
    EXPECT_TRUE(mLog.empty()); // the callback stands in for Notify

    // A notification made without arguments answers empty texts.
    EXPECT_EQ(QSNotification().GetName(), "");
    EXPECT_EQ(QSNotification().GetParam(), "");
}

TEST_F(QSNotificationCenterTest, SameRegistrationTwiceKeepsTheFirstCallbackAnyReplacesAll) {
    LogObserver o(mLog);
    QSSubject s, t;
    std::string called;
    mCenter.AddObserver(&o, "n", &s, [&](const QSNotification&) { called += "first "; });
    // Same observer, name and subject as the line before, so this callback is dropped and "first "
    // remains.
    mCenter.AddObserver(&o, "n", &s, [&](const QSNotification&) { called += "second "; });
    mCenter.AddObserver(&o, "n", &t, [&](const QSNotification&) { called += "t "; });
    mCenter.PostNotification("n", &s);
    EXPECT_EQ(called, "first ");

    called.clear();
    // A null subject covers all subjects, so this registration takes the place of those for &s and
    // &t. The two posts then give one "any " each; had the old ones stayed, "first " and "t "
    // would show up too.
    mCenter.AddObserver(&o, "n", nullptr, [&](const QSNotification&) { called += "any "; });
    mCenter.PostNotification("n", &s);
    mCenter.PostNotification("n", &t);
    EXPECT_EQ(called, "any any ");

    // A subject-specific request is covered by the any-subject registration.
    mCenter.AddObserver(&o, "n", &s, [&](const QSNotification&) { called += "again "; });
    called.clear();
    mCenter.PostNotification("n", &s);
    EXPECT_EQ(called, "any ");
}

TEST_F(QSNotificationCenterTest, RemovalByNameAndSubject) {
    LogObserver o(mLog);
    QSSubject s, t;
    struct Case {
        const char* name;
        std::string removeName;
        QSSubject* removeSubject;
        int expectedCalls; // of the four posts below
    };
    // Four registrations exist before each removal: a and b, each for s and t. Removing s under
    // every name leaves (a,t) and (b,t), so 2 calls; removing a with s leaves three. An empty name
    // and a null subject act as wildcards in RemoveObserver.
    const Case cases[] = {
        {"everything", "", nullptr, 0},
        {"one subject, every name", "", &s, 2},
        {"one name, every subject", "a", nullptr, 2},
        {"one name and subject", "a", &s, 3},
        {"nothing registered like that", "zzz", nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mLog.clear();
        for (const char* name : {"a", "b"})
            for (QSSubject* subject : {&s, &t})
                mCenter.AddObserver(&o, name, subject);
        mCenter.RemoveObserver(&o, c.removeName, c.removeSubject);
        for (const char* name : {"a", "b"})
            for (QSSubject* subject : {&s, &t})
                mCenter.PostNotification(name, subject);
        EXPECT_EQ(static_cast<int>(mLog.size()), c.expectedCalls);
        // Drops whatever the case left over, so that the next one starts from exactly four
        // registrations again.
        mCenter.RemoveObserver(&o, "");
        EXPECT_FALSE(mCenter.IsRegistered(&o));
    }
}

TEST_F(QSNotificationCenterTest, ObserverRemovingItselfDuringDispatchGetsNoFurtherCalls) {
    LogObserver self(mLog), other(mLog);
    mCenter.AddObserver(&self, "outer", nullptr);
    mCenter.AddObserver(&self, "inner", nullptr);
    mCenter.AddObserver(&other, "inner", nullptr);
    // The early return matters in the later posts, where "inner" does reach this observer again:
    // without it the hook would post "inner" from within "inner" and never stop.
    self.mOnNotify = [&](const QSNotification& n) {
        if (n.GetName() != "outer")
            return;
        mCenter.RemoveObserver(&self, "outer"); // only one name, yet every name is skipped
        EXPECT_TRUE(mCenter.IsObserverRemoved(&self));
        mCenter.PostNotification("inner", nullptr); // nested dispatch
    };
    mCenter.PostNotification("outer", nullptr);
    // Self is still registered for "inner" here, but it is marked as removed until the outer
    // dispatch ends, so the nested post reaches the other observer alone.
    EXPECT_EQ(mLog, (std::vector<Call>{{&self, "outer", nullptr}, {&other, "inner", nullptr}}));

    // Once the outermost dispatch ended, only the named registration is gone.
    EXPECT_FALSE(mCenter.IsObserverRemoved(&self));
    EXPECT_FALSE(mCenter.IsDispatching());
    mLog.clear();
    mCenter.PostNotification("outer", nullptr);
    mCenter.PostNotification("inner", nullptr);
    // "outer" has no observer left, and "inner" reaches both self and other.
    EXPECT_EQ(mLog.size(), 2u);
    EXPECT_EQ(mLog[0].name, "inner");
}

TEST_F(QSNotificationCenterTest, ObserverAddedDuringDispatchIsCalledOnlyAfterIt) {
    LogObserver first(mLog), late(mLog);
    mCenter.AddObserver(&first, "n", nullptr);
    first.mOnNotify = [&](const QSNotification&) {
        mCenter.AddObserver(&late, "n", nullptr);
        mCenter.AddObserver(&first, "m", nullptr);
        // The addition is still waiting at this point, so the centre does not yet count the
        // observer as registered.
        EXPECT_FALSE(mCenter.IsRegistered(&late));
    };
    mCenter.PostNotification("n", nullptr);
    EXPECT_EQ(mLog.size(), 1u);
    EXPECT_TRUE(mCenter.IsRegistered(&late));

    // The hook has to go before the next post: it would expect the late observer to be
    // unregistered, which no longer holds.
    first.mOnNotify = nullptr;
    mLog.clear();
    mCenter.PostNotification("n", nullptr);
    mCenter.PostNotification("m", nullptr);
    // "n" reaches first and late, and "m" reaches first through the registration it made during
    // the dispatch: three calls.
    EXPECT_EQ(mLog.size(), 3u);
}

TEST_F(QSNotificationCenterTest, QueuedPostsRunWhenTheOutermostDispatchEnds) {
    LogObserver o(mLog);
    mCenter.AddObserver(&o, "later", nullptr);
    mCenter.BeginDispatch();
    mCenter.QueueNotification("later", nullptr);
    // The nested pair takes the depth from one to two and back to one. The queued post may run
    // only when the last EndDispatch brings it to zero.
    mCenter.BeginDispatch();
    mCenter.EndDispatch();
    EXPECT_TRUE(mLog.empty());
    mCenter.EndDispatch();
    EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(QSNotificationCenterTest, ManyQueuedPostsRunOneAfterAnother) {
    // As many as a long script's paragraphs: each runs after the one before has returned,
    // never inside it, so the stack stays as deep as one dispatch.
    constexpr int kPosts = 100000;
    LogObserver starter(mLog);
    starter.mOnNotify = [&](const QSNotification&) {
        // The hook runs inside the dispatch of "start", so these posts pile up in the queue until
        // that dispatch ends.
        for (int i = 0; i < kPosts; ++i)
            mCenter.QueueNotification("tick", nullptr);
    };
    LogObserver ticks(mLog);
    mCenter.AddObserver(&starter, "start", nullptr);
    mCenter.AddObserver(&ticks, "tick", nullptr);
    mCenter.PostNotification("start", nullptr);
    // The extra entry is "start" itself, logged before its hook queued the ticks.
    EXPECT_EQ(mLog.size(), std::size_t(kPosts) + 1);
    EXPECT_EQ(mLog.back().name, "tick");
}

TEST_F(QSNotificationCenterTest, DestroyedObserverIsNeverCalled) {
    LogObserver survivor(mLog);
    auto doomed = std::make_unique<LogObserver>(mLog);
    mCenter.AddObserver(doomed.get(), "n", nullptr);
    mCenter.AddObserver(&survivor, "n", nullptr);
    doomed.reset(); // without unregistering
    mCenter.PostNotification("n", nullptr);
    EXPECT_EQ(mLog, (std::vector<Call>{{&survivor, "n", nullptr}}));

    // Two observers of which whichever is called first destroys the other.
    auto first = std::make_unique<LogObserver>(mLog);
    auto second = std::make_unique<LogObserver>(mLog);
    mCenter.AddObserver(first.get(), "kill", nullptr);
    mCenter.AddObserver(second.get(), "kill", nullptr);
    first->mOnNotify = [&](const QSNotification&) { second.reset(); };
    second->mOnNotify = [&](const QSNotification&) { first.reset(); };
    mLog.clear();
    mCenter.PostNotification("kill", nullptr);
    EXPECT_EQ(mLog.size(), 1u);
}

TEST_F(QSNotificationCenterTest, DestroyedSubjectIsNotReportedAgain) {
    LogObserver o(mLog);
    auto subject = std::make_unique<QSSubject>();
    // Serves as an address to register and post with while the subject lives.
    QSSubject* raw = subject.get();
    mCenter.AddObserver(&o, "n", raw);
    mCenter.PostIdleNotification("n", raw);
    // With a dispatch open, the post, the registration and the removal below are all still pending
    // when the subject dies.
    mCenter.BeginDispatch();
    mCenter.QueueNotification("n", raw);
    mCenter.AddObserver(&o, "m", raw);
    LogObserver leaving(mLog);
    mCenter.AddObserver(&leaving, "other", nullptr);
    // The registration of this observer is for any subject, so a removal limited to one subject
    // leaves it in place. That is why the "other" post at the end still arrives, once the removal
    // mark is gone.
    mCenter.RemoveObserver(&leaving, "other", raw); // about the subject that is about to die
    subject.reset();
    mCenter.EndDispatch(); // the queued post and registration about the dead subject are dropped
    mCenter.FlushIdleNotifications();
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(mCenter.HasIdleNotifications());
    EXPECT_FALSE(mCenter.IsObserverRemoved(&leaving)); // its removal was still applied
    mCenter.PostNotification("other", nullptr);
    EXPECT_EQ(mLog.size(), 1u);
}

// The subject's destructor posts to the process-wide centre, so this test registers there and not
// with a centre of its own.
TEST(QSSubject, DestructionPostsClearAllNotificationsAboutItself) {
    std::vector<Call> log;
    LogObserver o(log);
    auto& center = QSNotificationCenter::The();
    const QSSubject* seen = nullptr;
    {
        QSSubject subject;
        seen = &subject;
        center.AddObserver(&o, "Clear All Notifications", &subject);
    }
    // Stops the test on a wrong count, because the next line reads the first entry.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].subject, seen);
    // The shared centre lives on after this test, so the registration is taken back here.
    center.RemoveObserver(&o, "");
}

TEST_F(QSNotificationCenterTest, FiltersConsultOnlyTheTop) {
    LogObserver o(mLog);
    for (const char* name : {"a", "b"})
        mCenter.AddObserver(&o, name, nullptr);
    // Posts both names and returns those that got through, in order: "ab" when nothing is held
    // back, "b" when the filter stops "a".
    auto post = [&] {
        mLog.clear();
        mCenter.PostNotification("a", nullptr);
        mCenter.PostNotification("b", nullptr);
        std::string names;
        for (const Call& c : mLog)
            names += c.name;
        return names;
    };
    EXPECT_EQ(post(), "ab");
    // With false the listed names are held back; with true, as in the push further down, they are
    // the only ones let through.
    mCenter.PushNameFilter(false, {"a"});
    EXPECT_EQ(post(), "b");
    mCenter.PushNameFilter(true, {"a"});
    EXPECT_TRUE(mCenter.TopFilterAllowsOnlyListed());
    // The filter below still blocks "a", yet "a" arrives and "b" does not: the top entry decides
    // alone.
    EXPECT_EQ(post(), "a");
    {
        QSNotificationFilterScope suppress(mCenter, true);
        EXPECT_EQ(post(), "");
        // The inner scope lifts the outer one's suppression while it lasts. Both end with the
        // block, in reverse order, which leaves the two pushed filters for the pops below.
        QSNotificationFilterScope reenable(mCenter, false);
        EXPECT_EQ(post(), "ab");
    }
    mCenter.PopNameFilter();
    mCenter.PopNameFilter();
    mCenter.PopNameFilter(); // the base filter stays
    EXPECT_FALSE(mCenter.TopFilterAllowsOnlyListed());
    EXPECT_EQ(post(), "ab");
}

TEST_F(QSNotificationCenterTest, IdlePostsCoalescePerNameAndSubjectInSubjectOrder) {
    LogObserver o(mLog);
    // Elements of one array have rising addresses, so s sorts before t. Two separate subjects
    // would leave their order open.
    QSSubject pair[2];
    QSSubject* s = &pair[0];
    QSSubject* t = &pair[1];
    mCenter.AddObserver(&o, "Script Changed", nullptr);
    // t is posted first, yet the flush reports s first, and the three posts about s become one
    // call.
    mCenter.PostIdleNotification("Script Changed", t);
    for (int i = 0; i < 3; ++i)
        mCenter.PostIdleNotification("Script Changed", s);
    EXPECT_TRUE(mCenter.HasIdleNotifications());
    mCenter.FlushIdleNotifications();
    EXPECT_EQ(mLog, (std::vector<Call>{{&o, "Script Changed", s}, {&o, "Script Changed", t}}));
    EXPECT_FALSE(mCenter.HasIdleNotifications());

    mLog.clear();
    mCenter.PostIdleNotification("Script Changed", s);
    // The result tells whether a post was waiting, so the second attempt answers false.
    EXPECT_TRUE(mCenter.RemoveIdleNotification("Script Changed", s));
    EXPECT_FALSE(mCenter.RemoveIdleNotification("Script Changed", s));
    mCenter.FlushIdleNotifications();
    EXPECT_TRUE(mLog.empty());
}

TEST_F(QSNotificationCenterTest, ScopedIdlePostIsWithdrawnWhenItsScopeEndsFirst) {
    LogObserver o(mLog);
    mCenter.AddObserver(&o, "build scene list at idle", nullptr);
    {
        QSScopedAction scope =
            mCenter.PostScopedIdleNotification("build scene list at idle", nullptr);
        EXPECT_TRUE(mCenter.HasIdleNotifications());
    }
    mCenter.FlushIdleNotifications();
    EXPECT_TRUE(mLog.empty());

    {
        // This time the flush comes before the scope ends, so the post is delivered and its end
        // has nothing left to withdraw.
        QSScopedAction scope =
            mCenter.PostScopedIdleNotification("build scene list at idle", nullptr);
        mCenter.FlushIdleNotifications();
    }
    EXPECT_EQ(mLog.size(), 1u);

    auto privateCenter = std::make_unique<QSNotificationCenter>();
    QSScopedAction outlives = privateCenter->PostScopedIdleNotification("n", nullptr);
    privateCenter.reset(); // the scope's end must not touch the gone centre
}

TEST_F(QSNotificationCenterTest, FlushesNeverOverlapAndPostsDuringAFlushWait) {
    LogObserver o(mLog);
    QSNotificationCenter other;
    mCenter.AddObserver(&o, "n", nullptr);
    other.AddObserver(&o, "other", nullptr);
    // Returning for other names keeps the hook from posting again when the second centre delivers
    // "other".
    o.mOnNotify = [&](const QSNotification& n) {
        if (n.GetName() != "n")
            return;
        mCenter.PostIdleNotification("n", nullptr);
        other.PostIdleNotification("other", nullptr);
        other.FlushIdleNotifications(); // one flag for all centres: does nothing now
    };
    mCenter.PostIdleNotification("n", nullptr);
    mCenter.FlushIdleNotifications();
    // The hook posted the same pair again during the flush. It is kept for the next flush and not
    // run in this one, which would otherwise never finish.
    EXPECT_EQ(mLog.size(), 1u);
    EXPECT_TRUE(mCenter.HasIdleNotifications());
    EXPECT_TRUE(other.HasIdleNotifications());
    o.mOnNotify = nullptr;
    other.FlushIdleNotifications();
    EXPECT_EQ(mLog.size(), 2u);
}

TEST_F(QSNotificationCenterTest, ObserverExceptionReachesThePosterAndLeavesTheCentreSound) {
    LogObserver thrower(mLog), late(mLog);
    QSSubject pair[2];
    mCenter.AddObserver(&thrower, "n", nullptr);
    // The registration is queued before the throw, so the test can tell whether the end of the
    // dispatch still applies it while the exception passes through.
    thrower.mOnNotify = [&](const QSNotification&) {
        mCenter.AddObserver(&late, "n", nullptr);
        throw std::runtime_error("observer failed");
    };
    EXPECT_THROW(mCenter.PostNotification("n", nullptr), std::runtime_error);
    EXPECT_FALSE(mCenter.IsDispatching());
    EXPECT_TRUE(mCenter.IsRegistered(&late)); // the queued addition was applied

    // A failing flush keeps the pairs it did not reach and lets the next flush run.
    mCenter.RemoveObserver(&late, "");
    thrower.mOnNotify = [](const QSNotification&) { throw std::runtime_error("observer failed"); };
    mCenter.PostIdleNotification("n", &pair[0]);
    mCenter.PostIdleNotification("n", &pair[1]);
    // The flush starts with &pair[0], the lower address, and the observer throws there. That pair
    // counts as handled, so the next flush delivers &pair[1] and nothing else.
    EXPECT_THROW(mCenter.FlushIdleNotifications(), std::runtime_error);
    thrower.mOnNotify = nullptr;
    mLog.clear();
    mCenter.FlushIdleNotifications();
    ASSERT_EQ(mLog.size(), 1u);
    EXPECT_EQ(mLog[0].subject, &pair[1]);
}

namespace {

// Filled in by the fakes below and kept by the test, so that it can still be read after the centre
// and its timer are gone.
struct TimerLog {
    QSPeriodicAction* action = nullptr;
    std::int32_t milliseconds = 0;
    bool stopped = false;
};

// Stands for a running timer: whoever owns it stops the timer by destroying it, which the
// destructor records.
class FakeInvoker : public QSPeriodicActionInvoker {
public:
    explicit FakeInvoker(TimerLog& log) : mLog(log) {}
    ~FakeInvoker() override { mLog.stopped = true; }

private:
    TimerLog& mLog;
};

// Records the request for a repeating timer in milliseconds, the one the centre is expected to
// make. The other creators return null and leave no record, so a request through them would fail
// the test.
class FakeTimers : public QSPeriodicActionFactory {
public:
    explicit FakeTimers(TimerLog& log) : mLog(log) {}
    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction&,
                                                                  double) override {
        return nullptr;
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction&,
                                                                 int32_t) override {
        return nullptr;
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction&,
                                                                   double) override {
        return nullptr;
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingActionMs(QSPeriodicAction& action,
                                                                     int32_t ms) override {
        // The action is noted by address and not owned, so it may be called only while the centre
        // that asked for the timer is alive.
        mLog.action = &action;
        mLog.milliseconds = ms;
        return std::make_unique<FakeInvoker>(mLog);
    }

private:
    TimerLog& mLog;
};

} // namespace

TEST(QSNotificationCenterTimer, EachCentreFlushesFromItsOwnSecondTimer) {
    TimerLog timer;
    std::vector<Call> log;
    LogObserver o(log);
    {
        // Must be installed before the centre is made, since the checks right after expect the
        // timer to exist by then. Being declared first, it also outlasts the centre.
        const ScopedFake<QSPeriodicActionFactory, FakeTimers> timers(timer);
        QSNotificationCenter center;
        // The centre is itself the periodic action that the timer performs.
        EXPECT_EQ(timer.action, &center);
        EXPECT_EQ(timer.milliseconds, 1000);
        EXPECT_FALSE(timer.action->HasWork());
        EXPECT_FALSE(timer.action->RunsWhileTyping());
        center.AddObserver(&o, "Script Changed", nullptr);
        center.PostIdleNotification("Script Changed", nullptr);
        EXPECT_TRUE(timer.action->HasWork());
        // Takes the place of a timer tick: performing the action flushes the waiting post.
        timer.action->Perform();
        EXPECT_EQ(log.size(), 1u);
    }
    EXPECT_TRUE(timer.stopped);

    // A centre made before the timers were installed gets its timer with its first idle post.
    const ScopedService<QSPeriodicActionFactory> noTimersYet;
    QSNotificationCenter early;
    const ScopedFake<QSPeriodicActionFactory, FakeTimers> timers(timer);
    // Clears the address left by the first centre, so that the check below sees a fresh request.
    timer.action = nullptr;
    early.PostIdleNotification("Script Changed", nullptr);
    EXPECT_EQ(timer.action, &early);
}

#ifndef NDEBUG
// Built only where NDEBUG is not defined, since the checks that throw QSAssert are expected in
// such builds alone. The centre is made and used on the test's thread, and direct calls from the
// worker must be refused without changing anything.
TEST(QSNotificationCenterThreads, AnotherThreadCannotPostOrRegisterDirectly) {
    std::vector<Call> log;
    LogObserver o(log);
    QSNotificationCenter center;
    center.AddObserver(&o, "Script Changed", nullptr);
    std::thread worker([&] {
        EXPECT_THROW(center.PostNotification("Script Changed", nullptr), QSAssert);
        EXPECT_THROW(center.AddObserver(&o, "Theme changed", nullptr), QSAssert);
        EXPECT_THROW(center.RemoveObserver(&o, ""), QSAssert);
        EXPECT_THROW(center.PostIdleNotification("Script Changed", nullptr), QSAssert);
    });
    // The log and the centre are read only after the worker has finished, so the two threads do
    // not touch them at the same time.
    worker.join();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(center.HasIdleNotifications());
    // The worker's refused RemoveObserver left the registration alone, so a post from the test's
    // own thread still arrives.
    center.PostNotification("Script Changed", nullptr);
    EXPECT_EQ(log.size(), 1u);
    center.RemoveObserver(&o, "");
}
#endif
