// The collaboration server: a WAMP router over TLS RawSocket and MessagePack for the one realm
// "realm1". It brokers publications on exact topics (with "exclude_me", "disclose_me", and the
// "eligible" and "exclude" lists of the black-and-white listing it advertises; acknowledged on
// request) and answers the service's two procedures itself: a new room ID, and the liveness
// question; a peer's own registration is refused. A peer that breaks
// the rules hears ABORT before its connection closes. It runs on the I/O context it is given;
// Stop may be called from any thread.
#pragma once

#include "wamp/transport/QSFramedConnection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>

#include <atomic>
#include <chrono>
#include <mutex>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace qs::wamp {

struct QSRouterLimits {
    std::size_t maxConnections = 1024;
    std::size_t maxSubscriptions = 64;
    std::size_t maxURILength = 255;
    std::chrono::milliseconds welcomeTimeout{10000};
};

class QSWAMPRouter : public std::enable_shared_from_this<QSWAMPRouter> {
public:
    // The context holds the server's certificate and key. Throws a boost::system::system_error
    // when the endpoint cannot be listened on.
    QSWAMPRouter(boost::asio::io_context& io, boost::asio::ssl::context& tls,
                 const boost::asio::ip::tcp::endpoint& endpoint,
                 QSRouterLimits limits = QSRouterLimits());
    ~QSWAMPRouter();

    void Start();
    // Ends every session with GOODBYE and stops accepting.
    void Stop();
    unsigned short GetPort() const { return mPort; }
    // For tests: how many HELLO messages arrived, and the options of every publication.
    std::size_t GetHelloCount() const { return mHelloCount; }
    std::vector<std::string> GetPublicationOptions() const;

    // A new room ID: 8 characters of an alphabet without look-alikes.
    static std::string MakeRoomID();

private:
    struct Session;
    void Accept();
    void Handshake(std::shared_ptr<QSTLSStream> stream);
    void Open(std::unique_ptr<QSTLSStream> stream);
    void HandleMessage(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void HandleHello(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void HandlePublish(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void HandleSubscribe(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void HandleUnsubscribe(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void HandleCall(const std::shared_ptr<Session>& session, QSWAMPMessage& message);
    void Drop(const std::shared_ptr<Session>& session);
    std::uint64_t NewSessionID();

    boost::asio::io_context& mIO;
    boost::asio::ssl::context& mTLS;
    boost::asio::ip::tcp::acceptor mAcceptor;
    unsigned short mPort = 0;
    QSRouterLimits mLimits;
    std::size_t mConnectionCount = 0;
    std::map<std::uint64_t, std::shared_ptr<Session>> mSessions;
    // Topic to subscribers (session ID to subscription ID).
    std::map<std::string, std::map<std::uint64_t, std::uint64_t>> mTopics;
    std::set<std::string> mRoomIDs;
    std::uint64_t mNextSubscriptionID = 1;
    std::uint64_t mNextPublicationID = 1;
    std::atomic<std::size_t> mHelloCount{0};
    mutable std::mutex mOptionsMutex;
    std::vector<std::string> mPublicationOptions;
    bool mStopped = false;
};

} // namespace qs::wamp
