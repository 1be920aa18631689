// What every fuzz target checks of a reader: that it reads the same through memory and through a
// plain byte interface (the way a file is read), and that what it read writes bytes that read back
// and write themselves again unchanged.
#pragma once

#include "core/base/QSException.h"
#include "core/streams/QSIStream.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/bytestreams/QSStreamIMP.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

class QSStreamObject;

// A finding of a fuzz target. It is no QSException, so that no reader's handler can take it for
// bad input, and it carries the target's name and the first bytes that differ.
class QSFuzzMismatch : public std::logic_error {
public:
    QSFuzzMismatch(const std::string& target, const std::string& what);
    QSFuzzMismatch(const std::string& target, const std::string& what, const std::string& expected,
                   const std::string& actual);
};

// Throws QSFuzzMismatch unless the condition holds.
void QSFuzzRequire(bool condition, const std::string& target, const std::string& what);

// The program's reading and writing of one format: answers what the writers make of what the
// reader read from the input, or throws QSException for input the reader rejects.
using QSFuzzPass = std::function<std::string(const std::string& input)>;

// Runs the pass over the input and, when the reader took it, over its own output, which must
// read and write the same bytes again. Rejected input ends the run quietly.
int QSFuzzCheckRoundTrip(const char* target, const uint8_t* data, size_t size,
                         const QSFuzzPass& pass);

// For readers of formats that the program never writes: runs the reader, and rejected input ends
// the run quietly.
int QSFuzzRun(const uint8_t* data, size_t size, const std::function<void(const std::string&)>& run);

// Read-only bytes behind the byte-stream interface, and not a memory object: a stream over them
// takes the checked path that a file takes.
class QSFuzzByteIMP final : public QSStreamIMP {
public:
    explicit QSFuzzByteIMP(const std::string& bytes) : mBytes(bytes) {}

    int Tell() const override { return mPosition; }
    void Seek(int position) override;
    int Size() const override { return static_cast<int>(mBytes.size()); }
    int Read(void* destination, int count) override;
    // A reader never writes to its input; one that does is a finding.
    void SetSize(int size) override;
    void Write(const void* source, int count) override;

private:
    const std::string& mBytes;
    int mPosition = 0;
};

// A memory object holding the bytes, positioned at 0.
void QSFuzzFill(QSMemObject& memory, const std::string& bytes);
// The bytes the object's Write produces inside its frame, as a data stream stores an object.
std::string QSFuzzWriteFramed(const QSStreamObject& object);
std::string QSFuzzBytesOf(const QSMemObject& memory);

// Runs `read` over a stream of the bytes made on a memory object and over one made on a
// QSFuzzByteIMP. The two must agree: the same result, or both reject the bytes, in which case the
// memory stream's QSException is thrown on.
template <typename Stream>
std::string QSFuzzReadBothWays(const char* target, const std::string& bytes,
                               const std::function<std::string(Stream&)>& read) {
    std::string fromMemory;
    std::exception_ptr memoryFailure;
    try {
        QSMemObject memory(0, 256);
        QSFuzzFill(memory, bytes);
        Stream stream(&memory);
        fromMemory = read(stream);
    } catch (const QSException&) {
        memoryFailure = std::current_exception();
    }
    std::string fromBytes;
    bool bytesFailed = false;
    try {
        QSFuzzByteIMP imp(bytes);
        Stream stream(&imp);
        fromBytes = read(stream);
    } catch (const QSException&) {
        bytesFailed = true;
    }
    QSFuzzRequire(bytesFailed == (memoryFailure != nullptr), target,
                  bytesFailed ? "only the byte interface rejects the input"
                              : "only the memory stream rejects the input");
    if (memoryFailure)
        std::rethrow_exception(memoryFailure);
    if (fromMemory != fromBytes)
        throw QSFuzzMismatch(target, "the two streams read differently", fromMemory, fromBytes);
    return fromMemory;
}

// The round trip of one stream object read from its frame: a fresh object from `make` reads the
// input both ways and is written framed.
template <typename Make>
int QSFuzzFramedObject(const char* target, const uint8_t* data, size_t size, Make make) {
    return QSFuzzCheckRoundTrip(target, data, size, [target, &make](const std::string& input) {
        return QSFuzzReadBothWays<QSIStream>(target, input, [&make](QSIStream& stream) {
            auto object = make();
            stream.ReadObject(*object);
            return QSFuzzWriteFramed(*object);
        });
    });
}
