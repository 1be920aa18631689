// What every fuzz target checks of a reader: that it reads the same through memory, through a
// plain byte interface and through a file, and that what it read writes bytes that read back and
// write themselves again unchanged.
#pragma once

#include "QSFuzzByteIMP.h"
#include "QSFuzzTemporaryFile.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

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
// An assertion that fails while a reader reads is the reader's fault, whatever the input: throws
// it on as a finding.
[[noreturn]] void QSFuzzAssertionFailed(const std::string& target, const QSAssert& failure);

// The program's reading and writing of one format: answers what the writers make of what the
// reader read from the input, or throws QSException for input the reader rejects.
using QSFuzzPass = std::function<std::string(const std::string& input)>;

// What of two outputs must agree: a format that writes fresh identifiers at every save compares
// its outputs with them made stable.
using QSFuzzComparable = std::function<std::string(const std::string& output)>;

// Runs the pass over the input and, when the reader took it, over its own output, which must
// read and write the same bytes again (the same comparable form, when one is given). Rejected
// input ends the run quietly.
int QSFuzzCheckRoundTrip(const char* target, const uint8_t* data, size_t size,
                         const QSFuzzPass& pass, const QSFuzzComparable& comparable = {});

// For readers of formats that the program never writes: runs the reader, and rejected input ends
// the run quietly.
int QSFuzzRun(const char* target, const uint8_t* data, size_t size,
              const std::function<void(const std::string&)>& run);

// A memory object holding the bytes, positioned at 0.
void QSFuzzFill(QSMemObject& memory, const std::string& bytes);
// The bytes the object's Write produces inside its frame, as a data stream stores an object.
std::string QSFuzzWriteFramed(const QSStreamObject& object);
std::string QSFuzzBytesOf(const QSMemObject& memory);

// What one way of reading made of the bytes; none when the reader rejected them.
struct QSFuzzReading {
    const char* mWay;
    std::optional<std::string> mResult;
};

// Throws QSFuzzMismatch unless every way read the same as the first, or rejected the bytes as
// the first did; then throws the first way's rejection on, or answers its result.
std::string QSFuzzAgree(const char* target, const std::vector<QSFuzzReading>& readings,
                        const std::exception_ptr& firstFailure);

// Runs `read` over a stream of the bytes made on a memory object, over one made on a
// QSFuzzByteIMP and, given a file, over one made on a file stream of the bytes written there.
// The ways must agree: the same result, or all reject the bytes, in which case the memory
// stream's QSException is thrown on.
template <typename Stream>
std::string QSFuzzReadEveryWay(const char* target, const std::string& bytes,
                               const std::function<std::string(Stream&)>& read,
                               const QSFuzzTemporaryFile* file = nullptr) {
    std::vector<QSFuzzReading> readings;
    std::exception_ptr memoryFailure;
    const auto attempt = [target, &readings, &memoryFailure](const char* way, const auto& readWay) {
        try {
            readings.push_back({way, readWay()});
        } catch (const QSAssert& failure) {
            QSFuzzAssertionFailed(target, failure);
        } catch (const QSException&) {
            readings.push_back({way, std::nullopt});
            if (readings.size() == 1)
                memoryFailure = std::current_exception();
        }
    };
    attempt("the memory stream", [&] {
        QSMemObject memory(0, 256);
        QSFuzzFill(memory, bytes);
        Stream stream(&memory);
        return read(stream);
    });
    attempt("the byte interface", [&] {
        QSFuzzByteIMP imp(bytes);
        Stream stream(&imp);
        return read(stream);
    });
    if (file != nullptr) {
        attempt("the file stream", [&] {
            QSFileStream fileStream(file->Write(bytes), QSFileStream::kReadMode);
            Stream stream(&fileStream);
            return read(stream);
        });
    }
    return QSFuzzAgree(target, readings, memoryFailure);
}

// The round trip of one stream object read from its frame: a fresh object from `make` reads the
// input every way and is written framed.
template <typename Make>
int QSFuzzFramedObject(const char* target, const uint8_t* data, size_t size, Make make) {
    return QSFuzzCheckRoundTrip(target, data, size, [target, &make](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(target, input, [&make](QSIStream& stream) {
            auto object = make();
            stream.ReadObject(*object);
            return QSFuzzWriteFramed(*object);
        });
    });
}
