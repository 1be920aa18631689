/*
 * Speaks WAMP as a client over one TLS connection. Connect walks a chain of handlers on the I/O
 * context: resolve, connect, TLS, the RawSocket handshake, HELLO, and the welcome that completes
 * its future. Later calls and subscriptions are posted to that context, entered in a map under
 * their request ID and answered by HandleMessage when the reply comes, or by Closed when the
 * connection ends. The maps and flags have no lock, so a single thread has to run the context, and
 * that thread must not wait for a future returned here.
 */
#include "wamp/session/QSWAMPSession.h"

#include "wamp/transport/QSWAMPCodes.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/ssl/host_name_verification.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <netinet/tcp.h>

namespace qs::wamp {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A refused certificate is named with the trust store's reason; other failures as they are.
std::string DescribeHandshakeFailure(QSTLSStream& stream, const boost::system::error_code& error) {
    // X509_V_OK here means that the failure was not the certificate's, such as a connection cut
    // midway, so the stream's own error says more.
    const long verified = SSL_get_verify_result(stream.native_handle());
    if (verified == X509_V_OK)
        return error.message();
    return std::string("the server's certificate is not trusted (") +
           X509_verify_cert_error_string(verified) + ")";
}

// A server that vanishes without closing (its machine or network gone) ends the connection
// within seconds: probes after 5 s of silence, every 2 s, three times; and data unacknowledged
// for 10 s gives up.
void KeepAlive(QSTLSStream::lowest_layer_type& socket) {
    boost::system::error_code ignored;
    socket.set_option(asio::socket_base::keep_alive(true), ignored);
#if defined(TCP_KEEPIDLE) && defined(TCP_KEEPINTVL) && defined(TCP_KEEPCNT) &&                    \
    defined(TCP_USER_TIMEOUT)
    // The idle time and the interval count in seconds, TCP_USER_TIMEOUT in milliseconds. A silent
    // peer is given up after about 5 + 3 x 2 = 11 s.
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_KEEPIDLE>(5), ignored);
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_KEEPINTVL>(2),
                      ignored);
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_KEEPCNT>(3), ignored);
    socket.set_option(asio::detail::socket_option::integer<IPPROTO_TCP, TCP_USER_TIMEOUT>(10000),
                      ignored);
#endif
}

} // namespace

// One call of Connect, from the name lookup to the router's welcome. The handlers of the chain
// hold it by shared pointer, so its buffers and timer outlive the operations that use them. Once
// Connect has posted it, it is used on the I/O context.
struct QSWAMPSession::Attempt {
    QSWAMPServer server;
    std::promise<void> joined;
    // Set with the first outcome, success or failure. Handlers that still arrive, such as those of
    // cancelled operations, see it and return, which keeps the promise from being set twice.
    bool finished = false;
    tcp::resolver::results_type endpoints;
    tcp::resolver::results_type::const_iterator next;
    std::string lastError;
    std::shared_ptr<QSTLSStream> stream;
    std::array<std::uint8_t, 4> reply{};
    // One limit for the whole attempt, not one for each address.
    std::unique_ptr<asio::steady_timer> deadline;
    std::unique_ptr<tcp::resolver> resolver;
};

QSWAMPSession::QSWAMPSession(asio::io_context& io) : mIO(io) {}

QSWAMPSession::~QSWAMPSession() = default;

// Not posted, so it belongs before Connect, when no handler can read mOnClose yet. Closed clears
// it, so it is called at most once.
void QSWAMPSession::SetCloseHandler(CloseHandler handler) { mOnClose = std::move(handler); }

