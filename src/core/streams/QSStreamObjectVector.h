// Streams a std::vector that its owner keeps as one stream object: the count, then
// each element under its key.
#pragma once

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"
#include "core/streams/QSStreamValue.h"

#include <string>
#include <utility>
#include <vector>

template <typename T> class QSStreamObjectVector : public QSStreamObject {
public:
    explicit QSStreamObjectVector(std::vector<T>* values) : mValues(values) {}

    void Write(QSOStream& stream) const override {
        stream.WriteKeyedInt("VectorSize", static_cast<int32_t>(mValues->size()));
        for (size_t n = 1; n <= mValues->size(); ++n)
            QSStreamValue<T>::Write(stream, "Object_" + std::to_string(n), (*mValues)[n - 1]);
    }

    // Replaces the vector's contents. An element stored as absent is the default element.
    void Read(QSIStream& stream) override {
        int32_t count = 0;
        stream.ReadKeyedInt("VectorSize", count);
        stream.CheckCount(count, kQSStreamValueMinimumSize);
        while (!mValues->empty())
            mValues->pop_back();
        mValues->reserve(static_cast<size_t>(count));
        for (int32_t n = 1; n <= count; ++n) {
            T element{};
            QSStreamValue<T>::Read(stream, "Object_" + std::to_string(n), element);
            mValues->push_back(std::move(element));
        }
    }

private:
    std::vector<T>* mValues; // the owner's
};
