/*
 * Accepts TLS connections, agrees on the RawSocket framing and then serves WAMP to each peer as a
 * broker that also answers two calls itself. Control runs from Accept through Handshake and Open
 * to HandleMessage, and ends in Drop when the connection closes. mTopics maps each topic to its
 * subscribers' session and subscription IDs, and every session mirrors its own part in
 * subscriptions, so both must change together. These maps are used without a lock: the handlers
 * must not run at the same time, and Stop posts its work to the io_context to take its turn among
 * them.
 */
#include "wamp/router/QSWAMPRouter.h"

#include "wamp/transport/QSWAMPCodes.h"

#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <openssl/rand.h>

#include <optional>
#include <stdexcept>

namespace qs::wamp {

namespace asio = boost::asio;

struct QSWAMPRouter::Session {
    // The connection lives as long as its reads; it owns the session through its close handler.
    std::weak_ptr<QSFramedConnection> connection;
    // 0 until HELLO is accepted. NewSessionID never returns 0, so Drop can tell from it whether
    // there is anything to remove from the router's maps.
    std::uint64_t id = 0;
    bool joined = false;
    // Set once either side said GOODBYE: the other's GOODBYE is then the answer.
    bool leaving = false;
    // The session's subscriptions and their topics.
    std::map<std::uint64_t, std::string> subscriptions;
    std::unique_ptr<asio::steady_timer> welcomeTimer;
};

namespace {

std::string ObjectToText(const msgpack::object& value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// A value of another type counts as absent: an exclude_me sent as the integer 0 still yields the
// fallback, true.
bool FlagOption(const msgpack::object_map& options, const std::string& key, bool fallback) {
    const msgpack::object* value = FindKey(options, key);
    return value != nullptr && value->type == msgpack::type::BOOLEAN ? value->via.boolean
                                                                     : fallback;
}

void PackAbortOrGoodbye(QSMessagePacker& packer, std::uint64_t code, const std::string& reason) {
    packer.pack_array(3);
    packer.pack(code);
    packer.pack_map(0);
    packer.pack(reason);
}

// Holds the connection only for the length of the call; if it is already gone, the message is
// dropped silently, so callers need not check.
void SendTo(const std::weak_ptr<QSFramedConnection>& connection, const QSMessageBuffer& buffer) {
    if (auto open = connection.lock())
        open->Send(ToString(buffer));
}

void CloseAfterSending(const std::weak_ptr<QSFramedConnection>& connection) {
    if (auto open = connection.lock())
        open->CloseAfterSending();
}

void PackError(QSMessagePacker& packer, std::uint64_t requestType, std::uint64_t request,
               const std::string& error) {
    packer.pack_array(5);
    packer.pack(static_cast<std::uint64_t>(kError));
    packer.pack(requestType);
    packer.pack(request);
    packer.pack_map(0);
    packer.pack(error);
}

void SendError(const std::weak_ptr<QSFramedConnection>& connection, std::uint64_t requestType,
               std::uint64_t request, const std::string& error) {
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    PackError(packer, requestType, request, error);
    SendTo(connection, buffer);
}

// A request answered with its code and request ID alone, or with one ID more.
void SendAnswer(const std::weak_ptr<QSFramedConnection>& connection, std::uint64_t code,
                std::uint64_t request, std::optional<std::uint64_t> id = std::nullopt) {
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    // The array header goes out before its elements, so the count has to be settled here: 2 for
    // code and request, 3 when an ID follows.
    packer.pack_array(id ? 3 : 2);
    packer.pack(code);
    packer.pack(request);
    if (id)
        packer.pack(*id);
    SendTo(connection, buffer);
}

// The session IDs of a publication's list option; answers whether the list holds anything.
bool ReadSessionList(const msgpack::object_map& options, const char* key,
                     std::set<std::uint64_t>& sessions) {
    const msgpack::object* list = FindKey(options, key);
    if (list == nullptr || list->type != msgpack::type::ARRAY)
        return false;
    for (std::uint32_t i = 0; i < list->via.array.size; ++i)
        if (list->via.array.ptr[i].type == msgpack::type::POSITIVE_INTEGER)
            sessions.insert(list->via.array.ptr[i].via.u64);
    // Counts the raw entries, not the IDs read. The list ["x"] adds nothing to sessions yet
    // returns true, so as an eligible list it filters everyone out, while [] returns false and
    // filters nobody.
    return list->via.array.size > 0;
}

// The peer broke the WAMP rules: it hears why before the connection closes.
void AbortAndClose(const std::weak_ptr<QSFramedConnection>& connection, const std::string& why) {
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    packer.pack_array(3);
    packer.pack(static_cast<std::uint64_t>(kAbort));
    packer.pack_map(1);
    packer.pack(std::string("message"));
    packer.pack(why);
    packer.pack(std::string("wamp.error.protocol_violation"));
    SendTo(connection, buffer);
    CloseAfterSending(connection);
}

} // namespace

QSWAMPRouter::QSWAMPRouter(asio::io_context& io, asio::ssl::context& tls,
                           const asio::ip::tcp::endpoint& endpoint, QSRouterLimits limits)
    : mIO(io), mTLS(tls), mAcceptor(io, endpoint), mLimits(limits) {
    // Asked of the socket, not of the endpoint passed in: with port 0 the system picks a free
    // port, and this is the one it picked.
    mPort = mAcceptor.local_endpoint().port();
}

QSWAMPRouter::~QSWAMPRouter() = default;

// The router must already be owned by a shared_ptr, because Accept calls shared_from_this.
void QSWAMPRouter::Start() { Accept(); }

// Returns a copy made under the lock, so the caller can read it while HandlePublish goes on adding
// entries.
std::vector<std::string> QSWAMPRouter::GetPublicationOptions() const {
    std::lock_guard<std::mutex> lock(mOptionsMutex);
    return mPublicationOptions;
}

std::string QSWAMPRouter::MakeRoomID() {
    static const char alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    unsigned char random[8];
    if (RAND_bytes(random, sizeof random) != 1)
        throw std::runtime_error("no random bytes for a room ID");
    std::string id;
    // The alphabet has 32 characters, leaving out I, O, 0 and 1. As 256 is a multiple of 32, the
    // remainder favors no character. A byte of 42 gives 42 % 32 = 10, the letter L. Changing the
    // alphabet's length means changing the divisor too.
    for (unsigned char byte : random)
        id += alphabet[byte % 32];
    return id;
}

std::uint64_t QSWAMPRouter::NewSessionID() {
    for (;;) {
        std::uint64_t id = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&id), sizeof id) != 1)
            throw std::runtime_error("no random bytes for a session ID");
        // WAMP IDs are below 2^53.
        id &= (std::uint64_t{1} << 53) - 1;
        // Draws again on 0, which marks a session that has not joined, and on an ID that a joined
        // session holds.
        if (id != 0 && mSessions.count(id) == 0)
            return id;
    }
}

