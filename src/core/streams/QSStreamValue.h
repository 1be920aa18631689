// How one element of a stream object container is stored: stream objects as framed
// objects, plain values with their own stream operation, each under its key.
#pragma once

#include "core/base/QSUUID.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/strings/QSString.h"

#include <string>
#include <type_traits>

// Handles a type that has no specialization of its own below. Such a type must derive from
// QSStreamObject, and the assertion turns anything else into a compile error that names the
// accepted kinds. The stream does all the key handling here, so no BeginKey or EndKey appears
// around the call.
template <typename T> struct QSStreamValue {
    static_assert(
        std::is_base_of_v<QSStreamObject, T>,
        "containers hold stream objects, int, unsigned long long, std::string, QSString or "
        "QSUUID");
    static void Write(QSOStream& stream, const std::string& key, const T& value) {
        stream.WriteKeyedObject(key, value);
    }
    static void Read(QSIStream& stream, const std::string& key, T& value) {
        stream.ReadKeyedObject(key, value);
    }
};

// The plain kinds: the key hooks around the value's own stream operation.
template <typename T, typename WriteOp, typename ReadOp> struct QSPlainStreamValue {
    // BeginKey and EndKey must enclose exactly one value. WriteOp is a stateless type created on
    // the spot, so which stream operation runs is settled at compile time.
    static void Write(QSOStream& stream, const std::string& key, const T& value) {
        stream.BeginKey(key);
        WriteOp{}(stream, value);
        stream.EndKey();
    }
    static void Read(QSIStream& stream, const std::string& key, T& value) {
        // When BeginKey answers false, neither the read operation nor EndKey runs and the caller's
        // value keeps what it held. EndKey therefore pairs only with a BeginKey that answered
        // true.
        if (!stream.BeginKey(key))
            return;
        ReadOp{}(stream, value);
        stream.EndKey();
    }
};

namespace QSStreamValueOps {
struct WriteInt {
    void operator()(QSOStream& s, int v) const { s.WriteInt32(v); }
};
struct ReadInt {
    void operator()(QSIStream& s, int& v) const { s.ReadInt32(v); }
};
struct WriteString {
    void operator()(QSOStream& s, const std::string& v) const { s.WriteString(v); }
};
struct ReadString {
    void operator()(QSIStream& s, std::string& v) const { s.ReadString(v); }
};
struct WriteQSString {
    void operator()(QSOStream& s, const QSString& v) const { s.WriteQSString(v); }
};
struct ReadQSString {
    void operator()(QSIStream& s, QSString& v) const { s.ReadQSString(v); }
};
struct WriteUUID {
    void operator()(QSOStream& s, const QSUUID& v) const { s << v; }
};
struct ReadUUID {
    void operator()(QSIStream& s, QSUUID& v) const { s >> v; }
};
// Session identifiers: eight bytes, the most significant first.
struct WriteUInt64BigEndian {
    // Splits the value into two 32-bit halves, the high one first. For 0x0000000100000002 the
    // shift gives 1, and the cast of the whole value drops the upper bits and gives 2.
    void operator()(QSOStream& s, unsigned long long v) const {
        s.WriteUInt32(static_cast<uint32_t>(v >> 32)).WriteUInt32(static_cast<uint32_t>(v));
    }
};
struct ReadUInt64BigEndian {
    // Takes the bytes one by one instead of copying them over the integer, so the result does not
    // depend on the byte order of the machine. The caller's value is not touched until the local
    // buffer has been filled.
    void operator()(QSIStream& s, unsigned long long& v) const {
        s.CheckRemaining(8);
        unsigned char bytes[8];
        s.ReadBytes(bytes, 8);
        v = 0;
        // Each step moves the earlier bytes up by eight bits and puts the next one at the bottom:
        // 00 00 00 01 00 00 00 02 becomes 0x100000002.
        for (unsigned char byte : bytes)
            v = (v << 8) | byte;
    }
};
} // namespace QSStreamValueOps

// A full specialization replaces the general template, so its assertion is never applied to int.
// Another plain kind needs a pair of operations above and a specialization like this one, declared
// before the first use that would instantiate the general template for it.
template <>
struct QSStreamValue<int>
    : QSPlainStreamValue<int, QSStreamValueOps::WriteInt, QSStreamValueOps::ReadInt> {};
template <>
struct QSStreamValue<std::string>
    : QSPlainStreamValue<std::string, QSStreamValueOps::WriteString, QSStreamValueOps::ReadString> {
};
template <>
struct QSStreamValue<QSString> : QSPlainStreamValue<QSString, QSStreamValueOps::WriteQSString,
                                                    QSStreamValueOps::ReadQSString> {};
template <>
struct QSStreamValue<QSUUID>
    : QSPlainStreamValue<QSUUID, QSStreamValueOps::WriteUUID, QSStreamValueOps::ReadUUID> {};
// Matches unsigned long long exactly. Where uint64_t is another name for unsigned long, that is a
// different type and ends at the general template's assertion.
template <>
struct QSStreamValue<unsigned long long>
    : QSPlainStreamValue<unsigned long long, QSStreamValueOps::WriteUInt64BigEndian,
                         QSStreamValueOps::ReadUInt64BigEndian> {};

// Every stored element takes at least an int32: a length, a count or the value itself.
inline constexpr int kQSStreamValueMinimumSize = 4;
