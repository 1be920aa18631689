// The fields of a stream object in stream order, written once for both directions: a class lists
// them in one template over a coder, which either writes each field or reads into it, so that the
// writer and the reader cannot drift apart. The list takes the object as `Self&`, which is const
// for the writer:
//
//     template <typename Coder, typename Self> void T::CodeFields(const Coder& c, Self& self) {
//         c.KeyedInt("Size", self.mSize);
//         c.Object(self.mFont);
//     }
//
// Reading keeps the stream's own checks: a value cut off by the end of the data or of the
// object's frame raises "Corrupted file", and a value with nothing left to read leaves its field
// as it was. Checks of their own (counts, versions, ranges) stay in the class's Read.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/streams/QSStreamValue.h"

#include <cstdint>
#include <string>

class QSColor;

class QSStreamFieldReader {
public:
    explicit QSStreamFieldReader(QSIStream& stream) : mStream(stream) {}

    QSIStream& Stream() const { return mStream; }

    void Bool(bool& value) const { mStream.ReadBool(value); }
    void Int32(int32_t& value) const { mStream.ReadInt32(value); }
    void String(std::string& value) const { mStream.ReadString(value); }
    void Rect(QSGenericRect<int>& value) const { mStream.ReadRect(value); }
    // The day components; one that cannot be read becomes 0. Both coders' colours are defined
    // beside the colour's own stream code.
    void Color(QSColor& value) const;
    void Object(QSStreamObject& value) const { mStream.ReadObject(value); }

    void KeyedBool(const std::string& key, bool& value) const { mStream.ReadKeyedBool(key, value); }
    void KeyedInt(const std::string& key, int32_t& value) const {
        mStream.ReadKeyedInt(key, value);
    }
    void KeyedString(const std::string& key, std::string& value) const {
        QSStreamValue<std::string>::Read(mStream, key, value);
    }
    void KeyedObject(const std::string& key, QSStreamObject& value) const {
        mStream.ReadKeyedObject(key, value);
    }

private:
    QSIStream& mStream;
};

class QSStreamFieldWriter {
public:
    explicit QSStreamFieldWriter(QSOStream& stream) : mStream(stream) {}

    QSOStream& Stream() const { return mStream; }

    void Bool(bool value) const { mStream.WriteBool(value); }
    void Int32(int32_t value) const { mStream.WriteInt32(value); }
    void String(const std::string& value) const { mStream.WriteString(value); }
    void Rect(const QSGenericRect<int>& value) const { mStream.WriteRect(value); }
    void Color(const QSColor& value) const;
    void Object(const QSStreamObject& value) const { mStream.WriteObject(value); }

    void KeyedBool(const std::string& key, bool value) const { mStream.WriteKeyedBool(key, value); }
    void KeyedInt(const std::string& key, int32_t value) const {
        mStream.WriteKeyedInt(key, value);
    }
    void KeyedString(const std::string& key, const std::string& value) const {
        QSStreamValue<std::string>::Write(mStream, key, value);
    }
    void KeyedObject(const std::string& key, const QSStreamObject& value) const {
        mStream.WriteKeyedObject(key, value);
    }

private:
    QSOStream& mStream;
};
