/*
 * Frames a payload with an eight-byte header whose length is filled in afterwards. Begin remembers
 * where the header starts and writes it as a placeholder, the caller writes the payload to the
 * same stream, and End goes back, overwrites the header and returns to the end. This needs a
 * stream that can seek.
 */
#include "formats/export/QSSchedPacket.h"

#include "core/base/QSException.h"
#include "core/streams/QSOStream.h"

#include <array>

namespace {
constexpr uint16_t kMarker = 0x0023;
constexpr int kHeaderSize = 8;
} // namespace

void QSSchedPacket::WriteUInt16(QSOStream& stream, uint16_t value) {
    const std::array<unsigned char, 2> bytes{static_cast<unsigned char>(value >> 8),
                                             static_cast<unsigned char>(value & 0xFF)};
    stream.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
}

void QSSchedPacket::WriteBytes(QSOStream& stream, const std::string& bytes) {
    if (!bytes.empty())
        stream.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
}

void QSSchedPacket::WriteHeader(uint32_t payloadLength) {
    const uint32_t length = payloadLength + 2;
    WriteUInt16(mStream, kMarker);
    const std::array<unsigned char, 4> bytes{static_cast<unsigned char>(length >> 24),
                                             static_cast<unsigned char>((length >> 16) & 0xFF),
                                             static_cast<unsigned char>((length >> 8) & 0xFF),
                                             static_cast<unsigned char>(length & 0xFF)};
    mStream.WriteBytes(bytes.data(), static_cast<int>(bytes.size()));
    WriteUInt16(mStream, mType);
}

void QSSchedPacket::Begin() {
    mHeaderPosition = mStream.Tell();
    WriteHeader(0);
}

void QSSchedPacket::End() {
    if (mHeaderPosition < 0)
        throw QSException("A scheduling packet was ended before it began", 0);
    const int end = mStream.Tell();
    mStream.Seek(mHeaderPosition);
    // The header's own eight bytes are not payload: begun at 100 and ended at 114, the payload is
    // 6 bytes, and the length field holds 8 because it also counts the type.
    WriteHeader(static_cast<uint32_t>(end - mHeaderPosition - kHeaderSize));
    mStream.Seek(end);
}
