/*
 * Drives QSPubSub sessions against a router started by the test itself and checks what they
 * deliver, which status they end with and when they ask their liveness and idle questions.
 * RunningPubSub sits in run() on its own thread; the callbacks there store events and raise
 * Signals, on which the test thread waits. Handlers are set before Start(), and a test that
 * publishes waits for joined first. Short timings let several check intervals pass within a test's
 * sleeps.
 */
#include "wamp/session/QSPubSub.h"

#include "support/wamp/QSTestRelay.h"
#include "support/wamp/QSTestRouter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

using namespace qs::io_service;
using namespace qs::wamp;
using namespace std::chrono_literals;

namespace {

// The sleeps below are chosen against these values: 200 ms spans ten liveness intervals, and 100
// ms more than three idle ones. Changing a value here changes what those sleeps prove.
QSPubSubTimings ShortTimings() {
    QSPubSubTimings timings;
    timings.liveness = 20ms;
    timings.answerWait = 200ms;
    timings.idle = 30ms;
    timings.connect = 5000ms;
    return timings;
}

// Waits, with a generous limit, until a condition the threads of a session make true.
class Signal {
public:
    void Notify() {
        std::lock_guard<std::mutex> lock(mMutex);
        ++mCount;
        mChanged.notify_all();
    }
    // The count only grows, so this waits for a total since construction and not for that many new
    // calls. A Notify() made before the wait still counts, because the predicate is checked first.
    // False means that 10 s passed without reaching the total.
    bool WaitFor(int count) {
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, 10s, [&] { return mCount >= count; });
    }
    int Count() {
        std::lock_guard<std::mutex> lock(mMutex);
        return mCount;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mCount = 0;
};

// A QSPubSub run on a thread of its own, as the client runs it.
class RunningPubSub {
public:
    RunningPubSub(const QSTestRouter& router, const std::string& channel,
                  QSPubSubTimings timings = ShortTimings(), std::string realm = kCollabRealm)
        : RunningPubSub(Server(router, std::move(realm)), channel, timings) {}
    RunningPubSub(QSWAMPServer server, const std::string& channel, QSPubSubTimings timings)
        : pubsub(std::move(server), timings) {
        pubsub.set_channel(channel);
    }
    ~RunningPubSub() {
        // stop() comes before the join because the thread may still be inside run(). The join has
        // to finish before the members are destroyed, since the callbacks reach them through this.
        pubsub.stop();
        if (mThread.joinable())
            mThread.join();
    }
    // The two questions have opposite senses: true from liveness ends the run, while true from
    // idle keeps the watch going. Call this once per object, because assigning to a thread that is
    // still joinable terminates the program.
    void Start(QSPubSub::LivenessQuestion liveness = [] { return false; },
               QSPubSub::IdleQuestion idle = [] { return false; }) {
        mThread = std::thread([this, liveness, idle] {
            pubsub.run([this] { joined.Notify(); },
                       [this](const QSWAMPEvent& event) {
                           // The event is stored before received is raised, so a test that has
                           // waited for n events finds at least n in Events().
                           std::lock_guard<std::mutex> lock(mMutex);
                           events.push_back(std::string(event.arguments.at(0).begin(),
                                                        event.arguments.at(0).end()));
                           received.Notify();
                           return true;
                       },
                       liveness, idle);
            ended.Notify();
        });
    }
    std::vector<std::string> Events() {
        std::lock_guard<std::mutex> lock(mMutex);
        return events;
    }
    static std::vector<std::vector<char>> Argument(const std::string& text) {
        return {std::vector<char>(text.begin(), text.end())};
    }

    QSPubSub pubsub;
    Signal joined;
    Signal received;
    Signal ended;

private:
    static QSWAMPServer Server(const QSTestRouter& router, std::string realm) {
        QSWAMPServer server = router.Server();
        server.realm = std::move(realm);
        return server;
    }
    std::mutex mMutex;
    std::vector<std::string> events;
    std::thread mThread;
};

} // namespace

// A bare channel gets the private prefix, while the second one, with
// com.quillstone.collab.test.unit in its middle, is used as the topic unchanged.
TEST(QSPubSubTest, TheRoomTopicComesFromTheChannel) {
    EXPECT_EQ(QSPubSub::RoomTopic("abc"), "com.quillstone.collab.private.abc");
    EXPECT_EQ(QSPubSub::RoomTopic("x.com.quillstone.collab.test.unit.y"),
              "x.com.quillstone.collab.test.unit.y");
}

