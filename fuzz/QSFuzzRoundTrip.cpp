/*
 * Runs a reader and writer pass over fuzz input and turns broken promises into QSFuzzMismatch. A
 * round trip makes two passes: the first may reject the input, the second reads what the first
 * wrote and may not. Inside a pass, QSFuzzReadEveryWay can collect one reading per kind of stream
 * and have QSFuzzAgree compare them, whose rethrown rejection then ends the round trip quietly.
 */
#include "QSFuzzRoundTrip.h"

#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObject.h"

#include <algorithm>
#include <cstdio>

namespace {

// Enough bytes around the first difference to place it in a hex dump of the input.
constexpr size_t kShownBytes = 16;

std::string Hex(const std::string& bytes, size_t from) {
    std::string hex;
    char digits[4];
    for (size_t i = from; i < bytes.size() && i < from + kShownBytes; ++i) {
        // Two digits, a space and the terminator fill the four chars; without the unsigned cast a
        // negative char such as 0xFF would be sign-extended to eight digits.
        std::snprintf(digits, sizeof digits, "%02X ", static_cast<unsigned char>(bytes[i]));
        hex += digits;
    }
    return hex.empty() ? "(end)" : hex;
}

std::string Difference(const std::string& expected, const std::string& actual) {
    // The four-iterator form stops at the shorter end: "abc" against "abcd" differs at byte 3,
    // where the first side shows "(end)".
    const auto [expectedAt, actualAt] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<size_t>(expectedAt - expected.begin());
    return "first difference at byte " + std::to_string(offset) + " of " +
           std::to_string(expected.size()) + " and " + std::to_string(actual.size()) + ": " +
           Hex(expected, offset) + "against " + Hex(actual, offset);
}

} // namespace

QSFuzzMismatch::QSFuzzMismatch(const std::string& target, const std::string& what)
    : std::logic_error(target + ": " + what) {}

QSFuzzMismatch::QSFuzzMismatch(const std::string& target, const std::string& what,
                               const std::string& expected, const std::string& actual)
    : std::logic_error(target + ": " + what + "; " + Difference(expected, actual)) {}

void QSFuzzRequire(bool condition, const std::string& target, const std::string& what) {
    if (!condition)
        throw QSFuzzMismatch(target, what);
}

void QSFuzzAssertionFailed(const std::string& target, const QSAssert& failure) {
    throw QSFuzzMismatch(target, std::string("an assertion failed at ") + failure.GetFile() + ":" +
                                     std::to_string(failure.GetLine()));
}

int QSFuzzCheckRoundTrip(const char* target, const uint8_t* data, size_t size,
                         const QSFuzzPass& pass, const QSFuzzComparable& comparable) {
    std::string written;
    try {
        written = pass(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const QSAssert& failure) {
        QSFuzzAssertionFailed(target, failure);
    } catch (const QSException&) {
        return 0;
    }
    std::string again;
    try {
        // These bytes came from the program's own writer, so a rejection here is a finding, while
        // the same exception in the first pass is not.
        again = pass(written);
    } catch (const QSAssert& failure) {
        QSFuzzAssertionFailed(target, failure);
    } catch (const QSException& error) {
        throw QSFuzzMismatch(target, std::string("what was read writes bytes that do not read: ") +
                                         error.what());
    }
    // Converted only after the second pass, which has to read the bytes as they were really
    // written.
    if (comparable) {
        written = comparable(written);
        again = comparable(again);
    }
    // Outputs are compared with each other and not with the input: input A may be written as B, as
    // long as B is written as B.
    if (again != written)
        throw QSFuzzMismatch(target, "what was read back writes other bytes", written, again);
    return 0;
}

std::string QSFuzzAgree(const char* target, const std::vector<QSFuzzReading>& readings,
                        const std::exception_ptr& firstFailure) {
    // There must be at least one reading; QSFuzzReadEveryWay supplies two or three.
    const QSFuzzReading& first = readings.front();
    for (const QSFuzzReading& other : readings) {
        if (other.mResult.has_value() != first.mResult.has_value()) {
            // Just one of the two has a result here, so the one without it is the way that
            // rejects.
            const QSFuzzReading& rejecting = other.mResult ? first : other;
            throw QSFuzzMismatch(target,
                                 std::string("only ") + rejecting.mWay + " rejects the input");
        }
        if (other.mResult && *other.mResult != *first.mResult)
            throw QSFuzzMismatch(
                target, std::string(first.mWay) + " and " + other.mWay + " read differently",
                *first.mResult, *other.mResult);
    }
    // Set when the first way rejected the bytes; past the loop that means all ways did. Otherwise
    // the first result exists and can be dereferenced.
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return *first.mResult;
}

int QSFuzzRun(const char* target, const uint8_t* data, size_t size,
              const std::function<void(const std::string&)>& run) {
    try {
        run(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const QSAssert& failure) {
        QSFuzzAssertionFailed(target, failure);
    } catch (const QSException&) {
    }
    return 0;
}

void QSFuzzFill(QSMemObject& memory, const std::string& bytes) {
    memory.SetLength(0);
    memory.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position behind the bytes, so it goes back to 0 for the stream that reads
    // them next.
    memory.SetPosition(0);
}

std::string QSFuzzWriteFramed(const QSStreamObject& object) {
    QSMemObject memory(0, 256);
    QSOStream(&memory).WriteObject(object);
    return QSFuzzBytesOf(memory);
}

std::string QSFuzzBytesOf(const QSMemObject& memory) {
    // Takes the length from the object, so zero bytes inside the data are kept.
    return std::string(memory.GetData(), static_cast<size_t>(memory.GetLength()));
}
