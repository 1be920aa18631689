/*
 * Pins down the byte form of a collaboration packet, both ways. Each sample is written, compared
 * with its expected bytes where they are given, and read back, in the binary form and in the
 * string form. Damaged inputs are then made from a good packet or by hand, and reading them has to
 * end in the same error.
 */
#include "collabedit/client/QSCollabPacketBytes.h"

#include "core/base/QSException.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string Hex(const Bytes& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Gives the error text, or "read" when the packet was accepted, so a wrongly accepted input shows
// up as a mismatch. Exceptions of other types pass through and fail the test.
std::string ReadError(const Bytes& bytes) {
    try {
        ReadPacket(bytes);
    } catch (const QSException& error) {
        return error.GetMessage();
    }
    return "read";
}

} // namespace

TEST(QSCollabPacketBytesTest, ByteFormIsLengthNameDestinationBigEndianLengthPayloadAndOneZero) {
    struct Case {
        QSCollabPacket packet;
        const char* bytes;
    };
    const Case cases[] = {
        {QSCollabPacket("chat", std::string("abc"), 1),
         "04 63 68 61 74 01 00 00 00 00 00 00 00 03 61 62 63 00"},
        {QSCollabPacket("bcast", 4), "05 62 63 61 73 74 04 00 00 00 00 00 00 00 00 00"},
        {QSCollabPacket("file", std::string(300, 'x'), 2), nullptr},
        // Only the low byte of the destination travels.
        {QSCollabPacket("imHere", 0x106), "06 69 6D 48 65 72 65 06 00 00 00 00 00 00 00 00 00"},
    };
    for (const Case& c : cases) {
        const Bytes bytes = WritePacket(c.packet);
        if (c.bytes != nullptr) {
            EXPECT_EQ(Hex(bytes), c.bytes) << c.packet.GetType();
        }
        // One byte for the name's length, one for the destination and eight for the payload's
        // length make 10, and the closing zero adds 1. For "chat" with "abc" that is 10 + 4 + 3 +
        // 1 = 18.
        EXPECT_EQ(bytes.size(), 10 + c.packet.GetType().size() + c.packet.GetPayload().size() + 1);
        EXPECT_EQ(bytes.back(), 0);

        const QSCollabPacket back = ReadPacket(bytes);
        EXPECT_EQ(back.GetType(), c.packet.GetType());
        // 0x106 comes back as 6, so the destination is compared after the same cut to one byte.
        EXPECT_EQ(back.GetDestination(), c.packet.GetDestination() & 0xFF);
        EXPECT_EQ(back.GetPayload(), c.packet.GetPayload());

        const std::string text = GetPacketAsString(c.packet);
        // The string form is the byte form without its closing zero.
        EXPECT_EQ(Bytes(text.begin(), text.end()), Bytes(bytes.begin(), bytes.end() - 1));
        EXPECT_EQ(ReadPacketFromString(text).GetPayload(), c.packet.GetPayload());
    }
    // A 300-byte payload's length: 00 ... 01 2C.
    const Bytes big = WritePacket(QSCollabPacket("file", std::string(300, 'x'), 2));
    // The length field follows 1 + 4 + 1 bytes for "file", so it fills indexes 6 to 13; 300 is
    // 0x012C.
    EXPECT_EQ(Hex(Bytes(big.begin() + 6, big.begin() + 14)), "00 00 00 00 00 00 01 2C");
}

TEST(QSCollabPacketBytesTest, InputShorterThanItsLengthsIsCorrupted) {
    const Bytes good = WritePacket(QSCollabPacket("chat", std::string("abc"), 1));
    struct Case {
        const char* what;
        Bytes bytes;
    };
    Bytes pastEnd = good;
    // Index 13 is the last, lowest byte of the length field.
    pastEnd[13] = 4; // declares 4 payload bytes, holds 3
    Bytes huge = good;
    // Index 6 is the highest byte. A length this large would wrap or turn negative in careless
    // arithmetic, so it has to be rejected by comparison with the bytes that remain.
    huge[6] = 0x80; // 2^63 + 3
    const Case cases[] = {
        {"empty", {}},
        {"only the trailing zero", {0}},
        {"a cut name", {9, 'c', 'h', 0}},
        {"no payload length", {4, 'c', 'h', 'a', 't', 1, 0, 0, 0}},
        {"payload length past the end", pastEnd},
        {"a length of 2^63", huge},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadError(c.bytes), "Corrupted packet") << c.what;
    // The name's length says 4, but two letters follow.
    EXPECT_THROW(ReadPacketFromString(std::string{'\x04', 'c', 'h'}), QSException);
}
