// One packet of the scheduling export: a header of marker 0x0023, a 32-bit length (the payload's
// plus the two bytes of the type) and the 16-bit type, all big-endian, then the payload. The
// length is known only once the payload is written, so the header is written twice.
#pragma once

#include <cstdint>
#include <string>

class QSOStream;

class QSSchedPacket {
public:
    QSSchedPacket(QSOStream& stream, uint16_t type) : mStream(stream), mType(type) {}

    // Writes the header with an empty payload.
    void Begin();
    // Writes the header again with the length of what was written since Begin, and goes back to
    // the end.
    void End();

    // Big-endian numbers and raw bytes, as the payload of every packet is made of.
    static void WriteUInt16(QSOStream& stream, uint16_t value);
    static void WriteBytes(QSOStream& stream, const std::string& bytes);

private:
    void WriteHeader(uint32_t payloadLength);

    QSOStream& mStream;
    uint16_t mType;
    int mHeaderPosition = -1;
};
