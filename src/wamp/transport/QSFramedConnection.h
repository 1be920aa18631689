// One WAMP connection after its TLS and RawSocket handshakes: reads frames one after the other
// and hands their messages to the handler, answers pings, and writes messages asynchronously in
// the order they were given. Every operation runs on the thread of the connection's I/O context;
// Send and Close may be called from any thread.
#pragma once

#include "wamp/transport/QSWAMPFrames.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/stream.hpp>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <string>

namespace qs::wamp {

using QSTLSStream = boost::asio::ssl::stream<boost::asio::ip::tcp::socket>;

class QSFramedConnection : public std::enable_shared_from_this<QSFramedConnection> {
public:
    // The most that may wait unsent before the connection is given up as a flooded peer.
    static constexpr std::size_t kMaxUnsentBytes = 32u << 20;

    using MessageHandler = std::function<void(QSWAMPMessage&)>;
    // Once, with why the connection ended ("" for a close of ours).
    using CloseHandler = std::function<void(const std::string&)>;

    explicit QSFramedConnection(std::unique_ptr<QSTLSStream> stream);
    ~QSFramedConnection();

    void Start(MessageHandler onMessage, CloseHandler onClose);
    // Packs nothing: bytes are one serialised message. Throws QSProtocolError "message too large"
    // at once for 2^24 octets or more.
    void Send(std::string message);
    void Close(const std::string& reason = std::string());
    // Closes once everything queued has been written.
    void CloseAfterSending();
    bool IsOpen() const { return mOpen; }
    boost::asio::any_io_executor GetExecutor() { return mStream->get_executor(); }

private:
    void ReadHeader();
    void ReadBody(QSFrameHeader header);
    void Queue(QSFrameType type, std::string payload);
    void WriteNext();
    void CloseNow(const std::string& reason);

    std::unique_ptr<QSTLSStream> mStream;
    std::array<std::uint8_t, 4> mHeader{};
    std::vector<char> mBody;
    std::deque<std::string> mUnsent;
    std::size_t mUnsentBytes = 0;
    bool mWriting = false;
    std::atomic<bool> mOpen{true};
    bool mCloseWhenSent = false;
    MessageHandler mOnMessage;
    CloseHandler mOnClose;
};

} // namespace qs::wamp
