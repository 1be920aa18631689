/*
 * Runs real clients against a test router over the network and checks what each one hands its
 * controller. A client's packets and statuses arrive on its session thread, so the recording
 * controller stores them under a mutex and the tests wait on its condition variable before they
 * look. A writer pairs one controller with one client and tears them down in a fixed order. Tests
 * about silence move a fake wall clock instead of sleeping, while the short timings keep the
 * session's own ticks in milliseconds.
 */
#include "collabedit/client/QSCollabClient.h"

#include "core/base/QSException.h"

#include "support/core/FakeClock.h"
#include "support/core/FakeCollabController.h"
#include "support/wamp/QSTestRouter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace std::chrono_literals;
using qs::io_service::QSPubSubStatus;

namespace {

// Records, from any thread, what a client hands its controller.
class RecordingController : public FakeCollabController {
public:
    void HandlePacket(const QSCollabPacket& packet) override {
        std::lock_guard<std::mutex> lock(mMutex);
        handled.push_back(packet);
        mChanged.notify_all();
    }
    bool EnqueuePacket(const QSCollabPacket& packet) override {
        std::lock_guard<std::mutex> lock(mMutex);
        enqueued.push_back(packet);
        mChanged.notify_all();
        return true;
    }
    void Status(QSPubSubStatus& status) {
        std::lock_guard<std::mutex> lock(mMutex);
        statuses.push_back(status);
        mChanged.notify_all();
    }
    // Waits until the predicate over this controller holds (at most a generous limit).
    template <typename Predicate> bool WaitUntil(Predicate predicate) {
        // The predicate runs with the mutex held, so it has to read the vectors directly. Calling
        // HandledRooms, EnqueuedTypes or Status from it would lock the same non-recursive mutex a
        // second time. The result is false when ten seconds pass without the predicate holding.
        std::unique_lock<std::mutex> lock(mMutex);
        return mChanged.wait_for(lock, 10s, [&] { return predicate(*this); });
    }
    // Copies the room names out under the lock, so the caller can compare them while the session
    // thread goes on adding packets.
    std::vector<std::string> HandledRooms() {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> rooms;
        for (const QSCollabPacket& packet : handled)
            if (packet.GetType() == "roomName")
                rooms.push_back(packet.GetPayloadText());
        return rooms;
    }
    std::vector<std::string> EnqueuedTypes() {
        std::lock_guard<std::mutex> lock(mMutex);
        std::vector<std::string> types;
        for (const QSCollabPacket& packet : enqueued)
            types.push_back(packet.GetType() + "/" + packet.GetPayloadText());
        return types;
    }

    std::vector<QSCollabPacket> handled;
    std::vector<QSCollabPacket> enqueued;
    std::vector<QSPubSubStatus> statuses;

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
};

// A liveness of 20 ms lets the periodic work run many times within one test, while the connect
// limit stays at five seconds so that a slow machine can still finish its handshake.
qs::io_service::QSPubSubTimings ShortTimings() {
    qs::io_service::QSPubSubTimings timings;
    timings.liveness = 20ms;
    timings.answerWait = 200ms;
    timings.connect = 5000ms;
    return timings;
}

QSNetworkIPAddress AddressOf(const QSTestRouter& router) {
    auto certificate = std::make_unique<QSNetworkCertificate>();
    // The router's certificate is checked against the test authority, so the client needs that
    // authority's certificate along with the address.
    certificate->pem = QSTestAuthority().certificate;
    return QSNetworkIPAddress("localhost", router.router->GetPort(), std::move(certificate));
}

struct Writer {
    explicit Writer(const std::string& room = std::string(),
                    qs::io_service::QSPubSubTimings timings = ShortTimings())
        : client(std::make_shared<QSCollabClient>(&controller, timings)) {
        client->SetChannel(room);
    }
    // The session thread holds the client until its run has ended; the controller must outlive
    // that.
    ~Writer() {
        // Disconnect does not wait for the session thread, so the loop polls until this is the
        // last reference. It gives up after 10000 sleeps of 1 ms, about ten seconds, rather than
        // hang the run.
        client->Disconnect();
        for (int i = 0; i < 10000 && client.use_count() > 1; ++i)
            std::this_thread::sleep_for(1ms);
    }
    bool Join(const QSTestRouter& router) {
        client->Connect(AddressOf(router),
                        [this](QSPubSubStatus& status) { controller.Status(status); });
        // Only the first status decides: anything but the joined status there makes the result
        // false. The short circuit keeps front() from being called on an empty vector when the
        // wait runs out.
        const bool joined = controller.WaitUntil([](RecordingController& c) {
            return !c.statuses.empty();
        }) && controller.statuses.front() == qs::io_service::kJoinedSession;
        // The room is told just after the joined status; a writer who asked for none learns it
        // then.
        for (int i = 0; joined && i < 10000 && client->GetChannel().empty(); ++i)
            std::this_thread::sleep_for(1ms);
        return joined && !client->GetChannel().empty();
    }
    // Declared before the client because members are destroyed in reverse order: the client holds
    // a plain pointer to this controller and has to go first.
    RecordingController controller;
    std::shared_ptr<QSCollabClient> client;
};

} // namespace

