/*
 * Converts between raw octets and checked values, in three layers: the handshake reply, the frame
 * header, and the MessagePack payload. ReadMessages turns a payload into QSWAMPMessage objects,
 * whose typed getters all go through At, so a short or mistyped message ends in QSProtocolError
 * rather than a bad read. DescribeHandshakeReply differs in returning its refusal as text. Nothing
 * here keeps state between calls.
 */
#include "wamp/transport/QSWAMPFrames.h"

namespace qs::wamp {

std::optional<std::string> DescribeHandshakeReply(const std::array<std::uint8_t, 4>& reply) {
    if (reply[0] != 0x7F)
        return std::string("invalid handshake frame");
    // The low nibble decides how the high one is read: with a serializer named, the high nibble is
    // no error code, and only a zero serializer marks a refusal. 0xF2 is therefore accepted, while
    // 0x10 is the refusal "serializer unsupported".
    const std::uint8_t serializer = reply[1] & 0x0F;
    if (serializer == kSerializerMessagePack)
        return std::nullopt;
    if (serializer == kSerializerJSON)
        return std::string("json currently not supported");
    if (serializer != 0)
        return "rawsocket handshake error: invalid serializer type (" +
               std::to_string(serializer) + ")";
    // Masked but not shifted, so the cases are multiples of 0x10 and an unlisted 0x50 is reported
    // as 80.
    const std::uint8_t code = reply[1] & 0xF0;
    switch (code) {
    case 0x00:
        return std::string("illegal error code (0)");
    case 0x10:
        return std::string("serializer unsupported");
    case 0x20:
        return std::string("maximum message length unacceptable");
    case 0x30:
        return std::string("use of reserved bits (unsupported feature)");
    case 0x40:
        return std::string("maximum connection count reached");
    default:
        return "unknown/reserved error code (" + std::to_string(code) + ")";
    }
}

// The error code must already sit in the high nibble: 0x30 passes unchanged, whereas 3 would be
// masked to 0. The zero low nibble is what DescribeHandshakeReply recognises as a refusal.
std::array<std::uint8_t, 4> MakeHandshakeRefusal(std::uint8_t errorCode) {
    return {0x7F, static_cast<std::uint8_t>(errorCode & 0xF0), 0x00, 0x00};
}

QSFrameHeader ParseFrameHeader(const std::array<std::uint8_t, 4>& header) {
    if ((header[0] & 0xF8) != 0)
        throw QSProtocolError("use of reserved bits in a frame header");
    // Three bits can hold 0 to 7, but only 0 to 2 are named, so the range is checked before the
    // cast to the enum.
    const std::uint8_t type = header[0] & 0x07;
    if (type > static_cast<std::uint8_t>(QSFrameType::kPong))
        throw QSProtocolError("unknown frame type " + std::to_string(type));
    QSFrameHeader parsed;
    parsed.type = static_cast<QSFrameType>(type);
    // Three octets cannot exceed 2^24 - 1, under the maximum we announce.
    parsed.length = (std::uint32_t{header[1]} << 16) | (std::uint32_t{header[2]} << 8) | header[3];
    return parsed;
}

// The casts keep the low eight bits of each shift: 70000 is 0x011170 and gives the octets 0x01,
// 0x11, 0x70. A length of 2^24 would come out as three zeros, hence the check first.
std::array<std::uint8_t, 4> MakeFrameHeader(QSFrameType type, std::size_t length) {
    if (length >= kMaxMessageLength)
        throw QSProtocolError("message too large");
    return {static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(length >> 16),
            static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length)};
}

QSWAMPMessage::QSWAMPMessage(msgpack::object_handle handle) : mHandle(std::move(handle)) {
    const msgpack::object& root = mHandle.get();
    if (root.type != msgpack::type::ARRAY || root.via.array.size == 0)
        throw QSProtocolError("a WAMP message is a non-empty array");
    // Copies only the size and the pointer; the elements stay in the zone that mHandle owns, so
    // they remain valid when the message is moved.
    mArray = root.via.array;
}

const msgpack::object& QSWAMPMessage::At(std::size_t index) const {
    if (index >= mArray.size)
        throw QSProtocolError("WAMP message too short");
    return mArray.ptr[index];
}

std::uint64_t QSWAMPMessage::GetCode() const { return GetID(0); }

// Negative integers and floating-point values are refused too, so the unsigned member read below
// is the one that was set.
std::uint64_t QSWAMPMessage::GetID(std::size_t index) const {
    const msgpack::object& value = At(index);
    if (value.type != msgpack::type::POSITIVE_INTEGER)
        throw QSProtocolError("WAMP message element " + std::to_string(index) +
                              " is not an ID");
    return value.via.u64;
}

// Binary values are refused, not converted. The text is a copy and may outlive the message, unlike
// the references that GetDictionary and GetList return.
std::string QSWAMPMessage::GetText(std::size_t index) const {
    const msgpack::object& value = At(index);
    if (value.type == msgpack::type::STR)
        return std::string(value.via.str.ptr, value.via.str.size);
    throw QSProtocolError("WAMP message element " + std::to_string(index) + " is not a text");
}

const msgpack::object_map& QSWAMPMessage::GetDictionary(std::size_t index) const {
    const msgpack::object& value = At(index);
    if (value.type != msgpack::type::MAP)
        throw QSProtocolError("WAMP message element " + std::to_string(index) +
                              " is not a dictionary");
    return value.via.map;
}

const msgpack::object_array& QSWAMPMessage::GetList(std::size_t index) const {
    const msgpack::object& value = At(index);
    if (value.type != msgpack::type::ARRAY)
        throw QSProtocolError("WAMP message element " + std::to_string(index) +
                              " is not a list");
    return value.via.array;
}

// One bad message discards the whole frame, since the exception leaves before any earlier message
// is returned. An empty payload gives an empty list.
std::vector<QSWAMPMessage> ReadMessages(const char* data, std::size_t length) {
    const msgpack::unpack_limit limits(4096, 4096, kMaxMessageLength, kMaxMessageLength,
                                       kMaxMessageLength, 16);
    std::vector<QSWAMPMessage> messages;
    std::size_t offset = 0;
    while (offset < length) {
        msgpack::object_handle handle;
        try {
            // unpack moves offset past the value it read, which is what ends the loop. With no
            // reference function it copies strings and binaries into the zone, so the messages do
            // not depend on data afterwards.
            handle = msgpack::unpack(data, length, offset, nullptr, nullptr, limits);
        } catch (const std::exception& error) {
            throw QSProtocolError(std::string("unreadable WAMP message: ") + error.what());
        }
        messages.emplace_back(std::move(handle));
    }
    return messages;
}

// Keys that are not strings are skipped, and the first match wins when a key is repeated. The
// result points into the map's own storage and is valid only as long as the message that holds it.
const msgpack::object* FindKey(const msgpack::object_map& map, const std::string& key) {
    for (std::uint32_t i = 0; i < map.size; ++i) {
        const msgpack::object& name = map.ptr[i].key;
        if (name.type == msgpack::type::STR && name.via.str.size == key.size() &&
            key.compare(0, key.size(), name.via.str.ptr, name.via.str.size) == 0)
            return &map.ptr[i].val;
    }
    return nullptr;
}

} // namespace qs::wamp
