// Streams a std::list that its owner keeps as one stream object: the count, then each
// element under its key.
#pragma once

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/streams/QSStreamValue.h"

#include <list>
#include <string>
#include <utility>

template <typename T> class QSStreamObjectList : public QSStreamObject {
public:
    explicit QSStreamObjectList(std::list<T>* values) : mValues(values) {}

    void Write(QSOStream& stream) const override {
        stream.WriteKeyedInt("Size", static_cast<int32_t>(mValues->size()));
        size_t n = 0;
        for (const T& value : *mValues)
            QSStreamValue<T>::Write(stream, "ListItem_" + std::to_string(++n), value);
    }

    // Replaces the list's contents. Elements are moved in, since a kind's copy may leave out
    // fields that its stream form keeps.
    void Read(QSIStream& stream) override {
        int32_t count = 0;
        stream.ReadKeyedInt("Size", count);
        stream.CheckCount(count, kQSStreamValueMinimumSize);
        mValues->clear();
        for (int32_t n = 1; n <= count; ++n) {
            T element{};
            QSStreamValue<T>::Read(stream, "ListItem_" + std::to_string(n), element);
            mValues->push_back(std::move(element));
        }
    }

private:
    std::list<T>* mValues; // the owner's
};