void QSWAMPRouter::Accept() {
    auto self = shared_from_this();
    mAcceptor.async_accept([self](const boost::system::error_code& error,
                                  asio::ip::tcp::socket socket) {
        // Closing the acceptor in Stop completes the pending accept with an error; returning here
        // keeps it from being started again and lets go of the router. A socket accepted just
        // before the stop is dropped as well.
        if (self->mStopped)
            return;
        if (!error) {
            auto stream = std::make_shared<QSTLSStream>(std::move(socket), self->mTLS);
            self->Handshake(std::move(stream));
        }
        self->Accept();
    });
}

// Runs as a chain of callbacks: TLS handshake, four request bytes, four reply bytes, then Open.
// Each callback captures the stream and the timer, which keeps both alive until the next step. A
// step that fails cancels the timer, whose handler would otherwise hold the stream until it ran
// out.
void QSWAMPRouter::Handshake(std::shared_ptr<QSTLSStream> stream) {
    auto self = shared_from_this();
    // The peer has this long to finish TLS and RawSocket and say HELLO.
    auto timer = std::make_shared<asio::steady_timer>(mIO, mLimits.welcomeTimeout);
    // Runs without an error only when the time is up; a cancel arrives as an error and leaves the
    // socket alone. Closing the socket makes the step in progress fail, and its own handler then
    // ends the chain.
    timer->async_wait([stream](const boost::system::error_code& error) {
        if (!error) {
            boost::system::error_code ignored;
            stream->lowest_layer().close(ignored);
        }
    });
    stream->async_handshake(
        asio::ssl::stream_base::server,
        [self, stream, timer](const boost::system::error_code& error) {
            if (error) {
                timer->cancel();
                return;
            }
            // Asio does not copy buffers, so the bytes must outlive the asynchronous operation.
            // The shared array, captured by the handler, sees to that; the reply below is held the
            // same way.
            auto request = std::make_shared<std::array<std::uint8_t, 4>>();
            asio::async_read(
                *stream, asio::buffer(*request),
                [self, stream, timer, request](const boost::system::error_code& readError,
                                               std::size_t) {
                    if (readError) {
                        timer->cancel();
                        return;
                    }
                    const std::array<std::uint8_t, 4>& asked = *request;
                    auto reply = std::make_shared<std::array<std::uint8_t, 4>>(
                        std::array<std::uint8_t, 4>{0x7F, 0xF2, 0x00, 0x00});
                    bool accepted = false;
                    // The first failing test decides the refusal: a malformed request, then the
                    // serializer in the low half of the second byte, then the connection limit.
                    // The high half of that byte is not looked at.
                    if (asked[0] != 0x7F || asked[2] != 0 || asked[3] != 0)
                        *reply = MakeHandshakeRefusal(0x30);
                    else if ((asked[1] & 0x0F) != kSerializerMessagePack)
                        *reply = MakeHandshakeRefusal(0x10);
                    else if (self->mConnectionCount >= self->mLimits.maxConnections)
                        *reply = MakeHandshakeRefusal(0x40);
                    else
                        accepted = true;
                    asio::async_write(
                        *stream, asio::buffer(*reply),
                        [self, stream, timer, reply, accepted](
                            const boost::system::error_code& writeError, std::size_t) {
                            // A refusal is closed only here, after the write, so that the peer can
                            // read the reply first.
                            if (writeError || !accepted) {
                                timer->cancel();
                                boost::system::error_code ignored;
                                stream->lowest_layer().close(ignored);
                                return;
                            }
                            // The HELLO deadline goes on with the session.
                            auto owned = std::make_unique<QSTLSStream>(std::move(*stream));
                            timer->cancel();
                            self->Open(std::move(owned));
                        });
                });
        });
}

