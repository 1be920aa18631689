// Helpers private to the font and paragraph formats: comparison under validity flags, style bits,
// and the keyed values that the data streams have no keyed operation for.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <cstdint>
#include <string>

// Equal flags, and equal values where the flag is on.
inline bool QSSameWhereValid(bool valid, bool otherValid, bool equalValues) {
    return valid == otherValid && (!valid || equalValues);
}

// A 32-bit style argument widened with its sign: -1 sets all 64 bits.
inline uint64_t QSWidenStyle(int32_t bits) {
    return static_cast<uint64_t>(static_cast<int64_t>(bits));
}

// Eight bytes, most significant first (the stream's own 64-bit values are little-endian).
inline void QSWriteKeyedUInt64(QSOStream& stream, const std::string& key, uint64_t value) {
    stream.BeginKey(key);
    stream.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value >> 32)));
    stream.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value)));
    stream.EndKey();
}

inline void QSReadKeyedUInt64(QSIStream& stream, const std::string& key, uint64_t& value) {
    if (!stream.BeginKey(key))
        return;
    auto high = static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
    auto low = static_cast<int32_t>(static_cast<uint32_t>(value));
    stream.ReadInt32(high);
    stream.ReadInt32(low);
    value = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
    stream.EndKey();
}

inline void QSWriteKeyedColor(QSOStream& stream, const std::string& key, const QSColor& color) {
    stream.BeginKey(key);
    color.WriteToStream(stream);
    stream.EndKey();
}

// A colour at the end of the data keeps its value, unlike QSColor::ReadFromStream alone, which
// makes unreadable components 0: a format written with fewer members keeps its defaults.
inline void QSReadKeyedColor(QSIStream& stream, const std::string& key, QSColor& color) {
    if (!stream.BeginKey(key))
        return;
    if (stream.CanRead())
        color.ReadFromStream(stream);
    stream.EndKey();
}