TEST(QSPubSubTest, TwoWritersOfOneRoomHearEachOtherByKind) {
    QSTestRouter router;
    // With an empty channel the session obtains a room from the server, and channel() returns its
    // name once joined. The joiner below enters the same room by that name.
    RunningPubSub host(router, "");
    host.Start();
    ASSERT_TRUE(host.joined.WaitFor(1));
    const std::string room = host.pubsub.channel();
    EXPECT_EQ(room.size(), 8u) << "the server gave a room";
    EXPECT_EQ(host.pubsub.get_status(), kTransportConnected);

    RunningPubSub joiner(router, room);
    joiner.Start();
    ASSERT_TRUE(joiner.joined.WaitFor(1));
    const std::uint64_t hostID = host.pubsub.get_session_id();

    // Five of these seven calls are published: kind 9 is unknown, and the empty recipient list
    // names no one. The host gets four of the five, as 12345 is not its ID, and the joiner hears
    // only the two sent to all. "last" goes to both at the end, so an earlier message delivered by
    // mistake would show in the lists compared below.
    joiner.pubsub.publish(kPublishAll, RunningPubSub::Argument("to all"));
    joiner.pubsub.publish(9, RunningPubSub::Argument("an unknown kind"));
    joiner.pubsub.publish(kPublishOthers, RunningPubSub::Argument("to the others"));
    joiner.pubsub.publish(kPublishRecipients, RunningPubSub::Argument("to the host"), {hostID});
    joiner.pubsub.publish(kKeepAliveRecipients, RunningPubSub::Argument("to nobody"), {12345});
    joiner.pubsub.publish(kPublishRecipients, RunningPubSub::Argument("to no one named"), {});
    joiner.pubsub.publish(kKeepAliveAll, RunningPubSub::Argument("last"));

    ASSERT_TRUE(host.received.WaitFor(4));
    ASSERT_TRUE(joiner.received.WaitFor(2));
    EXPECT_EQ(host.Events(),
              (std::vector<std::string>{"to all", "to the others", "to the host", "last"}));
    EXPECT_EQ(joiner.Events(), (std::vector<std::string>{"to all", "last"}));

    const std::vector<std::string> options = router.router->GetPublicationOptions();
    ASSERT_EQ(options.size(), 5u)
        << "neither the unknown kind nor a publication addressed to no one is published";
    const std::string eligible = "\"eligible\"=[" + std::to_string(hostID) + "]";
    EXPECT_EQ(options[0], "\"exclude_me\"=false \"disclose_me\"=true")
        << "no eligible list: everyone";
    EXPECT_EQ(options[1], "\"exclude_me\"=true \"disclose_me\"=true");
    EXPECT_EQ(options[2], "\"exclude_me\"=true \"disclose_me\"=true " + eligible);

    EXPECT_TRUE(joiner.pubsub.leave().get());
    EXPECT_TRUE(joiner.ended.WaitFor(1));
    EXPECT_EQ(joiner.pubsub.get_status(), kLeft);
    joiner.pubsub.publish(kPublishAll, RunningPubSub::Argument("after leaving"));
    EXPECT_EQ(router.router->GetPublicationOptions().size(), 5u);
}

TEST(QSPubSubTest, FailuresEndTheRunWithTheirStatus) {
    QSTestRouter router;
    {
        RunningPubSub wrongRealm(router, "abc", ShortTimings(), "realm2");
        wrongRealm.Start();
        ASSERT_TRUE(wrongRealm.ended.WaitFor(1));
        EXPECT_EQ(wrongRealm.pubsub.get_status(), kJoinFailed);
        EXPECT_TRUE(wrongRealm.pubsub.leave().get()) << "a failed session leaves at once";
        EXPECT_EQ(wrongRealm.pubsub.get_status(), kLeft);
    }
    {
        QSWAMPServer nowhere = router.Server();
        // The .invalid domain is reserved and never resolves, so connecting fails on any network.
        // run() is called on the test's own thread here and has to return by itself.
        nowhere.host = "no-such-host.invalid";
        QSPubSub pubsub(nowhere, ShortTimings());
        pubsub.run([] {}, nullptr, nullptr, nullptr);
        EXPECT_EQ(pubsub.get_status(), kConnectFailed);
    }
}

TEST(QSPubSubTest, ThreeFailedChecksAskWhetherToStop) {
    QSTestRouter router;
    RunningPubSub watched(router, "abc");
    std::atomic<int> ticks{0};
    std::atomic<int> resets{0};
    // Fails twice, succeeds, then fails for good; the question is answered false once.
    watched.pubsub.set_ping_handlers([&] { ++resets; }, [&] {
        // The promise may end with the call because its value is already set; the shared state
        // lives on in the returned future.
        std::promise<bool> answer;
        const int tick = ++ticks;
        answer.set_value(tick == 3);
        return answer.get_future().share();
    });
    Signal asked;
    watched.Start(
        [&] {
            // Notifying first makes Count() include the current question: the first compares 1 >=
            // 2 and lets the run go on, the second 2 >= 2 and stops it.
            asked.Notify();
            return asked.Count() >= 2;
        },
        [] { return false; });
    ASSERT_TRUE(watched.ended.WaitFor(1));
    EXPECT_EQ(asked.Count(), 2) << "asked at the third failure in a row and again at the next";
    EXPECT_EQ(ticks.load(), 7) << "F F S F F F (asked) F (asked, stop)";
    EXPECT_EQ(resets.load(), 2) << "once when subscribed, once after the question answered no";
    EXPECT_EQ(watched.pubsub.get_status(), kServerLost);
}