// Sets up TLS on the calling thread and posts the rest. An authority that cannot be read fails
// through the future, like the later steps.
std::future<void> QSWAMPSession::Connect(const QSWAMPServer& server) {
    auto attempt = std::make_shared<Attempt>();
    attempt->server = server;
    std::future<void> joined = attempt->joined.get_future();
    mTLS = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(mTLS->native_handle(), TLS1_2_VERSION);
    try {
        // These authorities are the whole trust store, since the system's are not loaded: with an
        // empty list no server's certificate is accepted.
        for (const std::string& pem : server.authorities)
            mTLS->add_certificate_authority(asio::buffer(pem));
    } catch (const std::exception& error) {
        attempt->joined.set_exception(std::make_exception_ptr(
            QSNetworkError(std::string("add_certificate_authority: ") + error.what())));
        return joined;
    }
    mTLS->set_verify_mode(asio::ssl::verify_peer | asio::ssl::verify_fail_if_no_peer_cert);
    mTLS->set_verify_depth(2);
    // A certificate for another host fails as the trust store's refusals do, with a reason the
    // handshake's failure can name.
    mTLS->set_verify_callback([verify = asio::ssl::host_name_verification(server.host)](
                                  bool preverified, asio::ssl::verify_context& context) mutable {
        // The host check passes on an earlier refusal, so only a certificate that was good until
        // now and fails here has the wrong host. Setting the error in other cases would hide the
        // trust store's reason.
        const bool verified = verify(preverified, context);
        if (preverified && !verified)
            X509_STORE_CTX_set_error(context.native_handle(), X509_V_ERR_HOSTNAME_MISMATCH);
        return verified;
    });

    auto self = shared_from_this();
    // Connect may be called from another thread than the context's, as QSPubSub does from its
    // setup thread; from here on the work happens in handlers. self keeps the session alive as
    // long as one is pending.
    asio::post(mIO, [self, attempt] {
        attempt->deadline =
            std::make_unique<asio::steady_timer>(self->mIO, attempt->server.timeout);
        attempt->deadline->async_wait([self, attempt](const boost::system::error_code& error) {
            // An error means the timer was cancelled. finished is checked too, because an expiry
            // that is already queued can no longer be cancelled.
            if (error || attempt->finished)
                return;
            self->FailAttempt(attempt, "connect: timed out");
        });
        attempt->resolver = std::make_unique<tcp::resolver>(self->mIO);
        attempt->resolver->async_resolve(
            attempt->server.host, std::to_string(attempt->server.port),
            [self, attempt](const boost::system::error_code& error,
                            tcp::resolver::results_type results) {
                if (attempt->finished)
                    return;
                if (error) {
                    self->FailAttempt(attempt, "resolve: " + error.message());
                    return;
                }
                attempt->endpoints = results;
                attempt->next = attempt->endpoints.begin();
                self->TryEndpoint(attempt);
            });
    });
    return joined;
}

// Ends the attempt with a failure; the first outcome wins. The attempt is taken by value because
// callers pass mJoining itself: through a reference, the reset below would empty the parameter
// before the promise is set.
void QSWAMPSession::FailAttempt(std::shared_ptr<Attempt> attempt, const std::string& why) {
    if (attempt->finished)
        return;
    attempt->finished = true;
    // The owner hears of this failure through the attempt, not as a lost connection.
    mClosing = true;
    if (attempt->deadline)
        attempt->deadline->cancel();
    if (attempt->stream) {
        boost::system::error_code ignored;
        attempt->stream->lowest_layer().close(ignored);
    }
    if (mConnection)
        mConnection->Close(why);
    mJoining.reset();
    // The text decides the exception: "rawsocket: ..." and "wamp abort: ..." become
    // QSProtocolError, while "connect: ...", "resolve: ..." or "handshake: ..." become
    // QSNetworkError. QSPubSub::Setup reads the same prefixes to choose its status.
    const bool protocol = why.rfind("rawsocket", 0) == 0 || why.rfind("wamp", 0) == 0;
    attempt->joined.set_exception(protocol ? std::make_exception_ptr(QSProtocolError(why))
                                           : std::make_exception_ptr(QSNetworkError(why)));
}