// Sets up the ownership between the two objects: the connection's close handler holds the session
// strongly, while the session points back weakly. Two strong references would keep both alive for
// good.
void QSWAMPRouter::Open(std::unique_ptr<QSTLSStream> stream) {
    auto session = std::make_shared<Session>();
    auto connection = std::make_shared<QSFramedConnection>(std::move(stream));
    session->connection = connection;
    // Paired with the decrement in Drop. Peers still in the handshake are not in this count.
    ++mConnectionCount;
    // The full welcomeTimeout starts again here, separate from the handshake's timer.
    session->welcomeTimer = std::make_unique<asio::steady_timer>(mIO, mLimits.welcomeTimeout);
    std::weak_ptr<Session> weak = session;
    // A weak reference, so that a waiting timer does not keep a closed session alive. Testing
    // joined as well as the error covers a timer that ran out just before HELLO was handled:
    // cancel can no longer stop a handler that is already queued.
    session->welcomeTimer->async_wait([weak](const boost::system::error_code& error) {
        if (auto alive = weak.lock(); alive && !error && !alive->joined)
            if (auto open = alive->connection.lock())
                open->Close("no HELLO in time");
    });
    auto self = shared_from_this();
    connection->Start(
        [self, weak](QSWAMPMessage& message) {
            if (auto alive = weak.lock()) {
                // An exception leaving HandleMessage ends only this peer's session: it is told the
                // text in an ABORT and closed, and the exception does not travel on into the
                // io_context's run loop.
                try {
                    self->HandleMessage(alive, message);
                } catch (const std::exception& error) {
                    AbortAndClose(alive->connection, error.what());
                }
            }
        },
        [self, session](const std::string&) { self->Drop(session); });
}

