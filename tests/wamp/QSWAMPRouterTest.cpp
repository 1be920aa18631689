/*
 * Tests the WAMP router over TLS connections on the local machine, from two sides. QSWAMPSession
 * clients cover certificate checks, joining, publication options and service calls; RawPeer writes
 * hand-made octets for broken frames, a missing HELLO and exact replies. Each test starts a router
 * of its own. Session results come back through futures and an EventLog, while a raw peer reads
 * its replies in order. It has to exchange the 4-octet handshake and then send HELLO before its
 * requests are served.
 */
#include "support/wamp/QSTestRouter.h"
#include "wamp/router/QSWAMPRouter.h"
#include "wamp/session/QSWAMPSession.h"
#include "wamp/transport/QSWAMPCodes.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/write.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <thread>

using namespace qs::wamp;
namespace asio = boost::asio;
using namespace std::chrono_literals;

namespace {

using IOThread = QSTestIOThread;
using RunningRouter = QSTestRouter;

const QSTestKeyPair& Authority() { return QSTestAuthority(); }

QSWAMPServer ServerFor(const RunningRouter& running, std::string host = "127.0.0.1") {
    return running.Server(std::move(host));
}

// get() rethrows whatever made the connection fail, so the caller receives that text, or "joined"
// if nothing was thrown. A failed comparison then prints the actual reason.
std::string ConnectError(const std::shared_ptr<QSWAMPSession>& session,
                         const QSWAMPServer& server) {
    try {
        session->Connect(server).get();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "joined";
}

// Collects the events of a subscription, for a test thread to wait on.
class EventLog {
public:
    // The handler holds a pointer to this log, so the log has to outlive every delivery.
    QSWAMPSession::EventHandler Handler() {
        return [this](const QSWAMPEvent& event) {
            std::lock_guard<std::mutex> lock(mMutex);
            mEvents.push_back(event);
            mChanged.notify_all();
        };
    }
    // Returns a copy of what has arrived even when the 5 s run out first, so the caller must check
    // the size before indexing.
    std::vector<QSWAMPEvent> WaitFor(std::size_t count) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait_for(lock, 5s, [&] { return mEvents.size() >= count; });
        return mEvents;
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<QSWAMPEvent> mEvents;
};

std::string Text(const std::vector<char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

TEST(QSWAMPRouterTest, OnlyTheRightCertificateForTheRightHostConnects) {
    struct Case {
        const char* what;
        QSTestServerOptions options;
        bool otherAuthority;
        const char* host;
        bool joins;
        // The trust store's reason, named in the failure.
        const char* refusal;
    };
    const Case cases[] = {
        {"the authority's certificate by address", {}, false, "127.0.0.1", true, ""},
        {"the authority's certificate by name", {}, false, "localhost", true, ""},
        {"another authority", {}, true, "127.0.0.1", false, "unable to get local issuer"},
        {"self-signed", {"localhost,127.0.0.1", false, true}, false, "127.0.0.1", false,
         "self-signed certificate"},
        {"expired", {"localhost,127.0.0.1", true, false}, false, "127.0.0.1", false,
         "certificate has expired"},
        {"for another host", {"collab.example.org", false, false}, false, "127.0.0.1", false,
         "hostname mismatch"},
    };
    for (const Case& c : cases) {
        const QSTestKeyPair authority =
            c.otherAuthority ? MakeTestAuthority("Someone else") : Authority();
        RunningRouter running(MakeTestServerCertificate(authority, c.options));
        IOThread client;
        auto session = std::make_shared<QSWAMPSession>(client.io);
        const std::string result = ConnectError(session, ServerFor(running, c.host));
        if (c.joins) {
            EXPECT_EQ(result, "joined") << c.what;
            EXPECT_NE(session->GetSessionID(), 0u);
        } else {
            // rfind(text, 0) can match only at position 0, so this tests how the result starts.
            // The reason inside the parentheses is then searched for its telling words.
            EXPECT_EQ(result.rfind("handshake: the server's certificate is not trusted (", 0), 0u)
                << c.what << ": " << result;
            EXPECT_NE(result.find(c.refusal), std::string::npos) << c.what << ": " << result;
            // A count of zero shows that the client gave up during the TLS handshake, before it
            // sent any WAMP message.
            EXPECT_EQ(running.router->GetHelloCount(), 0u) << c.what;
        }
        session->Stop();
    }
}

TEST(QSWAMPRouterTest, WrongRealmAndNoServerFail) {
    RunningRouter running;
    IOThread client;
    QSWAMPServer server = ServerFor(running);
    server.realm = "realm2";
    auto session = std::make_shared<QSWAMPSession>(client.io);
    // The certificate is accepted here and the router itself refuses the realm, so the error is
    // the reason from its ABORT.
    EXPECT_EQ(ConnectError(session, server), "wamp abort: wamp.error.no_such_realm");

    QSWAMPServer nowhere = ServerFor(running);
    nowhere.port = 1; // nothing listens there
    auto lonely = std::make_shared<QSWAMPSession>(client.io);
    EXPECT_EQ(ConnectError(lonely, nowhere).rfind("connect:", 0), 0u);
}

TEST(QSWAMPRouterTest, PublicationsReachWhomTheirOptionsSay) {
    RunningRouter running;
    IOThread client;
    std::vector<std::shared_ptr<QSWAMPSession>> sessions;
    EventLog logs[3];
    const std::string topic = kPrivateTopicPrefix + "ROOM";
    for (EventLog& log : logs) {
        auto session = std::make_shared<QSWAMPSession>(client.io);
        ASSERT_EQ(ConnectError(session, ServerFor(running)), "joined");
        // Waiting for each subscription to be confirmed matters: a publication sent earlier could
        // miss that session.
        session->Subscribe(topic, log.Handler()).get();
        sessions.push_back(session);
    }
    const auto send = [&](const std::string& text, bool excludeMe,
                          std::vector<std::uint64_t> eligible) {
        sessions[0]->Publish(topic, {std::vector<char>(text.begin(), text.end())}, excludeMe,
                             eligible);
    };
    // Session 0 publishes all four. It hears "all" and "end" (2 events), session 1 also hears
    // "others" (3), and session 2 hears "third" as well (4). "end" goes to everyone last, so an
    // event delivered by mistake would stand before it and shift the positions checked below.
    send("all", false, {});
    send("others", true, {});
    send("third", true, {sessions[2]->GetSessionID()});
    send("end", false, {});

    const std::vector<QSWAMPEvent> first = logs[0].WaitFor(2);
    const std::vector<QSWAMPEvent> second = logs[1].WaitFor(3);
    const std::vector<QSWAMPEvent> third = logs[2].WaitFor(4);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Text(first[0].arguments.at(0)), "all");
    EXPECT_EQ(Text(first[1].arguments.at(0)), "end");
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(Text(second[1].arguments.at(0)), "others");
    ASSERT_EQ(third.size(), 4u);
    EXPECT_EQ(Text(third[2].arguments.at(0)), "third");
    EXPECT_EQ(third[2].publisher, sessions[0]->GetSessionID()) << "disclosed";

    const std::vector<std::string> options = running.router->GetPublicationOptions();
    // The router keeps one entry per publication and not per delivery: 2 + 3 + 4 = 9 events, but
    // four entries.
    ASSERT_EQ(options.size(), 4u);
    EXPECT_EQ(options[0], "\"exclude_me\"=false \"disclose_me\"=true")
        << "no eligible list: everyone";
    EXPECT_EQ(options[2], "\"exclude_me\"=true \"disclose_me\"=true \"eligible\"=[" +
                              std::to_string(sessions[2]->GetSessionID()) + "]");
    for (auto& session : sessions)
        EXPECT_EQ(session->Leave("wamp.error.close_realm").get(), "wamp.close.goodbye_and_out");
}

TEST(QSWAMPRouterTest, TheServiceProceduresAnswer) {
    RunningRouter running;
    IOThread client;
    auto session = std::make_shared<QSWAMPSession>(client.io);
    ASSERT_EQ(ConnectError(session, ServerFor(running)), "joined");

    std::set<std::string> rooms;
    for (int i = 0; i < 20; ++i) {
        const QSWAMPResult result = session->Call(kGetRoomIDProcedure).get();
        // The result is kept in a local variable while its unpacked array is read;
        // as<std::string>() then makes a copy that no longer depends on it.
        const std::string room = result.arguments.get().via.array.ptr[0].as<std::string>();
        EXPECT_EQ(room.size(), 8u);
        // The alphabet leaves out I, O, 0 and 1; npos means that no other character occurs.
        EXPECT_EQ(room.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos);
        rooms.insert(room);
    }
    EXPECT_EQ(rooms.size(), 20u) << "room IDs are unique";
    EXPECT_TRUE(session->Call(kStillThereProcedure).get().arguments.get().via.array.ptr[0]
                    .as<bool>());
    try {
        session->Call("com.example.other").get();
        ADD_FAILURE() << "an unknown procedure answered";
    } catch (const QSProtocolError& error) {
        EXPECT_STREQ(error.what(), "wamp.error.no_such_procedure");
    }
}

namespace {

// A TLS connection that speaks raw bytes to the router, for what our session never sends.
class RawPeer {
public:
    // Connects and completes the TLS handshake in blocking calls, trusting only the tests'
    // authority. The WAMP handshake is left to each test, because some send a wrong one or stop
    // right after it.
    explicit RawPeer(const RunningRouter& running)
        : mTLS(asio::ssl::context::tls_client), mStream(mIO, mTLS) {
        mTLS.add_certificate_authority(asio::buffer(Authority().certificate));
        mTLS.set_verify_mode(asio::ssl::verify_peer);
        mStream.lowest_layer().connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                                               running.router->GetPort()));
        mStream.handshake(asio::ssl::stream_base::client);
    }
    void Write(const std::string& bytes) { asio::write(mStream, asio::buffer(bytes)); }
    // What arrives until the router closes (or the bytes asked for); a router that says nothing
    // for 5 s is taken as silent.
    std::string Read(std::size_t count) {
        std::string bytes(count, '\0');
        std::size_t got = 0;
        bool done = false;
        asio::async_read(mStream, asio::buffer(bytes),
                         [&](const boost::system::error_code&, std::size_t read) {
                             got = read;
                             done = true;
                         });
        // An io_context that has run out of work stays stopped, so without restart() a second
        // Read() would return from run_for() at once.
        mIO.restart();
        mIO.run_for(std::chrono::seconds(5));
        if (!done) {
            // After a timeout the pending read still refers to bytes, got and done. Cancelling it
            // and running until its handler has been called ensures that nothing touches these
            // locals after the return.
            mStream.lowest_layer().cancel();
            mIO.restart();
            mIO.run();
        }
        // A short result is how the caller learns that the router closed or fell silent: asked for
        // 4 octets and given none, it gets "".
        bytes.resize(got);
        return bytes;
    }
    // The next message the router sends, in MessagePack's printed form; "" once it closed.
    std::string ReadMessage() {
        // Reads the header first to learn the body's length, then exactly that many octets. The
        // printed form lets a whole answer be compared as text, such as [35,6].
        const std::string header = Read(4);
        if (header.size() < 4)
            return std::string();
        std::array<std::uint8_t, 4> octets;
        std::copy(header.begin(), header.end(), octets.begin());
        const std::string body = Read(ParseFrameHeader(octets).length);
        std::ostringstream printed;
        printed << msgpack::unpack(body.data(), body.size()).get();
        return printed.str();
    }
    // Whatever the router still says before it closes is read and dropped.
    bool ClosedByRouter() {
        // The loop ends only when a read fails, and any read error counts as closing. Unlike
        // Read(), it sets no time limit.
        char bytes[4096];
        boost::system::error_code error;
        while (!error)
            mStream.read_some(asio::buffer(bytes), error);
        return bool(error);
    }

private:
    asio::io_context mIO;
    asio::ssl::context mTLS;
    QSTLSStream mStream;
};

// One WAMP message in its frame.
std::string Frame(const QSMessageBuffer& message) {
    const std::array<std::uint8_t, 4> header =
        MakeFrameHeader(QSFrameType::kMessage, message.size());
    return std::string(header.begin(), header.end()) + ToString(message);
}

template <typename... Fields> std::string Message(const Fields&... fields) {
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    // The array length comes from the number of arguments, and the comma fold packs them from left
    // to right, so the call's order is the message's order.
    packer.pack_array(sizeof...(Fields));
    (packer.pack(fields), ...);
    return Frame(buffer);
}

using Options = std::map<std::string, bool>;

// A publication to everyone but for its "eligible" (or other) list, as other clients may send it.
template <typename List>
std::string PublishWithEligible(std::uint64_t request, const std::string& topic,
                                const List& eligible, const std::string& key = "eligible") {
    // Builds [kPublish, request, {"exclude_me": false, key: eligible}, topic] by hand, since
    // Options holds only booleans. With exclude_me false, the publisher hears its own event unless
    // the list rules it out, so one peer is enough to test the list.
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    packer.pack_array(4);
    packer.pack(std::uint64_t{kPublish});
    packer.pack(request);
    // The 2 announces two pairs, so exactly four values must follow before the topic: key, value,
    // key, value.
    packer.pack_map(2);
    packer.pack(std::string("exclude_me"));
    packer.pack(false);
    packer.pack(key);
    packer.pack(eligible);
    packer.pack(topic);
    return Frame(buffer);
}

// Appending one char at a time keeps the zero octets, at which a string built from a plain literal
// would end.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

} // namespace