// Tries the addresses in the resolver's order: "localhost" may give ::1 before 127.0.0.1.
void QSWAMPSession::TryEndpoint(std::shared_ptr<Attempt> attempt) {
    if (attempt->next == attempt->endpoints.end()) {
        FailAttempt(attempt, attempt->lastError.empty() ? "connect: no address"
                                                        : attempt->lastError);
        return;
    }
    // Moved on before connecting, so a failed connect can simply call this method again for the
    // next address.
    const tcp::endpoint endpoint = *attempt->next++;
    attempt->stream = std::make_shared<QSTLSStream>(mIO, *mTLS);
    // Tells the server which host is wanted (SNI), for servers that hold certificates for several
    // names.
    SSL_set_tlsext_host_name(attempt->stream->native_handle(), attempt->server.host.c_str());
    auto self = shared_from_this();
    attempt->stream->lowest_layer().async_connect(endpoint, [self, attempt](
                                                                const boost::system::error_code&
                                                                    error) {
        if (attempt->finished)
            return;
        if (error) {
            attempt->lastError = "connect: " + error.message();
            // Only a failed connect goes on to the next address. Once a connect has succeeded, a
            // failure in TLS or in the RawSocket handshake ends the whole attempt.
            self->TryEndpoint(attempt);
            return;
        }
        boost::system::error_code ignored;
        attempt->stream->lowest_layer().set_option(tcp::no_delay(true), ignored);
        KeepAlive(attempt->stream->lowest_layer());
        attempt->stream->async_handshake(
            asio::ssl::stream_base::client,
            [self, attempt](const boost::system::error_code& tlsError) {
                if (attempt->finished)
                    return;
                if (tlsError) {
                    self->FailAttempt(attempt, "handshake: " + DescribeHandshakeFailure(
                                                                   *attempt->stream, tlsError));
                    return;
                }
                asio::async_write(
                    *attempt->stream, asio::buffer(kClientHandshake),
                    [self, attempt](const boost::system::error_code& writeError, std::size_t) {
                        if (attempt->finished)
                            return;
                        if (writeError) {
                            self->FailAttempt(attempt, "write: " + writeError.message());
                            return;
                        }
                        // Completes only with all 4 bytes or an error, so the reply is never
                        // judged half read.
                        asio::async_read(
                            *attempt->stream, asio::buffer(attempt->reply),
                            [self, attempt](const boost::system::error_code& readError,
                                            std::size_t) {
                                if (attempt->finished)
                                    return;
                                if (readError) {
                                    self->FailAttempt(attempt,
                                                      "async_read: " + readError.message());
                                    return;
                                }
                                if (auto refused = DescribeHandshakeReply(attempt->reply)) {
                                    self->FailAttempt(attempt, "rawsocket: " + *refused);
                                    return;
                                }
                                // From here the connection owns the stream. The attempt's pointer
                                // is emptied, so a later FailAttempt closes the connection and
                                // does not touch the moved-from stream.
                                auto owned =
                                    std::make_unique<QSTLSStream>(std::move(*attempt->stream));
                                attempt->stream.reset();
                                self->Joined(std::move(owned), attempt);
                            });
                    });
            });
    });
}

// The transport is ready, but the session is not joined yet: this sends HELLO, and the welcome in
// HandleMessage finishes the attempt.
void QSWAMPSession::Joined(std::unique_ptr<QSTLSStream> stream, std::shared_ptr<Attempt> attempt) {
    mConnection = std::make_shared<QSFramedConnection>(std::move(stream));
    // Set before the connection starts, so that a welcome, an abort or a close that comes at once
    // finds the attempt it belongs to.
    mJoining = attempt;
    // The session owns the connection; handlers that held the session strongly could keep the two
    // alive through each other.
    std::weak_ptr<QSWAMPSession> weak = shared_from_this();
    mConnection->Start(
        [weak](QSWAMPMessage& message) {
            if (auto self = weak.lock())
                self->HandleMessage(message);
        },
        [weak](const std::string& reason) {
            if (auto self = weak.lock())
                self->Closed(reason);
        });
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    // pack_array and pack_map write just a count, and that many values or pairs have to follow:
    // here HELLO, the realm, and a map of "roles", "authmethods" and "authid". Adding an entry
    // means raising the count as well, or the rest of the message is misread.
    packer.pack_array(3);
    packer.pack(static_cast<std::uint64_t>(kHello));
    packer.pack(attempt->server.realm);
    packer.pack_map(3);
    packer.pack(std::string("roles"));
    packer.pack_map(3);
    packer.pack(std::string("publisher"));
    packer.pack_map(0);
    packer.pack(std::string("subscriber"));
    packer.pack_map(0);
    packer.pack(std::string("caller"));
    packer.pack_map(0);
    packer.pack(std::string("authmethods"));
    packer.pack_array(0);
    packer.pack(std::string("authid"));
    packer.pack(std::string());
    mConnection->Send(ToString(buffer));
}