// Undoes what Open, HandleHello and HandleSubscribe set up for the session. The session's own
// subscription list leads straight to the topics concerned, so the others need not be searched.
void QSWAMPRouter::Drop(const std::shared_ptr<Session>& session) {
    --mConnectionCount;
    if (session->welcomeTimer)
        session->welcomeTimer->cancel();
    if (session->id != 0) {
        mSessions.erase(session->id);
        for (const auto& [subscription, name] : session->subscriptions) {
            const auto topic = mTopics.find(name);
            if (topic == mTopics.end())
                continue;
            topic->second.erase(session->id);
            // A topic without subscribers is removed, so mTopics holds only topics that somebody
            // listens to and does not grow with names no longer in use.
            if (topic->second.empty())
                mTopics.erase(topic);
        }
    }
}

void QSWAMPRouter::HandleMessage(const std::shared_ptr<Session>& session,
                                 QSWAMPMessage& message) {
    const std::uint64_t code = message.GetCode();
    // Before joining, HELLO is the only message accepted. Afterwards it has no case in the switch,
    // so a second HELLO ends in the protocol error of the default branch.
    if (!session->joined) {
        if (code == kHello)
            HandleHello(session, message);
        else
            throw QSProtocolError("a session starts with HELLO");
        return;
    }
    switch (code) {
    case kPublish:
        HandlePublish(session, message);
        break;
    case kSubscribe:
        HandleSubscribe(session, message);
        break;
    case kUnsubscribe:
        HandleUnsubscribe(session, message);
        break;
    case kCall:
        HandleCall(session, message);
        break;
    case kRegister:
        // The service's procedures are the router's own: no peer offers one.
        message.GetDictionary(2);
        message.GetText(3);
        SendError(session->connection, kRegister, message.GetID(1), "wamp.error.not_authorized");
        break;
    case kUnregister:
        message.GetID(2);
        // REGISTER is always refused, so there can be no registration to remove, whatever ID the
        // peer names.
        SendError(session->connection, kUnregister, message.GetID(1),
                  "wamp.error.no_such_registration");
        break;
    case kGoodbye:
        // Our own GOODBYE is answered by the peer's; it is not answered again.
        if (!session->leaving) {
            session->leaving = true;
            QSMessageBuffer buffer;
            QSMessagePacker packer(buffer);
            PackAbortOrGoodbye(packer, kGoodbye, "wamp.close.goodbye_and_out");
            SendTo(session->connection, buffer);
        }
        // Reached both when the peer left first and has just been answered, and when its GOODBYE
        // is the answer to ours.
        CloseAfterSending(session->connection);
        break;
    default:
        throw QSProtocolError("unexpected WAMP message " + std::to_string(code));
    }
}

void QSWAMPRouter::HandleHello(const std::shared_ptr<Session>& session, QSWAMPMessage& message) {
    ++mHelloCount;
    const std::string realm = message.GetText(1);
    message.GetDictionary(2);
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    // A refused peer keeps id 0 and joined false and never enters mSessions, so Drop has only the
    // connection count and the timer to settle for it.
    if (realm != kCollabRealm) {
        PackAbortOrGoodbye(packer, kAbort, "wamp.error.no_such_realm");
        SendTo(session->connection, buffer);
        CloseAfterSending(session->connection);
        return;
    }
    // The ID must be drawn before the session is entered in mSessions, where it is the key. From
    // here on Drop removes the session by this ID, and publications can reach it.
    session->id = NewSessionID();
    session->joined = true;
    session->welcomeTimer->cancel();
    mSessions[session->id] = session;
    packer.pack_array(3);
    packer.pack(static_cast<std::uint64_t>(kWelcome));
    packer.pack(session->id);
    packer.pack_map(1);
    packer.pack(std::string("roles"));
    packer.pack_map(2);
    packer.pack(std::string("broker"));
    packer.pack_map(1);
    packer.pack(std::string("features"));
    // The counts given to pack_map must match the pairs that follow: a fourth feature in the list
    // needs a 4 here, or the peer misreads the rest. HandlePublish carries out the three
    // announced, through exclude_me, disclose_me, and the eligible and exclude lists.
    packer.pack_map(3);
    for (const char* feature :
         {"publisher_exclusion", "publisher_identification", "subscriber_blackwhite_listing"}) {
        packer.pack(std::string(feature));
        packer.pack(true);
    }
    packer.pack(std::string("dealer"));
    packer.pack_map(0);
    SendTo(session->connection, buffer);
}

