// A stream object stored as keyed members with their own lengths, so that a reader
// skips members it does not know and leaves fields that a writer did not store at
// their defaults. Each kind lists its members' readers and writers and sets its type.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <functional>
#include <vector>

class QSStructuredStream : public QSStreamObject {
public:
    struct ReadFunctor {
        int32_t key;
        std::function<void(QSIStream&)> read;
    };
    struct WriteFunctor {
        int32_t key;
        std::function<void(QSOStream&)> write;
    };

    using QSStreamObject::QSStreamObject;

    // Reads nothing, and leaves the stream where it was, when the stored type code is
    // not this object's. Each member's reader sees only its member's bytes.
    void Read(QSIStream& stream) override;
    // Type code, total length, then for each member its key, length and bytes.
    void Write(QSOStream& stream) const override;

    virtual std::vector<ReadFunctor> GetReadFunctors() { return {}; }
    virtual std::vector<WriteFunctor> GetWriteFunctors() const { return {}; }
};