void QSWAMPSession::HandleMessage(QSWAMPMessage& message) {
    const std::uint64_t code = message.GetCode();
    switch (code) {
    case kWelcome:
        if (mJoining) {
            // Stored before the promise is set, because the waiting thread reads the session ID as
            // soon as its future is ready.
            mSessionID = message.GetID(1);
            // Emptied by the move: a second welcome is ignored, and a close from now on counts as
            // a lost connection, not as a failed join.
            std::shared_ptr<Attempt> attempt = std::move(mJoining);
            attempt->finished = true;
            attempt->deadline->cancel();
            attempt->joined.set_value();
        }
        break;
    case kAbort:
        if (mJoining)
            FailAttempt(mJoining, "wamp abort: " + message.GetText(2));
        break;
    case kChallenge: {
        // No authentication: an empty signature.
        QSMessageBuffer buffer;
        QSMessagePacker packer(buffer);
        packer.pack_array(3);
        packer.pack(static_cast<std::uint64_t>(kAuthenticate));
        packer.pack(std::string());
        packer.pack_map(0);
        SendPacked(ToString(buffer));
        break;
    }
    case kSubscribed: {
        // The reply carries the request ID and the router's subscription ID, and events name only
        // the latter. If request 1 is answered with 7, the handler moves from mSubscribing[1] to
        // mSubscriptions[7] and the future yields 7.
        const auto found = mSubscribing.find(message.GetID(1));
        if (found != mSubscribing.end()) {
            const std::uint64_t id = message.GetID(2);
            mSubscriptions[id] = std::move(found->second.second);
            found->second.first.set_value(id);
            mSubscribing.erase(found);
        }
        break;
    }
    case kResult: {
        const auto found = mCalls.find(message.GetID(1));
        if (found != mCalls.end()) {
            QSWAMPResult result;
            // A result without arguments becomes nil, which readers can tell from a list by its
            // type.
            const msgpack::object empty;
            const msgpack::object& arguments = message.Has(3) ? message.At(3) : empty;
            // The arguments are copied deep into a zone of their own, which travels with the
            // result to the waiting thread, so the result does not depend on the message's memory.
            auto zone = std::make_unique<msgpack::zone>();
            result.arguments = msgpack::object_handle(msgpack::object(arguments, *zone),
                                                      std::move(zone));
            found->second.set_value(std::move(result));
            mCalls.erase(found);
        }
        break;
    }
    case kError: {
        // An ERROR names the type of the request it refuses, and the type picks the map. Other
        // types are ignored; publications ask for no acknowledgement.
        const std::uint64_t type = message.GetID(1);
        const std::uint64_t request = message.GetID(2);
        const std::string error = message.GetText(4);
        if (type == kCall) {
            if (auto found = mCalls.find(request); found != mCalls.end()) {
                found->second.set_exception(std::make_exception_ptr(QSProtocolError(error)));
                mCalls.erase(found);
            }
        } else if (type == kSubscribe) {
            if (auto found = mSubscribing.find(request); found != mSubscribing.end()) {
                found->second.first.set_exception(
                    std::make_exception_ptr(QSProtocolError(error)));
                mSubscribing.erase(found);
            }
        }
        break;
    }
    case kEvent: {
        const auto found = mSubscriptions.find(message.GetID(1));
        if (found == mSubscriptions.end() || !found->second)
            break;
        QSWAMPEvent event;
        if (const msgpack::object* publisher = FindKey(message.GetDictionary(3), "publisher");
            publisher != nullptr && publisher->type == msgpack::type::POSITIVE_INTEGER)
            event.publisher = publisher->via.u64;
        if (message.Has(4)) {
            const msgpack::object_array& arguments = message.GetList(4);
            for (std::uint32_t i = 0; i < arguments.size; ++i) {
                const msgpack::object& argument = arguments.ptr[i];
                if (argument.type == msgpack::type::BIN)
                    event.arguments.emplace_back(argument.via.bin.ptr,
                                                 argument.via.bin.ptr + argument.via.bin.size);
                else if (argument.type == msgpack::type::STR)
                    event.arguments.emplace_back(argument.via.str.ptr,
                                                 argument.via.str.ptr + argument.via.str.size);
                else
                    return; // not ours: dropped
            }
        }
        // Called on the I/O context, so a handler that takes long holds up receiving and sending.
        found->second(event);
        break;
    }
    case kGoodbye:
        if (mLeaving) {
            // The router's answer to our own GOODBYE. The promise is dropped after it is set, or
            // Closed would try to set it again, and mClosing keeps the close from being reported
            // as a loss.
            mLeaving->set_value(message.GetText(2));
            mLeaving.reset();
            mClosing = true;
            mConnection->Close();
        } else {
            // The router ends the session: answer and close.
            mEndedBy = "the server ended the session (" + message.GetText(2) + ")";
            QSMessageBuffer buffer;
            QSMessagePacker packer(buffer);
            packer.pack_array(3);
            packer.pack(static_cast<std::uint64_t>(kGoodbye));
            packer.pack_map(0);
            packer.pack(std::string("wamp.close.goodbye_and_out"));
            mConnection->Send(ToString(buffer));
            // Not Close: the reply packed above has to go out first.
            mConnection->CloseAfterSending();
        }
        break;
    default:
        break;
    }
}

