// Packed engine data: an engine record stored as keyed blocks, each a 20-digit hexadecimal
// header (key, length, count) and a stream of packed values. This is the form in which the
// engine texts are saved and copied. The reader trusts nothing it reads: every length and
// count is checked against the bytes that remain, a failed read leaves the record usable, and
// what cannot be read is refused with 769.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

constexpr int64_t kPgBlockHeaderBytes = 20;
// The error a failed save returns for a key whose handler does not save.
constexpr int64_t kPgNotSavable = 1028;
// The value that ends a read quietly, as a success.
constexpr int64_t kPgQuietStop = 1023;

// The standard packer and unpacker of every key. The packer fills the data with the key's
// stream (empty when the key writes nothing); for the text key, position is the block's index
// and count becomes its first offset. The unpacker answers 0 only for a wrong signature.
int64_t PgEnginePackData(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                         int64_t position, int64_t* extra);
int64_t PgEngineUnpackKey(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                          int64_t position, int64_t* extra);

// After a read the handler of key 24, when one is installed, is called with no data, the phase
// as its count, the index as its position and the font, style or format as its extra word:
// start, then each font, each style, each format, then the end.
constexpr int64_t kPgFixupStart = 0;
constexpr int64_t kPgFixupStyle = 1;
constexpr int64_t kPgFixupFont = 2;
constexpr int64_t kPgFixupPar = 3;
constexpr int64_t kPgFixupEnd = 4;

// Passes a condition of the reader (direction 0) or the writer (any other direction) through
// the key-22 handler of the handler table (the globals' table when null), which answers
// whether it is raised (non-zero) or passed over (0); the item is handed to the handler as its
// data. Without a key-22 entry the condition stands. The answer is also left in the memory
// globals' last-error word.
int64_t PgEngineFilterPackError(rozav_rec* rec, mem_reference handlers, int64_t value,
                                int64_t direction, mem_reference item = nullptr);

// Reads blocks from the source at position through the procedure (the memory procedure when
// null) into the record, up to the end block or the end of the source; position ends after
// the last block read. With a key list only those keys are applied. 0 or an error value.
int64_t PgEngineReadPackedData(mem_reference record, int64_t* position, const int16_t* keys,
                               int64_t key_count, pg_data_proc read_proc, mem_reference source);
// Where the text after packed data starts when a read of it failed at position: past the end
// block that follows, found by stepping over the blocks whose headers still read and, past a
// header that does not, by looking for the end block. The source's end when there is none.
int64_t PgEngineSkipToPackedEnd(int64_t position, pg_data_proc read_proc, mem_reference source);
// 0 when the source at position opens with the signature block, else 769.
int64_t PgEngineIsPackedData(mem_reference source, pg_data_proc read_proc, int64_t position);

// Writes one block: its header, then its data; nothing for no data. 0 or the procedure's error.
int64_t PgEngineWriteKeyBlock(int64_t key, mem_reference data, int64_t count,
                              pg_data_proc write_proc, int64_t* position,
                              mem_reference destination);
// Writes the signature block and every key of the handler table through the procedure (the
// memory procedure when null); key 0 gets the count given. 0 or the first error.
int64_t PgEngineSaveData(mem_reference record, pg_data_proc write_proc, int64_t* position,
                         mem_reference destination, int64_t settings_count);
// Writes the blocks of one key; the end key writes the end block. 0 or the first error.
int64_t PgEngineSaveSingleKey(mem_reference record, int64_t key, pg_data_proc write_proc,
                              int64_t* position, mem_reference destination);
