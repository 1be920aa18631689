// Helpers private to the font and paragraph formats: comparison under validity flags, style bits,
// and the keyed values that the stream field coders have no operation for.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamFields.h"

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
inline void QSCodeKeyedUInt64(const QSStreamFieldWriter& coder, const std::string& key,
                              uint64_t value) {
    QSOStream& stream = coder.Stream();
    stream.BeginKey(key);
    stream.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value >> 32)));
    stream.WriteInt32(static_cast<int32_t>(static_cast<uint32_t>(value)));
    stream.EndKey();
}

inline void QSCodeKeyedUInt64(const QSStreamFieldReader& coder, const std::string& key,
                              uint64_t& value) {
    QSIStream& stream = coder.Stream();
    if (!stream.BeginKey(key))
        return;
    auto high = static_cast<int32_t>(static_cast<uint32_t>(value >> 32));
    auto low = static_cast<int32_t>(static_cast<uint32_t>(value));
    stream.ReadInt32(high);
    stream.ReadInt32(low);
    value = (static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) | static_cast<uint32_t>(low);
    stream.EndKey();
}

inline void QSCodeKeyedColor(const QSStreamFieldWriter& coder, const std::string& key,
                             const QSColor& color) {
    QSOStream& stream = coder.Stream();
    stream.BeginKey(key);
    color.WriteToStream(stream);
    stream.EndKey();
}

// A colour at the end of the data keeps its value, unlike QSColor::ReadFromStream alone, which
// makes unreadable components 0: a format written with fewer members keeps its defaults.
inline void QSCodeKeyedColor(const QSStreamFieldReader& coder, const std::string& key,
                             QSColor& color) {
    QSIStream& stream = coder.Stream();
    if (!stream.BeginKey(key))
        return;
    if (stream.CanRead())
        color.ReadFromStream(stream);
    stream.EndKey();
}