TEST(QSPubSubTest, AnUnansweredTickFailsTheCheck) {
    QSTestRouter router;
    RunningPubSub watched(router, "abc");
    // The handler shares ownership of the promise to keep it alive. If it were destroyed without a
    // value, the future would become ready with a broken_promise error and the tick would no
    // longer be unanswered.
    auto never = std::make_shared<std::promise<bool>>();
    watched.pubsub.set_ping_handlers(nullptr, [never] { return never->get_future().share(); });
    watched.Start([] { return true; });
    ASSERT_TRUE(watched.ended.WaitFor(1));
    EXPECT_EQ(watched.pubsub.get_status(), kServerLost);
}

TEST(QSPubSubTest, TheServerAnswersTheLivenessCheckWithoutATick) {
    QSTestRouter router;
    RunningPubSub watched(router, "abc");
    Signal asked;
    // No tick handler is set in this test, so the server alone answers the checks. A question
    // would end the run, which the zero count below rules out.
    watched.Start([&] {
        asked.Notify();
        return true;
    });
    ASSERT_TRUE(watched.joined.WaitFor(1));
    // Many liveness intervals pass; the server answers every check.
    watched.pubsub.publish(kKeepAliveAll, RunningPubSub::Argument("1"));
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(asked.Count(), 0);
    EXPECT_TRUE(watched.pubsub.leave().get());
}

TEST(QSPubSubTest, TheIdleQuestionFollowsActivityOnly) {
    QSTestRouter router;
    RunningPubSub idle(router, "abc");
    Signal asked;
    idle.Start([] { return false; },
               [&] {
                   // The first question sees 1 < 2 and keeps the watch; the second sees 2 < 2 and
                   // ends it until there is new activity.
                   asked.Notify();
                   return asked.Count() < 2; // keep watching once, then not
               });
    ASSERT_TRUE(idle.joined.WaitFor(1));
    idle.pubsub.publish(kKeepAliveOthers, RunningPubSub::Argument("keep-alive"));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(asked.Count(), 0) << "keep-alives are not activity";
    idle.pubsub.publish(kPublishAll, RunningPubSub::Argument("typing"));
    ASSERT_TRUE(asked.WaitFor(2)) << "asked again after answering yes";
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(asked.Count(), 2) << "answered no: not asked until the next activity";
    EXPECT_TRUE(idle.pubsub.leave().get());
}

TEST(QSPubSubTest, AServerThatGoesAwayEndsTheRunAtOnceAndSaysWhy) {
    struct Case {
        const char* what;
        bool killed;
        const char* why;
    };
    // The reason is compared as a prefix. A server that stops names its reason in a goodbye, so
    // that text is given in full, while for a killed connection only the start is fixed.
    const Case cases[] = {
        {"the server stops", false,
         "connection lost: the server ended the session (wamp.close.system_shutdown)"},
        {"the server is killed", true, "connection lost: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSTestRouter router;
        QSTestRelay relay(router);
        QSWAMPServer server = router.Server();
        // The session connects to the relay's port instead of the router's, so that Kill() can cut
        // the connection without the router saying goodbye.
        server.port = relay.GetPort();
        // Liveness checks far apart: only the lost connection itself can end the run in time.
        QSPubSubTimings timings = ShortTimings();
        // Ten minutes is far beyond the 10 s that Signal waits, so a run that needed a liveness
        // check to notice the loss would fail the wait for ended.
        timings.liveness = std::chrono::minutes(10);
        RunningPubSub writer(server, "abc", timings);
        Signal asked;
        writer.Start([&] {
            asked.Notify();
            return true;
        });
        ASSERT_TRUE(writer.joined.WaitFor(1));
        EXPECT_TRUE(writer.pubsub.is_connected());
        EXPECT_EQ(writer.pubsub.get_failure(), "");

        if (c.killed)
            relay.Kill();
        else
            router.router->Stop();
        ASSERT_TRUE(writer.ended.WaitFor(1));
        EXPECT_EQ(writer.pubsub.get_status(), kNetworkLoopFailed);
        EXPECT_EQ(writer.pubsub.get_failure().rfind(c.why, 0), 0u) << writer.pubsub.get_failure();
        EXPECT_FALSE(writer.pubsub.is_connected());
        EXPECT_EQ(asked.Count(), 0) << "no liveness question was needed";
        writer.pubsub.publish(kPublishAll, RunningPubSub::Argument("typed after"));
        EXPECT_TRUE(writer.pubsub.leave().get()) << "a lost session leaves at once";
    }
}

TEST(QSPubSubTest, LeavingIsNoLostConnection) {
    QSTestRouter router;
    RunningPubSub writer(router, "abc");
    writer.Start();
    ASSERT_TRUE(writer.joined.WaitFor(1));
    EXPECT_TRUE(writer.pubsub.leave().get());
    ASSERT_TRUE(writer.ended.WaitFor(1));
    EXPECT_EQ(writer.pubsub.get_status(), kLeft);
    EXPECT_EQ(writer.pubsub.get_failure(), "");
}