TEST(QSWAMPRouterTest, TheRouterRefusesWhatBreaksTheRules) {
    RunningRouter running;
    {
        RawPeer json(running);
        // 0xF1 asks for serializer 1, JSON. The reply 0x10 has 0 in its low half and error 1 in
        // the high half, which means serializer unsupported.
        json.Write(Bytes({0x7F, 0xF1, 0, 0}));
        EXPECT_EQ(json.Read(4), Bytes({0x7F, 0x10, 0, 0}));
        EXPECT_TRUE(json.ClosedByRouter());
    }
    struct Case {
        const char* what;
        std::string frame;
    };
    // The first four octets of each row are the frame header. The bomb is a body of 5 octets
    // announcing 2^32 - 1 elements; the last row is the well-formed message [32], a SUBSCRIBE
    // code, wrong only because no HELLO came before it.
    const Case cases[] = {
        {"reserved bits", Bytes({0x08, 0, 0, 1, 0x90})},
        {"an unknown frame type", Bytes({0x03, 0, 0, 0})},
        {"a MessagePack bomb", Bytes({0, 0, 0, 5, 0xDD, 0xFF, 0xFF, 0xFF, 0xFF})},
        {"a message before HELLO", Bytes({0, 0, 0, 2, 0x91, 0x20})},
    };
    for (const Case& c : cases) {
        // Each row needs a new connection, because the router closes the one that broke a rule.
        RawPeer peer(running);
        peer.Write(Bytes({0x7F, 0xF2, 0, 0}));
        ASSERT_EQ(peer.Read(4), Bytes({0x7F, 0xF2, 0, 0}));
        peer.Write(c.frame);
        EXPECT_TRUE(peer.ClosedByRouter()) << c.what;
    }
    RawPeer pinging(running);
    pinging.Write(Bytes({0x7F, 0xF2, 0, 0}));
    ASSERT_EQ(pinging.Read(4), Bytes({0x7F, 0xF2, 0, 0}));
    // Type 1 is a ping with a length of 2; the pong has type 2 and must carry the same two octets
    // back.
    pinging.Write(Bytes({0x01, 0, 0, 2, 'h', 'i'}));
    EXPECT_EQ(pinging.Read(6), Bytes({0x02, 0, 0, 2, 'h', 'i'})) << "a ping gets its pong";
}

