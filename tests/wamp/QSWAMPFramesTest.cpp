/*
 * Checks the octet-level rules of the WAMP transport: how a handshake reply is judged, how the
 * 4-octet frame header is read and made, and how a buffer is split into MessagePack messages. A
 * refused handshake comes back as text, while bad headers and messages throw QSProtocolError.
 */
#include "wamp/transport/QSWAMPFrames.h"

#include <gtest/gtest.h>

using namespace qs::wamp;

TEST(QSWAMPFramesTest, HandshakeRepliesAreNamed) {
    struct Case {
        std::array<std::uint8_t, 4> reply;
        const char* text; // null: accepted
    };
    // The second octet decides. Its low half names the serializer, 2 being MessagePack; when that
    // half is 0, the high half is an error code. An unknown code is reported as the whole octet,
    // so 0x50 gives 80 and not 5.
    const Case cases[] = {
        {{0x7F, 0xF2, 0, 0}, nullptr},
        {{0x7F, 0x12, 0, 0}, nullptr}, // the server's own length exponent is not used
        {{0x7F, 0x10, 0, 0}, "serializer unsupported"},
        {{0x7F, 0x00, 0, 0}, "illegal error code (0)"},
        {{0x7F, 0x20, 0, 0}, "maximum message length unacceptable"},
        {{0x7F, 0x30, 0, 0}, "use of reserved bits (unsupported feature)"},
        {{0x7F, 0x40, 0, 0}, "maximum connection count reached"},
        {{0x7F, 0x50, 0, 0}, "unknown/reserved error code (80)"},
        {{0x7F, 0xF0, 0, 0}, "unknown/reserved error code (240)"},
        {{0x7F, 0x11, 0, 0}, "json currently not supported"},
        {{0x7F, 0xF3, 0, 0}, "rawsocket handshake error: invalid serializer type (3)"},
        {{0x7E, 0xF2, 0, 0}, "invalid handshake frame"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> refused = DescribeHandshakeReply(c.reply);
        // The streamed *refused is evaluated only when the expectation fails, which is just when
        // the optional holds a text.
        if (c.text == nullptr)
            EXPECT_FALSE(refused) << *refused;
        else
            EXPECT_EQ(refused.value_or("accepted"), c.text);
    }
}

TEST(QSWAMPFramesTest, FrameHeadersAreCheckedBeforeAnythingIsRead) {
    // The first octet is the type and the other three are the length, highest first: 0x01 0x2C is
    // 256 + 44 = 300.
    EXPECT_EQ(ParseFrameHeader({0, 0, 1, 0x2C}).length, 300u);
    // What a plain 32-bit length of 2^24 + 1 would be: a ping of one octet, not 16 MiB.
    const QSFrameHeader ping = ParseFrameHeader({0x01, 0x00, 0x00, 0x01});
    EXPECT_EQ(ping.type, QSFrameType::kPing);
    EXPECT_EQ(ping.length, 1u);
    EXPECT_EQ(ParseFrameHeader({0x02, 0, 0, 0}).type, QSFrameType::kPong);
    // 3 and 7 fit the type bits but name no known type; 0x08, 0x80 and 0xFF set bits above them.
    for (std::uint8_t first : {0x03, 0x07, 0x08, 0x80, 0xFF})
        EXPECT_THROW(ParseFrameHeader({first, 0, 0, 1}), QSProtocolError) << int(first);

    const std::array<std::uint8_t, 4> header = MakeFrameHeader(QSFrameType::kMessage, 300);
    EXPECT_EQ(header, (std::array<std::uint8_t, 4>{0, 0, 1, 0x2C}));
    // Three length octets hold at most 2^24 - 1, so a length equal to the limit is already one too
    // many.
    try {
        MakeFrameHeader(QSFrameType::kMessage, kMaxMessageLength);
        ADD_FAILURE() << "a message of 2^24 octets was framed";
    } catch (const QSProtocolError& error) {
        EXPECT_STREQ(error.what(), "message too large");
    }
}

namespace {


template <typename T> std::string PackValue(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return std::string(buffer.data(), buffer.size());
}

} // namespace

TEST(QSWAMPFramesTest, MessagesAreReadWithinLimits) {
    const std::string hello = PackValue(std::make_tuple(1, std::string("realm1"),
                                                        std::map<std::string, int>()));
    // Two messages back to back in one buffer have to come out as two, in order. The second has
    // elements 0 to 2, which makes At(3) below out of range.
    const std::string two = hello + PackValue(std::make_tuple(6, std::map<std::string, int>(),
                                                              std::string("bye")));
    std::vector<QSWAMPMessage> messages = ReadMessages(two.data(), two.size());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].GetText(1), "realm1");
    EXPECT_EQ(messages[1].GetCode(), 6u);
    EXPECT_THROW(messages[1].GetID(1), QSProtocolError) << "a dictionary is not an ID";
    EXPECT_THROW(messages[1].At(3), QSProtocolError);

    std::string deep;
    for (int i = 0; i < 40; ++i)
        deep += '\x91'; // an array of one element, forty levels deep
    deep += '\x01';
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Cutting two octets from hello removes the empty map and the last character of "realm1". The
    // announcing rows are only 5 or 6 octets long, so the data cannot back the sizes they claim.
    const Case refused[] = {
        {"cut at the frame's end", hello.substr(0, hello.size() - 2)},
        {"an array announcing 2^32 - 1 elements", std::string("\xDD\xFF\xFF\xFF\xFF", 5)},
        {"a map announcing 2^32 - 1 entries", std::string("\xDF\xFF\xFF\xFF\xFF", 5)},
        {"a string announcing 4 GiB", std::string("\x91\xDB\xFF\xFF\xFF\xFF", 6)},
        {"too deep", deep},
        {"not an array", PackValue(5)},
        {"an empty array", PackValue(std::vector<int>())},
        {"not MessagePack", std::string("\xC1", 1)},
    };
    for (const Case& c : refused)
        EXPECT_THROW(ReadMessages(c.bytes.data(), c.bytes.size()), QSProtocolError) << c.what;
}