TEST(QSCollabClientTest, PacketsTravelByDestinationAndArriveWithTheirSender) {
    QSTestRouter router;
    Writer host;
    ASSERT_TRUE(host.Join(router));
    const std::string room = host.client->GetChannel();
    // The host asked for no room, so this name of eight characters was given to it on joining.
    ASSERT_EQ(room.size(), 8u);
    ASSERT_TRUE(host.controller.WaitUntil([](RecordingController& c) {
        return !c.handled.empty();
    }));
    EXPECT_EQ(host.controller.handled.front().GetType(), "roomName") << "the chat hears the room";

    Writer joiner(room);
    ASSERT_TRUE(joiner.Join(router));
    QSCollabPacket toHost("command", std::string("3"), 3);
    // Destination 3 is the one here that needs a recipient list; the host's session ID is known
    // because its join has completed.
    toHost.SetRecipients({host.client->GetSessionID()});
    joiner.client->Send(QSCollabPacket("chat", std::string("1"), 1));
    joiner.client->Send(QSCollabPacket("status", std::string("2"), 2));
    joiner.client->Send(toHost);
    joiner.client->Send(QSCollabPacket("bcastHst", std::string("4"), 4));

    // Waiting for all four first matters, as the comparison below covers the whole list and its
    // order.
    ASSERT_TRUE(host.controller.WaitUntil([](RecordingController& c) {
        return c.enqueued.size() >= 4;
    }));
    EXPECT_EQ(host.controller.EnqueuedTypes(),
              (std::vector<std::string>{"chat/1", "status/2", "command/3", "bcastHst/4"}));
    EXPECT_EQ(host.controller.enqueued[0].GetSender(), joiner.client->GetSessionID());
    ASSERT_TRUE(joiner.controller.WaitUntil([](RecordingController& c) {
        return c.enqueued.size() >= 2;
    }));
    // The sender gets its own packets back for destinations 1 and 4, but not for 2, nor for 3,
    // which named the host alone. Of the four packets it sent, two return.
    EXPECT_EQ(joiner.controller.EnqueuedTypes(),
              (std::vector<std::string>{"chat/1", "bcastHst/4"}));
    // A joiner asked for the room it got: its chat hears it once all the same, not per event.
    EXPECT_EQ(joiner.controller.HandledRooms(), std::vector<std::string>{room});
    EXPECT_EQ(host.controller.HandledRooms(), std::vector<std::string>{room});

    // These values lie outside the destinations a client can send to. The client is connected, so
    // the packet gets as far as the choice of destination and throws to the caller.
    for (int destination : {0, 7, 255}) {
        try {
            joiner.client->Send(QSCollabPacket("chat", destination));
            ADD_FAILURE() << destination << " was sent";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Unhandled destination.");
        }
    }
}

TEST(QSCollabClientTest, ANotConnectedClientSendsNothingAndDisconnectsAtOnce) {
    RecordingController controller;
    auto client = std::make_shared<QSCollabClient>(&controller);
    // Destination 0 makes a connected client throw. Without a connection, Send returns before it
    // looks at the destination, so the same packet passes quietly.
    EXPECT_NO_THROW(client->Send(QSCollabPacket("chat", 0)));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_EQ(client->GetSessionID(), 0u);
    client->Disconnect();
}

TEST(QSCollabClientTest, SilenceCountsStrictlyAfterTwentySeconds) {
    FakeWallClock clock(5000);
    RecordingController controller;
    auto client = std::make_shared<QSCollabClient>(&controller);
    client->NoteHostBroadcast();
    client->NoteControlBroadcast();
    // The clock stands at 5020 after notes taken at 5000. A difference of exactly 20 is not yet
    // silence; the next second makes it 21, and both checks turn true.
    clock.Advance(20);
    EXPECT_FALSE(client->IsHostSilent());
    EXPECT_FALSE(client->IsControlSilent());
    clock.Advance(1);
    EXPECT_TRUE(client->IsHostSilent());
    EXPECT_TRUE(client->IsControlSilent());
}

