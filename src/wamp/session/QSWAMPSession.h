// A WAMP client session over the RawSocket transport on TLS: connects (each resolved address in
// turn, the server's certificate checked against the given authorities and the host name),
// joins a realm, and then subscribes, publishes, calls and leaves. Everything runs on the I/O
// context given, which the owner runs on a thread of its own; the operations may be called from
// any thread and answer through futures.
#pragma once

#include "wamp/transport/QSFramedConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qs::wamp {

struct QSWAMPServer {
    std::string host;
    unsigned short port = 0;
    // PEM texts of the authorities trusted for this server.
    std::vector<std::string> authorities;
    std::string realm;
    // How long the connection, its handshakes and the join may take together.
    std::chrono::milliseconds timeout{10000};
};

// One received event: who published it and its positional arguments as byte strings (binary or
// text MessagePack values; others are refused).
struct QSWAMPEvent {
    std::uint64_t publisher = 0;
    std::vector<std::vector<char>> arguments;
};

// The result of a call: its first positional argument, as text, number or flag.
struct QSWAMPResult {
    msgpack::object_handle arguments;
};

class QSWAMPSession : public std::enable_shared_from_this<QSWAMPSession> {
public:
    using EventHandler = std::function<void(const QSWAMPEvent&)>;
    // Once, when the connection has gone without this side asking (neither Leave nor Stop nor a
    // failed Connect), with why.
    using CloseHandler = std::function<void(const std::string&)>;

    explicit QSWAMPSession(boost::asio::io_context& io);
    ~QSWAMPSession();

    // Ready once joined; fails with QSNetworkError or QSProtocolError naming why.
    std::future<void> Connect(const QSWAMPServer& server);
    void SetCloseHandler(CloseHandler handler);
    // Ready with the subscription ID once the router confirmed it.
    std::future<std::uint64_t> Subscribe(const std::string& topic, EventHandler handler);
    // A publication that discloses its publisher, to the eligible sessions (everyone when there
    // are none); throws QSProtocolError "message too large" for one that cannot travel.
    void Publish(const std::string& topic, const std::vector<std::vector<char>>& arguments,
                 bool excludeMe, const std::vector<std::uint64_t>& eligible);
    // Ready with the result's first argument, or failed with the router's error.
    std::future<QSWAMPResult> Call(const std::string& procedure);
    // Sends GOODBYE; ready with the router's reason once it answered.
    std::future<std::string> Leave(const std::string& reason);
    // Closes the connection at once.
    void Stop();
    std::uint64_t GetSessionID() const { return mSessionID; }
    bool IsOpen() const { return mConnection && mConnection->IsOpen(); }

private:
    struct Attempt;
    void TryEndpoint(std::shared_ptr<Attempt> attempt);
    void FailAttempt(std::shared_ptr<Attempt> attempt, const std::string& why);
    void Joined(std::unique_ptr<QSTLSStream> stream, std::shared_ptr<Attempt> attempt);
    void HandleMessage(QSWAMPMessage& message);
    void Closed(const std::string& reason);
    void SendPacked(const std::string& bytes);

    boost::asio::io_context& mIO;
    std::unique_ptr<boost::asio::ssl::context> mTLS;
    std::shared_ptr<QSFramedConnection> mConnection;
    std::atomic<std::uint64_t> mSessionID{0};
    std::uint64_t mNextRequest = 1;
    std::shared_ptr<Attempt> mJoining;
    std::map<std::uint64_t, std::pair<std::promise<std::uint64_t>, EventHandler>> mSubscribing;
    std::map<std::uint64_t, EventHandler> mSubscriptions;
    std::map<std::uint64_t, std::promise<QSWAMPResult>> mCalls;
    std::unique_ptr<std::promise<std::string>> mLeaving;
    // Set once this side asked the connection to close.
    bool mClosing = false;
    // The router's reason, when it ended the session.
    std::string mEndedBy;
    CloseHandler mOnClose;
};

} // namespace qs::wamp
