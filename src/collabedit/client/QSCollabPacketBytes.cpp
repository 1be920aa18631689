/*
 * Turns a packet into one flat run of bytes and back, carried either in a byte vector or in a
 * string. Both carriers share WriteInto and ReadFrom; only the vector pair adds a trailing byte
 * and drops it again. The string form given to ReadPacket would therefore count one byte short and
 * be refused. EncodedSize runs before each write and makes the only check there, so WriteInto
 * relies on a buffer of that size.
 */
#include "collabedit/client/QSCollabPacketBytes.h"

#include "core/base/QSException.h"
#include "core/collab/QSCollabFactory.h"

#include <cstring>

namespace {

constexpr std::size_t kFixedBytes = 1 + 1 + 8;

// Writes the byte form into out, which holds exactly its size.
void WriteInto(const QSCollabPacket& packet, std::uint8_t* out) {
    const std::string& type = packet.GetType();
    *out++ = static_cast<std::uint8_t>(type.size());
    std::memcpy(out, type.data(), type.size());
    out += type.size();
    *out++ = static_cast<std::uint8_t>(packet.GetDestination() & 0xFF);
    const std::uint64_t length =
        QSCollabFactory::HostToNetwork64(static_cast<std::uint64_t>(packet.GetPayload().size()));
    std::memcpy(out, &length, 8);
    out += 8;
    if (!packet.GetPayload().empty())
        std::memcpy(out, packet.GetPayload().data(), packet.GetPayload().size());
}

std::size_t EncodedSize(const QSCollabPacket& packet) {
    // The name's length travels in one byte: 256 would be written as 0 and every later field
    // misread.
    if (packet.GetType().size() > 255)
        throw QSException("Packet type name too long", 0);
    // A "chat" packet with a 5-byte payload takes 10 + 4 + 5 = 19 bytes.
    return kFixedBytes + packet.GetType().size() + packet.GetPayload().size();
}

[[noreturn]] void Corrupted() {
    throw QSException("Corrupted packet", 0);
}

// Reads a packet from exactly [data, data + size).
QSCollabPacket ReadFrom(const std::uint8_t* data, std::size_t size) {
    QSCollabPacket packet;
    if (size < kFixedBytes)
        Corrupted();
    const std::size_t nameLength = data[0];
    // Subtracting cannot wrap here, because the check above guarantees the fixed bytes.
    if (size - kFixedBytes < nameLength)
        Corrupted();
    packet.SetType(std::string(reinterpret_cast<const char*>(data + 1), nameLength));
    const std::uint8_t* cursor = data + 1 + nameLength;
    packet.SetDestination(*cursor++);
    std::uint64_t wireLength = 0;
    std::memcpy(&wireLength, cursor, 8);
    cursor += 8;
    const std::uint64_t payloadLength = QSCollabFactory::NetworkToHost64(wireLength);
    const std::size_t remaining = size - kFixedBytes - nameLength;
    // Compared before the vector is built, as the declared length may be any 64-bit number.
    if (payloadLength > remaining)
        Corrupted();
    packet.SetPayload(std::vector<std::uint8_t>(cursor, cursor + payloadLength));
    return packet;
}

} // namespace

std::vector<std::uint8_t> WritePacket(const QSCollabPacket& packet) {
    std::vector<std::uint8_t> bytes(EncodedSize(packet) + 1, 0);
    WriteInto(packet, bytes.data());
    return bytes;
}

QSCollabPacket ReadPacket(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty())
        Corrupted();
    return ReadFrom(bytes.data(), bytes.size() - 1);
}

std::string GetPacketAsString(const QSCollabPacket& packet) {
    std::string bytes(EncodedSize(packet), '\0');
    WriteInto(packet, reinterpret_cast<std::uint8_t*>(bytes.data()));
    return bytes;
}

QSCollabPacket ReadPacketFromString(const std::string& bytes) {
    return ReadFrom(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