void QSWAMPRouter::HandleSubscribe(const std::shared_ptr<Session>& session,
                                   QSWAMPMessage& message) {
    const std::uint64_t request = message.GetID(1);
    message.GetDictionary(2);
    const std::string topic = message.GetText(3);
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    if (topic.empty() || topic.size() > mLimits.maxURILength) {
        PackError(packer, kSubscribe, request, "wamp.error.invalid_uri");
    } else if (session->subscriptions.size() >= mLimits.maxSubscriptions &&
               (mTopics.count(topic) == 0 || mTopics[topic].count(session->id) == 0)) {
        // Only a topic new to the session is refused at the limit; asking again for one it already
        // has passes. The condition calls count before indexing mTopics, since indexing an unknown
        // topic would create an empty entry.
        PackError(packer, kSubscribe, request, "wamp.error.too_many_subscriptions");
    } else {
        auto& subscribers = mTopics[topic];
        auto found = subscribers.find(session->id);
        // Subscribing twice is harmless: if the session holds subscription 7 on the topic, it is
        // told 7 again, no new ID is used up, and it still gets each event once.
        if (found == subscribers.end()) {
            found = subscribers.emplace(session->id, mNextSubscriptionID++).first;
            session->subscriptions.emplace(found->second, topic);
        }
        packer.pack_array(3);
        packer.pack(static_cast<std::uint64_t>(kSubscribed));
        packer.pack(request);
        packer.pack(found->second);
    }
    SendTo(session->connection, buffer);
}

void QSWAMPRouter::HandleUnsubscribe(const std::shared_ptr<Session>& session,
                                     QSWAMPMessage& message) {
    const std::uint64_t request = message.GetID(1);
    // Looks only among the session's own subscriptions, so a peer cannot end another's by naming
    // its ID.
    const auto found = session->subscriptions.find(message.GetID(2));
    if (found == session->subscriptions.end()) {
        SendError(session->connection, kUnsubscribe, request, "wamp.error.no_such_subscription");
        return;
    }
    if (const auto topic = mTopics.find(found->second); topic != mTopics.end()) {
        topic->second.erase(session->id);
        if (topic->second.empty())
            mTopics.erase(topic);
    }
    // Must come after the mTopics lookup, which reads the topic's name through this iterator.
    session->subscriptions.erase(found);
    SendAnswer(session->connection, kUnsubscribed, request);
}