void QSWAMPSession::Closed(const std::string& reason) {
    // A close while leaving is the leave's end, however the router ended it.
    const bool asked = mClosing || mLeaving;
    // Failing the join also sets mClosing; that is why the flag is tested again at the end, beside
    // the value taken above.
    if (mJoining)
        FailAttempt(mJoining, reason.empty() ? "connection closed" : reason);
    const auto gone = std::make_exception_ptr(QSNetworkError("connection closed"));
    for (auto& [id, call] : mCalls)
        call.set_exception(gone);
    mCalls.clear();
    for (auto& [id, subscribing] : mSubscribing)
        subscribing.first.set_exception(gone);
    mSubscribing.clear();
    if (mLeaving) {
        mLeaving->set_exception(gone);
        mLeaving.reset();
    }
    mSessionID = 0;
    // Only a close that nobody here asked for is reported, with the server's own words first, then
    // the connection's reason, then a general text.
    if (mOnClose && !asked && !mClosing)
        mOnClose(!mEndedBy.empty() ? mEndedBy : reason.empty() ? "connection closed" : reason);
    mOnClose = nullptr;
}

void QSWAMPSession::SendPacked(const std::string& bytes) {
    if (mConnection)
        mConnection->Send(bytes);
}

std::future<std::uint64_t> QSWAMPSession::Subscribe(const std::string& topic,
                                                    EventHandler handler) {
    auto promise = std::make_shared<std::promise<std::uint64_t>>();
    std::future<std::uint64_t> subscribed = promise->get_future();
    auto self = shared_from_this();
    asio::post(mIO, [self, topic, handler = std::move(handler), promise]() mutable {
        if (!self->IsOpen()) {
            promise->set_exception(std::make_exception_ptr(QSNetworkError("not connected")));
            return;
        }
        // Taken on the I/O context, as in Call, so the counter needs no lock. Calls and
        // subscriptions share it, so their request IDs never coincide.
        const std::uint64_t request = self->mNextRequest++;
        QSMessageBuffer buffer;
        QSMessagePacker packer(buffer);
        packer.pack_array(4);
        packer.pack(static_cast<std::uint64_t>(kSubscribe));
        packer.pack(request);
        packer.pack_map(0);
        packer.pack(topic);
        self->mSubscribing.emplace(request,
                                   std::make_pair(std::move(*promise), std::move(handler)));
        self->SendPacked(ToString(buffer));
    });
    return subscribed;
}

