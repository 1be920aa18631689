/*
 * Decodes a stream of packed items into numbers, rectangles, points, colours and byte strings. An
 * item opens with a kind byte, which for values can carry repeat and run flags, and hex digits
 * follow where a number is spelled out. The compound readers rest on PgEngineUnpackValue and
 * PgEngineUnpackByteString. The stream keeps the read place, the last value and the repeats still
 * owed between calls, so items must be read in the order they lie.
 */
#include "engine/packed/PgEngineValueReader.h"

#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineHex.h"
#include "engine/packed/PgEnginePackWriter.h"

#include <cstring>

namespace {

constexpr int kShortDigits = 4;
constexpr int kLongDigits = 16;
// Byte-string lengths are 32-bit values.
constexpr int kLengthDigits = 8;

// Moves the three fields together so that they keep describing one place. It checks nothing
// itself: callers test remaining first.
void Advance(pg_value_stream* stream, int64_t count) {
    stream->current += count;
    stream->remaining -= count;
    stream->position += count;
}

// The digits at the stream's current byte, at least one and at most max_digits.
uint64_t ReadDigits(pg_value_stream* stream, int max_digits) {
    uint64_t magnitude = 0;
    int count = 0;
    while (stream->remaining > 0) {
        const int digit = PgEngineHexDigitValue(*stream->current);
        if (digit < 0)
            break;
        // A digit too many is refused, not left for the next item: with max_digits 4, a fifth hex
        // digit raises. The digits 1 and 2 give 0x12, which is 18.
        if (++count > max_digits)
            PgEngineRefuseStream(stream);
        magnitude = magnitude << 4 | uint64_t(digit);
        Advance(stream, 1);
    }
    if (count == 0)
        PgEngineRefuseStream(stream);
    return magnitude;
}

} // namespace

void PgEngineRefuseStream(const pg_value_stream* stream) {
    PgEngineRaise(PgEngineGetMemoryGlobals(stream->bytes), kPgBadSignature, stream->bytes);
}

bool PgEngineNextIsValue(const pg_value_stream* stream) {
    // Repeats still owed come first, since current already points past the run.
    if (stream->repeat_count > 0)
        return true;
    if (stream->remaining <= 0)
        return false;
    const uint8_t kind = *stream->current & uint8_t(~(kPgPackRepeat | kPgPackRun));
    return kind == kPgPackShort || kind == kPgPackLong;
}

bool PgEngineNextIsBytes(const pg_value_stream* stream) {
    return stream->repeat_count == 0 && stream->remaining > 0 &&
           *stream->current == kPgPackByteString;
}

int64_t PgEngineUnpackValue(pg_value_stream* stream) {
    if (stream->repeat_count > 0) {
        --stream->repeat_count;
        return stream->last_value;
    }
    if (stream->remaining <= 0)
        PgEngineRefuseStream(stream);
    const uint8_t first = *stream->current;
    const uint8_t kind = first & uint8_t(~(kPgPackRepeat | kPgPackRun));
    if (kind != kPgPackShort && kind != kPgPackLong)
        PgEngineRefuseStream(stream);
    if (first & kPgPackRepeat) {
        // A zero last_kind means there is no earlier value to repeat; here only a spelled-out
        // value sets it.
        if (stream->last_kind == 0)
            PgEngineRefuseStream(stream);
        if (first & kPgPackRun) {
            if (stream->remaining < 2 || stream->current[1] == 0)
                PgEngineRefuseStream(stream);
            // The count includes the value returned now, so a count byte of 5 leaves 4 owed.
            stream->repeat_count = stream->current[1] - 1;
            Advance(stream, 2);
        } else {
            Advance(stream, 1);
        }
        return stream->last_value;
    }
    if (first & kPgPackRun)
        PgEngineRefuseStream(stream);
    Advance(stream, 1);
    const bool negative = stream->remaining > 0 && *stream->current == '-';
    if (negative)
        Advance(stream, 1);
    uint64_t magnitude = ReadDigits(stream, kind == kPgPackShort ? kShortDigits : kLongDigits);
    // Two's complement negation on the unsigned value cannot overflow: magnitude 1 becomes all one
    // bits, read as -1.
    if (negative)
        magnitude = ~magnitude + 1;
    stream->last_kind = kind;
    stream->last_value = int64_t(magnitude);
    return stream->last_value;
}