TEST(QSWAMPRouterTest, APeerThatNeverSaysHelloIsDropped) {
    QSRouterLimits limits;
    // The peer completes the handshake but sends no HELLO, so only this shortened limit can make
    // the router close the connection.
    limits.welcomeTimeout = 50ms;
    RunningRouter running(MakeTestServerCertificate(Authority()), limits);
    RawPeer silent(running);
    silent.Write(Bytes({0x7F, 0xF2, 0, 0}));
    ASSERT_EQ(silent.Read(4), Bytes({0x7F, 0xF2, 0, 0}));
    EXPECT_TRUE(silent.ClosedByRouter());
}

TEST(QSWAMPRouterTest, EveryRequestOfTheBasicProfileIsAnswered) {
    RunningRouter running;
    RawPeer peer(running);
    peer.Write(Bytes({0x7F, 0xF2, 0, 0}));
    ASSERT_EQ(peer.Read(4), Bytes({0x7F, 0xF2, 0, 0}));
    peer.Write(Message(std::uint64_t{kHello}, kCollabRealm, Options{}));
    const std::string welcome = peer.ReadMessage();
    ASSERT_EQ(welcome.rfind("[2,", 0), 0u) << welcome;
    // The ID lies between the second element's start at index 3 and the next comma: in "[2,1234,{"
    // the comma is at 7, which gives 7 - 3 = 4 digits.
    const std::uint64_t session = std::stoull(welcome.substr(3, welcome.find(',', 3) - 3));
    EXPECT_NE(welcome.find("\"dealer\""), std::string::npos) << "calls are served";
    EXPECT_NE(welcome.find("\"publisher_exclusion\":true"), std::string::npos) << welcome;

    const std::string topic = kPrivateTopicPrefix + "RAW";
    peer.Write(Message(std::uint64_t{kSubscribe}, std::uint64_t{1}, Options{}, topic));
    const std::string subscribed = peer.ReadMessage();
    ASSERT_EQ(subscribed.rfind("[33,1,", 0), 0u) << subscribed;
    // "[33,1," takes 6 characters and the closing bracket one more, hence size - 7: "[33,1,77]"
    // has 9 characters and leaves the 2 digits "77".
    const std::uint64_t subscription =
        std::stoull(subscribed.substr(6, subscribed.size() - 7));

    struct Case {
        const char* what;
        std::string request;
        std::string answer;
    };
    // The rows share one connection and depend on their order. An empty request reads one more
    // message caused by the row before; an empty answer reads nothing, so an unwanted message
    // would turn up as the next row's answer. Publication IDs count accepted publications: request
    // 2 gets 1, request 3 gets 2 although nobody hears it, the refused request 4 gets none, and
    // request 5 therefore gets 3.
    const Case cases[] = {
        {"an acknowledged publication, which also reaches its publisher",
         Message(std::uint64_t{kPublish}, std::uint64_t{2},
                 Options{{"acknowledge", true}, {"exclude_me", false}}, topic),
         "[17,2,1]"},
        {"its event", "", "[36," + std::to_string(subscription) + ",1,{}]"},
        {"an unacknowledged publication to nobody",
         Message(std::uint64_t{kPublish}, std::uint64_t{3}, Options{}, kPrivateTopicPrefix + "X"),
         ""},
        {"an acknowledged publication to a topic that is no topic",
         Message(std::uint64_t{kPublish}, std::uint64_t{4}, Options{{"acknowledge", true}},
                 std::string()),
         "[8,16,4,{},\"wamp.error.invalid_uri\"]"},
        {"an older client's empty eligible list still means everyone",
         PublishWithEligible(5, topic, std::vector<std::uint64_t>()),
         "[36," + std::to_string(subscription) + ",3,{}]"},
        {"an eligible list that names no session reaches nobody (the next answer shows it)",
         PublishWithEligible(55, topic, std::vector<std::string>{"x"}), ""},
        {"an exclude list that names the subscriber passes it by (the next answer shows it)",
         PublishWithEligible(56, topic, std::vector<std::uint64_t>{session}, "exclude"), ""},
        {"unsubscribing", Message(std::uint64_t{kUnsubscribe}, std::uint64_t{6}, subscription),
         "[35,6]"},
        {"unsubscribing twice",
         Message(std::uint64_t{kUnsubscribe}, std::uint64_t{7}, subscription),
         "[8,34,7,{},\"wamp.error.no_such_subscription\"]"},
        {"a registration",
         Message(std::uint64_t{kRegister}, std::uint64_t{8}, Options{}, kStillThereProcedure),
         "[8,64,8,{},\"wamp.error.not_authorized\"]"},
        {"an unregistration",
         Message(std::uint64_t{kUnregister}, std::uint64_t{9}, std::uint64_t{1}),
         "[8,66,9,{},\"wamp.error.no_such_registration\"]"},
        {"a call",
         Message(std::uint64_t{kCall}, std::uint64_t{10}, Options{}, kStillThereProcedure),
         "[50,10,{},[true]]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.request.empty())
            peer.Write(c.request);
        if (!c.answer.empty()) {
            EXPECT_EQ(peer.ReadMessage(), c.answer);
        }
    }
    // A YIELD answers no INVOCATION of ours: the peer hears that it broke the rules.
    peer.Write(Message(std::uint64_t{70}, std::uint64_t{11}, Options{}));
    // Only the message code and the error URI are compared, so the details in the ABORT may change
    // freely. The connection has to close after it.
    const std::string abort = peer.ReadMessage();
    EXPECT_EQ(abort.rfind("[3,", 0), 0u) << abort;
    EXPECT_NE(abort.find("\"wamp.error.protocol_violation\""), std::string::npos) << abort;
    EXPECT_TRUE(peer.ClosedByRouter());
}
