// The RawSocket framing of WAMP: the four-octet handshake, the four-octet frame header (a type in
// the low three bits of the first octet, the length in the other three octets) and the
// MessagePack messages the frames carry, read with limits so that no peer makes us allocate
// beyond what it sent.
#pragma once

#include <msgpack.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs::wamp {

// The connection failed before or outside WAMP: resolving, TCP, TLS, a socket read or write.
class QSNetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The peer broke the RawSocket or WAMP rules.
class QSProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The largest message either side accepts: 2^24 octets (length exponent 15).
constexpr std::uint32_t kMaxMessageLength = 1u << 24;
// The client's handshake: magic octet, length exponent 15 with serializer 2 (MessagePack), two
// reserved zero octets.
constexpr std::array<std::uint8_t, 4> kClientHandshake = {0x7F, 0xF2, 0x00, 0x00};
constexpr std::uint8_t kSerializerJSON = 1;
constexpr std::uint8_t kSerializerMessagePack = 2;

// Why the server's handshake reply refuses the connection; nothing when it accepts MessagePack.
std::optional<std::string> DescribeHandshakeReply(const std::array<std::uint8_t, 4>& reply);
// A server's refusal of a client handshake: the error code goes in the high nibble.
std::array<std::uint8_t, 4> MakeHandshakeRefusal(std::uint8_t errorCode);

enum class QSFrameType : std::uint8_t { kMessage = 0, kPing = 1, kPong = 2 };

struct QSFrameHeader {
    QSFrameType type = QSFrameType::kMessage;
    std::uint32_t length = 0;
};

// Throws QSProtocolError for reserved bits, an unknown type or a length over the maximum.
QSFrameHeader ParseFrameHeader(const std::array<std::uint8_t, 4>& header);
// Throws QSProtocolError "message too large" for a payload of 2^24 octets or more.
std::array<std::uint8_t, 4> MakeFrameHeader(QSFrameType type, std::size_t length);

// One received WAMP message: a MessagePack array with the zone that keeps its elements alive.
class QSWAMPMessage {
public:
    QSWAMPMessage() = default;
    explicit QSWAMPMessage(msgpack::object_handle handle);

    std::size_t Size() const { return mArray.size; }
    const msgpack::object& At(std::size_t index) const;
    bool Has(std::size_t index) const { return index < mArray.size; }
    // The message code (the first element); throws QSProtocolError when it is not a number.
    std::uint64_t GetCode() const;
    // Typed readers of one element; each throws QSProtocolError for a missing or mistyped one.
    std::uint64_t GetID(std::size_t index) const;
    std::string GetText(std::size_t index) const;
    const msgpack::object_map& GetDictionary(std::size_t index) const;
    const msgpack::object_array& GetList(std::size_t index) const;

private:
    msgpack::object_handle mHandle;
    msgpack::object_array mArray{0, nullptr};
};

// Unpacks one frame's payload into its messages, in order. Each must be a whole MessagePack
// array within the limits (4,096 elements per array or map, strings and binaries up to the
// frame maximum, depth 16); anything else, a message cut at the frame's end included, throws
// QSProtocolError.
std::vector<QSWAMPMessage> ReadMessages(const char* data, std::size_t length);

// A value of a dictionary, or null when the key is absent.
const msgpack::object* FindKey(const msgpack::object_map& map, const std::string& key);

} // namespace qs::wamp