void QSWAMPRouter::HandlePublish(const std::shared_ptr<Session>& session,
                                 QSWAMPMessage& message) {
    const std::uint64_t request = message.GetID(1);
    const msgpack::object_map& options = message.GetDictionary(2);
    const std::string topic = message.GetText(3);
    const bool acknowledge = FlagOption(options, "acknowledge", false);
    if (topic.empty() || topic.size() > mLimits.maxURILength) {
        // Without acknowledge, the publisher does not expect an answer, so the bad topic is
        // dropped without a word.
        if (acknowledge)
            SendError(session->connection, kPublish, request, "wamp.error.invalid_uri");
        return;
    }
    {
        // Joins the options as key=value pairs separated by spaces, for example "acknowledge"=true
        // "exclude_me"=false, with the quotes msgpack prints around text. The string is built
        // before the lock is taken, which keeps the locked part to a single push_back.
        std::string recorded;
        for (std::uint32_t i = 0; i < options.size; ++i)
            recorded += (i ? " " : "") + ObjectToText(options.ptr[i].key) + "=" +
                        ObjectToText(options.ptr[i].val);
        std::lock_guard<std::mutex> lock(mOptionsMutex);
        mPublicationOptions.push_back(recorded);
    }
    // Publishers do not hear their own events unless they send exclude_me as false.
    const bool excludeMe = FlagOption(options, "exclude_me", true);
    const bool discloseMe = FlagOption(options, "disclose_me", false);
    // An empty list reads as no filter, as the clients of earlier releases meant it; a list that
    // names nobody this router knows reaches nobody.
    std::set<std::uint64_t> eligible;
    // filtered is kept apart from the set because an empty set has two meanings: no filter was
    // given, or the list held no usable ID. The exclude list needs no such flag, as an empty set
    // excludes nobody.
    const bool filtered = ReadSessionList(options, "eligible", eligible);
    std::set<std::uint64_t> excluded;
    ReadSessionList(options, "exclude", excluded);
    // Every publication with a valid topic takes an ID, even if nobody listens; all its events
    // carry the same one, and so does the acknowledgement, which is sent before them.
    const std::uint64_t publication = mNextPublicationID++;
    if (acknowledge)
        SendAnswer(session->connection, kPublished, request, publication);
    const auto subscribers = mTopics.find(topic);
    if (subscribers == mTopics.end())
        return;
    // A receiver has to pass every test, so exclude and exclude_me win over eligible. With
    // subscribers 11, 12 and 13, publisher 11, eligible [11, 12, 13] and exclude [13], only 12
    // gets the event when exclude_me is left out.
    for (const auto& [receiver, subscription] : subscribers->second) {
        if (excludeMe && receiver == session->id)
            continue;
        if ((filtered && eligible.count(receiver) == 0) || excluded.count(receiver) != 0)
            continue;
        const auto target = mSessions.find(receiver);
        if (target == mSessions.end())
            continue;
        // Packed anew for each receiver, because the event carries that receiver's own
        // subscription ID.
        QSMessageBuffer buffer;
        QSMessagePacker packer(buffer);
        const bool hasArguments = message.Has(4);
        const bool hasKeywords = message.Has(5);
        // Four fixed elements, plus one for each payload part the publisher sent: 5 with arguments
        // only, 6 with keywords too. Both parts are passed on as they came.
        packer.pack_array(4 + (hasArguments ? 1 : 0) + (hasKeywords ? 1 : 0));
        packer.pack(static_cast<std::uint64_t>(kEvent));
        packer.pack(subscription);
        packer.pack(publication);
        if (discloseMe) {
            packer.pack_map(1);
            packer.pack(std::string("publisher"));
            packer.pack(session->id);
        } else {
            packer.pack_map(0);
        }
        if (hasArguments)
            packer.pack(message.At(4));
        if (hasKeywords)
            packer.pack(message.At(5));
        SendTo(target->second->connection, buffer);
    }
}

void QSWAMPRouter::HandleCall(const std::shared_ptr<Session>& session, QSWAMPMessage& message) {
    const std::uint64_t request = message.GetID(1);
    message.GetDictionary(2);
    const std::string procedure = message.GetText(3);
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    if (procedure == kGetRoomIDProcedure || procedure == kStillThereProcedure) {
        packer.pack_array(4);
        packer.pack(static_cast<std::uint64_t>(kResult));
        packer.pack(request);
        packer.pack_map(0);
        // The result's argument list holds one value, packed by one of the two branches below; a
        // branch that packed none or two would break the message.
        packer.pack_array(1);
        if (procedure == kGetRoomIDProcedure) {
            std::string room;
            // insert reports false when the ID was already handed out, and the loop then draws
            // another, so no two callers are given the same room.
            do
                room = MakeRoomID();
            while (!mRoomIDs.insert(room).second);
            packer.pack(room);
        } else {
            packer.pack(true);
        }
    } else {
        PackError(packer, kCall, request, "wamp.error.no_such_procedure");
    }
    SendTo(session->connection, buffer);
}

void QSWAMPRouter::Stop() {
    auto self = shared_from_this();
    // Posted rather than run at once, so Stop may be called from another thread: the maps are
    // touched only by work running on the io_context. The captured self keeps the router alive
    // until then.
    asio::post(mIO, [self] {
        self->mStopped = true;
        boost::system::error_code ignored;
        self->mAcceptor.close(ignored);
        // mSessions holds joined sessions only, so a peer that has not finished HELLO gets no
        // GOODBYE from this loop.
        for (auto& [id, session] : self->mSessions) {
            // Marks the GOODBYE as ours, so that HandleMessage does not answer the peer's reply
            // with another.
            session->leaving = true;
            QSMessageBuffer buffer;
            QSMessagePacker packer(buffer);
            PackAbortOrGoodbye(packer, kGoodbye, "wamp.close.system_shutdown");
            SendTo(session->connection, buffer);
            CloseAfterSending(session->connection);
        }
    });
}

} // namespace qs::wamp