TEST(QSCollabClientTest, SilentWritersAreReportedLostOnce) {
    QSTestRouter router;
    FakeWallClock clock(5000);
    Writer host;
    ASSERT_TRUE(host.Join(router));
    Writer watcher(host.client->GetChannel());
    ASSERT_TRUE(watcher.Join(router));

    QSCollabPacket alive("imHere", 6);
    // Writers 11 and 12 are heard at 5000 and writer 13 at 5001. The report runs at 5021, so the
    // first two have been quiet for 21 seconds and the third for exactly 20, which is still within
    // the limit.
    for (std::uint64_t writer : {11, 12}) {
        alive.SetSender(writer);
        host.client->NoteWriterAlive(alive);
    }
    clock.Advance(1);
    alive.SetSender(13);
    host.client->NoteWriterAlive(alive);
    clock.Advance(20);
    host.client->ReportSilentWriters();
    host.client->ReportSilentWriters();

    ASSERT_TRUE(watcher.controller.WaitUntil([](RecordingController& c) {
        return c.enqueued.size() >= 2;
    }));
    std::set<std::string> lost;
    for (const QSCollabPacket& packet : watcher.controller.enqueued) {
        EXPECT_EQ(packet.GetType(), "userLost");
        // The payload is the lost writer's session ID as eight bytes. For an ID as small as 11 the
        // first seven are zero and the last holds the number, which is why index 7 is enough to
        // name the writer.
        ASSERT_EQ(packet.GetPayload().size(), 8u);
        EXPECT_EQ(packet.GetPayload()[0], 0) << "most significant byte first";
        lost.insert(std::to_string(packet.GetPayload()[7]));
    }
    EXPECT_EQ(lost, (std::set<std::string>{"11", "12"})) << "13 was heard 20 s ago: it stays";
}

TEST(QSCollabClientTest, ASilentHostEndsTheRunWithTheQuestionAnsweredToStop) {
    QSTestRouter router;
    FakeWallClock clock(5000);
    Writer host;
    ASSERT_TRUE(host.Join(router));
    Writer joiner(host.client->GetChannel());
    // Connects directly instead of through Join, because the callback has work to do at the moment
    // of joining. It runs on the session's side, so it hands the status to the controller for the
    // test to wait on.
    joiner.client->Connect(AddressOf(router), [&](QSPubSubStatus& status) {
        joiner.controller.Status(status);
        if (status == qs::io_service::kJoinedSession) {
            // Listening starts at 5000 and the clock then jumps to 5060, 40 seconds over the
            // limit, so a following tick finds the host silent without any real waiting.
            joiner.client->ListenForHostBroadcast();
            clock.Advance(60); // nobody broadcasts as host
        }
    });
    ASSERT_TRUE(joiner.controller.WaitUntil([](RecordingController& c) {
        return c.statuses.size() >= 2;
    }));
    const std::vector<QSPubSubStatus> statuses = joiner.controller.statuses;
    EXPECT_EQ(statuses[0], qs::io_service::kJoinedSession);
    EXPECT_EQ(statuses[1], qs::io_service::kServerLost)
        << "the question, answered: stop; the run's end then reports nothing more";
    EXPECT_TRUE(joiner.controller.WaitUntil([](RecordingController& c) {
        for (const QSCollabPacket& packet : c.handled)
            if (packet.GetType() == "imHere")
                return true;
        return false;
    })) << "the ticks said imHere and bcast";
}

TEST(QSCollabClientTest, APacketTooLargeForOneFrameIsRefusedBeforeItIsQueued) {
    QSTestRouter router;
    Writer writer;
    ASSERT_TRUE(writer.Join(router));
    // The payload alone is 1 << 24 = 16777216 bytes, before the name and the length fields are
    // added. The exception reaches the caller of Send, and the connection is left as it was.
    EXPECT_THROW(writer.client->Send(QSCollabPacket("file", std::string(1u << 24, 'x'), 2)),
                 QSException);
    // Destination 1 includes the sender, so this writer needs no second client to see that its
    // packets still travel.
    writer.client->Send(QSCollabPacket("chat", std::string("still here"), 1));
    ASSERT_TRUE(writer.controller.WaitUntil([](RecordingController& c) {
        return !c.enqueued.empty();
    })) << "the session goes on";
}
