// One argument of a command token, written in the wire form of its type.
#pragma once

#include "core/prefs/QSColor.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"

#include <string>
#include <type_traits>
#include <vector>

class QSTokenParamBase {
public:
    virtual ~QSTokenParamBase() = default;
    virtual void Write(QSOStream& stream) const = 0;
    // The address of the stored argument.
    virtual const void* GetValue() const = 0;
};

// Writes one argument value as the command wire carries it.
template <typename V> void QSWriteTokenValue(QSOStream& stream, const V& value) {
    if constexpr (std::is_same_v<V, bool>)
        stream.WriteBool(value);
    else if constexpr (std::is_same_v<V, int>)
        stream.WriteInt32(value);
    else if constexpr (std::is_same_v<V, short>)
        stream.WriteInt16(value);
    else if constexpr (std::is_same_v<V, unsigned char> || std::is_same_v<V, signed char>)
        stream.WriteBytes(&value, 1);
    else if constexpr (std::is_same_v<V, double>)
        stream.WriteDouble(value);
    else if constexpr (std::is_same_v<V, std::string>)
        stream.WriteString(value);
    else if constexpr (std::is_same_v<V, QSString>)
        stream.WriteQSString(value);
    else if constexpr (std::is_same_v<V, std::u16string>)
        stream.WriteU16String(value);
    else if constexpr (std::is_same_v<V, QSGenericRange<int>>)
        stream.WriteRange(value);
    else if constexpr (std::is_same_v<V, QSGenericRect<int>>)
        stream.WriteRect(value);
    else if constexpr (std::is_same_v<V, QSGenericPoint<int>>)
        stream.WritePoint(value);
    else if constexpr (std::is_same_v<V, std::vector<QSUUID>>)
        stream.WriteUUIDList(value);
    else if constexpr (std::is_same_v<V, QSColor>)
        stream.WriteInt32(value.GetRed()).WriteInt32(value.GetGreen()).WriteInt32(value.GetBlue());
    else if constexpr (std::is_base_of_v<QSStreamObject, V>)
        stream.WriteObject(value); // framed by its length
    else
        stream << value; // identifiers, memory blocks, colours: their own stream form
}

// Stores a copy of a value argument, or the reference of a reference argument (which refers to
// the command's own argument and outlives the token).
template <typename A> class QSTokenParam : public QSTokenParamBase {
public:
    template <typename U> explicit QSTokenParam(U&& value) : mValue(std::forward<U>(value)) {}

    void Write(QSOStream& stream) const override {
        QSWriteTokenValue<std::remove_cvref_t<A>>(stream, mValue);
    }
    const void* GetValue() const override { return &mValue; }

private:
    A mValue;
};
