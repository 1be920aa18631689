// The reading side of the packed value stream. Every read checks what it takes against the
// bytes that remain: a value where none is, more digits than the value's width, or a byte
// string longer than what is left raises 769, so a block can never be read past its end.
#pragma once

#include "engine/geometry/PgEngineGeometry.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineHandlers.h"

#include <cstdint>

// The next value: a number, or the previous one again.
int64_t PgEngineUnpackValue(pg_value_stream* stream);
// Top, left, bottom, right.
void PgEngineUnpackRect(pg_value_stream* stream, rectangle* rect);
// Vertical, then horizontal.
void PgEngineUnpackPoint(pg_value_stream* stream, co_ordinate* point);
// Four 16-bit words: red, green, blue, alpha.
void PgEngineUnpackColor(pg_value_stream* stream, uint16_t* words);
// True when a value item (not a byte string or the end) comes next.
bool PgEngineNextIsValue(const pg_value_stream* stream);
// True when a byte string comes next.
bool PgEngineNextIsBytes(const pg_value_stream* stream);
// The next byte string: its bytes stay in the stream, which moves past them.
const uint8_t* PgEngineUnpackByteString(pg_value_stream* stream, int64_t* length);
// The next byte string into a buffer: at most capacity bytes are kept, the rest skipped;
// answers the string's length. With strip_mark, an order mark that opens it is dropped.
int64_t PgEngineUnpackBytes(pg_value_stream* stream, void* buffer, int64_t capacity,
                            bool strip_mark);
// A new reference of bytes holding the next byte string; null for an empty one.
[[nodiscard]] mem_reference PgEngineUnpackBytesRef(pg_value_stream* stream, int64_t id);
// Whether at least count records of values_each values could still be read: a run of
// repeats gives up to 127 values for two bytes. Raises 769 when they cannot, or when the
// count is negative or beyond the limit.
void PgEngineCheckCount(pg_value_stream* stream, int64_t count, int64_t values_each, int64_t limit);
// Raises 769 for the stream's block.
[[noreturn]] void PgEngineRefuseStream(const pg_value_stream* stream);
