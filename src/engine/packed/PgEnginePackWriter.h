// The writing side of the packed value stream: numbers as short runs of hexadecimal digits
// behind a kind byte, byte strings behind their length, a repeat byte for a value equal to the
// one before it, and runs of repeat bytes folded into a repeat byte with its count.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>
#include <vector>

// Item kinds of the value stream.
constexpr uint8_t kPgPackByteString = 0x00;
constexpr uint8_t kPgPackShort = 0x01;
constexpr uint8_t kPgPackLong = 0x02;
constexpr uint8_t kPgPackEnd = 0x03;
// Or-ed into a kind: the previous value again; with kPgPackRun, a count byte follows.
constexpr uint8_t kPgPackRepeat = 0x80;
constexpr uint8_t kPgPackRun = 0x40;
constexpr int64_t kPgPackMaxRun = 127;

// The order mark that opens marked byte strings: the 16-bit value 0xFFFE in the host's order.
constexpr uint16_t kPgPackMark = 0xFFFE;

// Where a packing stands: the bytes so far, the last value item written, and the repeat
// bytes not yet written, so that a run of them can become one repeat byte with a count.
struct pg_pack_state {
    std::vector<uint8_t> bytes;
    uint8_t last_kind = 0;
    int64_t last_value = 0;
    uint8_t pending_repeat = 0;
    int64_t pending_count = 0;
};

// A value item of kind 1 (16 bits, the value taken as a signed 16-bit number) or 2 (64 bits,
// every digit of its magnitude written).
void PgEnginePackValue(pg_pack_state* state, int64_t kind, int64_t value);
inline void PgEnginePackShort(pg_pack_state* state, int64_t value) {
    PgEnginePackValue(state, kPgPackShort, value);
}
inline void PgEnginePackLong(pg_pack_state* state, int64_t value) {
    PgEnginePackValue(state, kPgPackLong, value);
}
// A byte string opened by the order mark (length n + 2), and one without it; nothing for n 0.
void PgEnginePackBytes(pg_pack_state* state, const void* data, int64_t length);
void PgEnginePackRawBytes(pg_pack_state* state, const void* data, int64_t length);
// A byte string of no bytes, for places that a reader finds by position.
void PgEnginePackEmptyBytes(pg_pack_state* state);
void PgEnginePackPoint(pg_pack_state* state, const co_ordinate& point);
void PgEnginePackRect(pg_pack_state* state, const rectangle& rect);
// Four 16-bit words (a colour) as four 16-bit values.
void PgEnginePackFourShorts(pg_pack_state* state, const uint16_t* words);
// Every run of a run list (offset, index); answers the count.
int64_t PgEnginePackRunList(pg_pack_state* state, mem_reference runs);
// Every rectangle of a rectangle list; answers the count.
int64_t PgEnginePackRectList(pg_pack_state* state, mem_reference rects);
// Ends the stream and stores it in the output reference of bytes, resized to fit.
void PgEngineFinishPack(pg_pack_state* state, mem_reference output);