void PgEngineUnpackRect(pg_value_stream* stream, rectangle* rect) {
    rect->top = PgEngineUnpackValue(stream);
    rect->left = PgEngineUnpackValue(stream);
    rect->bottom = PgEngineUnpackValue(stream);
    rect->right = PgEngineUnpackValue(stream);
}

void PgEngineUnpackPoint(pg_value_stream* stream, co_ordinate* point) {
    point->v = PgEngineUnpackValue(stream);
    point->h = PgEngineUnpackValue(stream);
}

void PgEngineUnpackColor(pg_value_stream* stream, uint16_t* words) {
    for (int i = 0; i < 4; ++i)
        words[i] = uint16_t(PgEngineUnpackValue(stream));
}

const uint8_t* PgEngineUnpackByteString(pg_value_stream* stream, int64_t* length) {
    if (!PgEngineNextIsBytes(stream))
        PgEngineRefuseStream(stream);
    Advance(stream, 1);
    // Eight hex digits reach at most 4294967295, so count is never negative and one comparison
    // with remaining is enough.
    const int64_t count = int64_t(ReadDigits(stream, kLengthDigits));
    if (stream->remaining < 1 || *stream->current != ',')
        PgEngineRefuseStream(stream);
    Advance(stream, 1);
    if (count > stream->remaining)
        PgEngineRefuseStream(stream);
    const uint8_t* bytes = stream->current;
    Advance(stream, count);
    *length = count;
    return bytes;
}

int64_t PgEngineUnpackBytes(pg_value_stream* stream, void* buffer, int64_t capacity,
                            bool strip_mark) {
    int64_t length = 0;
    const uint8_t* bytes = PgEngineUnpackByteString(stream, &length);
    if (strip_mark && length >= 2 &&
        ((bytes[0] == 0xFE && bytes[1] == 0xFF) || (bytes[0] == 0xFF && bytes[1] == 0xFE))) {
        bytes += 2;
        length -= 2;
    }
    // The answer can exceed what was copied: 10 bytes into a capacity of 4 copies 4 and returns
    // 10, or 8 when a mark was dropped.
    std::memcpy(buffer, bytes, size_t(length < capacity ? length : capacity));
    return length;
}

mem_reference PgEngineUnpackBytesRef(pg_value_stream* stream, int64_t id) {
    int64_t length = 0;
    const uint8_t* bytes = PgEngineUnpackByteString(stream, &length);
    if (length == 0)
        return nullptr;
    mem_reference ref =
        PgEngineAllocMemoryWithId(PgEngineGetMemoryGlobals(stream->bytes), 1, length, 0, id);
    PgEngineLocked<uint8_t> to(ref);
    std::memcpy(to.Get(), bytes, size_t(length));
    return ref;
}

void PgEngineCheckCount(pg_value_stream* stream, int64_t count, int64_t values_each,
                        int64_t limit) {
    if (count < 0 || count > limit)
        PgEngineRefuseStream(stream);
    const int64_t feedable =
        stream->repeat_count + stream->remaining / 2 * kPgPackMaxRun + stream->remaining % 2;
    // Dividing avoids the overflow that count * values_each could cause. With 5 bytes left and no
    // repeats owed, two pairs at 127 and one odd byte feed 255 values, so 63 records of 4 pass and
    // 64 do not.
    if (values_each > 0 && count > feedable / values_each)
        PgEngineRefuseStream(stream);
}