// Packs on the calling thread, so that an argument that is too large throws to the caller instead
// of inside the network loop; just the sending is posted.
void QSWAMPSession::Publish(const std::string& topic,
                            const std::vector<std::vector<char>>& arguments, bool excludeMe,
                            const std::vector<std::uint64_t>& eligible) {
    QSMessageBuffer buffer;
    QSMessagePacker packer(buffer);
    packer.pack_array(5);
    packer.pack(static_cast<std::uint64_t>(kPublish));
    // No acknowledgement is asked, so nothing answers to the request ID.
    packer.pack(std::uint64_t{1});
    // No "eligible" means everyone; an empty list would mean nobody.
    packer.pack_map(eligible.empty() ? 2 : 3);
    packer.pack(std::string("exclude_me"));
    packer.pack(excludeMe);
    // Asks the router to name the sender to the receivers; HandleMessage reads it as "publisher".
    packer.pack(std::string("disclose_me"));
    packer.pack(true);
    if (!eligible.empty()) {
        packer.pack(std::string("eligible"));
        packer.pack(eligible);
    }
    packer.pack(topic);
    packer.pack_array(static_cast<std::uint32_t>(arguments.size()));
    for (const std::vector<char>& argument : arguments) {
        if (argument.size() >= kMaxMessageLength)
            throw QSProtocolError("message too large");
        packer.pack_bin(static_cast<std::uint32_t>(argument.size()));
        packer.pack_bin_body(argument.data(), static_cast<std::uint32_t>(argument.size()));
    }
    std::string bytes = ToString(buffer);
    MakeFrameHeader(QSFrameType::kMessage, bytes.size());
    auto self = shared_from_this();
    asio::post(mIO, [self, bytes = std::move(bytes)] { self->SendPacked(bytes); });
}

// Calls without arguments; the future yields the result, or throws the router's error or a network
// error. No time limit is set here, so the caller brings one when waiting.
std::future<QSWAMPResult> QSWAMPSession::Call(const std::string& procedure) {
    auto promise = std::make_shared<std::promise<QSWAMPResult>>();
    std::future<QSWAMPResult> result = promise->get_future();
    auto self = shared_from_this();
    asio::post(mIO, [self, procedure, promise] {
        if (!self->IsOpen()) {
            promise->set_exception(std::make_exception_ptr(QSNetworkError("not connected")));
            return;
        }
        const std::uint64_t request = self->mNextRequest++;
        QSMessageBuffer buffer;
        QSMessagePacker packer(buffer);
        packer.pack_array(4);
        packer.pack(static_cast<std::uint64_t>(kCall));
        packer.pack(request);
        packer.pack_map(0);
        packer.pack(procedure);
        self->mCalls.emplace(request, std::move(*promise));
        self->SendPacked(ToString(buffer));
    });
    return result;
}

// Says GOODBYE and yields the reason in the router's answer. A leave while another is under way is
// refused like one without a connection.
std::future<std::string> QSWAMPSession::Leave(const std::string& reason) {
    auto promise = std::make_shared<std::promise<std::string>>();
    std::future<std::string> left = promise->get_future();
    auto self = shared_from_this();
    asio::post(mIO, [self, reason, promise] {
        if (!self->IsOpen() || self->mLeaving) {
            promise->set_exception(std::make_exception_ptr(QSNetworkError("not connected")));
            return;
        }
        self->mLeaving = std::make_unique<std::promise<std::string>>(std::move(*promise));
        QSMessageBuffer buffer;
        QSMessagePacker packer(buffer);
        packer.pack_array(3);
        packer.pack(static_cast<std::uint64_t>(kGoodbye));
        packer.pack_map(0);
        packer.pack(reason);
        self->SendPacked(ToString(buffer));
    });
    return left;
}

void QSWAMPSession::Stop() {
    auto self = shared_from_this();
    // Takes effect only when the context runs, which is why QSPubSub::run restarts and polls it
    // after calling this.
    asio::post(mIO, [self] {
        // Comes first, so that the close below is not reported as a lost connection.
        self->mClosing = true;
        if (self->mJoining)
            self->FailAttempt(self->mJoining, "connect: stopped");
        if (self->mConnection)
            self->mConnection->Close("stopped");
    });
}

} // namespace qs::wamp
