// Streams a std::map that its owner keeps as one stream object: the count, then each
// entry's key and value under their keys.
#pragma once

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/streams/QSStreamValue.h"

#include <map>
#include <string>

// The identifiers of a map name its entries: text that is no identifier would stand for a fresh
// one each time the map is read, so it is "Corrupted file".
template <typename T> struct QSStreamMapValue : QSStreamValue<T> {};
struct QSReadMapIdentifier {
    void operator()(QSIStream& stream, QSUUID& id) const {
        std::string text;
        stream.ReadString(text);
        if (!QSUUIDTools::FromString(text, id))
            throw QSException("Corrupted file", 0);
    }
};
template <>
struct QSStreamMapValue<QSUUID>
    : QSPlainStreamValue<QSUUID, QSStreamValueOps::WriteUUID, QSReadMapIdentifier> {};

template <typename K, typename V> class QSStreamObjectMap : public QSStreamObject {
public:
    explicit QSStreamObjectMap(std::map<K, V>* values) : mValues(values) {}

    void Write(QSOStream& stream) const override {
        stream.WriteKeyedInt("Size", static_cast<int32_t>(mValues->size()));
        size_t n = 0;
        for (const auto& [key, value] : *mValues) {
            const std::string number = std::to_string(++n);
            QSStreamMapValue<K>::Write(stream, "KeyItem_" + number, key);
            QSStreamMapValue<V>::Write(stream, "ValueItem_" + number, value);
        }
    }

    // Replaces the map's contents; a key stored twice keeps its first value. Data that ends
    // before its last entry, or an identifier that does not parse, is "Corrupted file": an entry
    // made up of defaults would stand for one that was never written.
    void Read(QSIStream& stream) override {
        int32_t count = 0;
        stream.ReadKeyedInt("Size", count);
        stream.CheckCount(count, 2 * kQSStreamValueMinimumSize);
        mValues->clear();
        for (int32_t n = 1; n <= count; ++n) {
            const std::string number = std::to_string(n);
            K key{};
            V value{};
            RequireMore(stream);
            QSStreamMapValue<K>::Read(stream, "KeyItem_" + number, key);
            RequireMore(stream);
            QSStreamMapValue<V>::Read(stream, "ValueItem_" + number, value);
            mValues->emplace(std::move(key), std::move(value));
        }
    }

private:
    static void RequireMore(const QSIStream& stream) {
        if (!stream.CanRead())
            throw QSException("Corrupted file", 0);
    }

    std::map<K, V>* mValues; // the owner's
};
