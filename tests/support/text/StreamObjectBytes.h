// Stream objects written to and read from hex texts of their bytes, for tests.
#pragma once

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "support/core/QSStreamBytes.h"

#include <string>

// The hex of what the object's Write produces.
inline std::string QSHexOfObject(const QSStreamObject& object) {
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    object.Write(output);
    return QSHex(memory);
}

// Reads the object from the bytes with its Read.
inline void QSReadObjectFromHex(QSStreamObject& object, const std::string& hex) {
    QSMemObject memory(0, 256);
    QSFillMemory(memory, QSBytesFromHex(hex));
    QSIStream input(&memory);
    object.Read(input);
}

// Reads the object as a framed object whose payload holds the given bytes, so that its reader
// meets the end of the payload where the bytes end; a trailing byte stands for the next value.
inline void QSReadFramedObjectFromHex(QSStreamObject& object, const std::string& payloadHex) {
    const std::string payload = QSBytesFromHex(payloadHex);
    QSMemObject memory(0, 256);
    QSOStream output(&memory);
    output.WriteInt32(static_cast<int32_t>(payload.size()));
    output.WriteBytes(payload.data(), static_cast<int>(payload.size()));
    output.WriteInt8(0x7F);
    QSIStream input(&memory);
    input.ReadObject(object);
}

// Writes the object and reads the bytes back into `target`.
inline void QSRoundTrip(const QSStreamObject& object, QSStreamObject& target) {
    QSReadObjectFromHex(target, QSHexOfObject(object));
}
