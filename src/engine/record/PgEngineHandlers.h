// The packed-data handler registry: the table of handlers by key in the engine globals, kept
// sorted by key, through which embedded objects, the engine text's scrap and the importers
// install, query and remove their own unpackers and packers; and the value stream that the
// value coders of the packed format read and write through.
#pragma once

#include "engine/record/PgEngineGlobals.h"

#include <cstdint>

// Builds the table when there is none; finds the key's entry, inserting a standard one at its
// sorted place, and stores every argument that is not null. A handler of one's own clears the
// entry's flag that it is the standard one. Negative keys never have entries.
void PgEngineSetHandler(engine_globals* globals, int64_t key, pg_unpack_proc read_handler,
                        pg_pack_proc write_handler, pg_data_proc read_proc,
                        pg_data_proc write_proc);
// The entry of the key in a table or handler set (either may be null), its reference left
// locked for the caller; null on a miss. The index is the entry's, or where the key would go.
data_handler* PgEngineFindHandler(mem_reference table, int64_t key, int64_t* index);
// Copies the installed entry of the record's key over it: 0, or kPgNoHandler.
int64_t PgEngineGetHandler(engine_globals* globals, data_handler* handler);
// 0, or kPgNoHandler when there is no such entry; the table goes when its last entry does.
int64_t PgEngineRemoveHandler(engine_globals* globals, int64_t key);
// A copy of the whole table, or (with a list) the entries of the listed keys that exist, in
// list order; the caller disposes it.
[[nodiscard]] mem_reference PgEngineMakeHandlerSet(engine_globals* globals, const int16_t* keys,
                                                   int64_t count);

// Handlers that take a block without applying it, and write nothing.
int64_t PgEngineNullReadHandler(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                                int64_t position, int64_t* extra);
int64_t PgEngineNullWriteHandler(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                                 int64_t position, int64_t* extra);

// Where a value coder stands in a stream of packed values.
struct pg_value_stream {
    mem_reference bytes;
    const uint8_t* current;
    int64_t remaining;
    // Bytes consumed so far, counted from the start of the reference.
    int64_t position;
    int64_t start;
    int64_t last_kind;
    int64_t last_value;
    int64_t repeat_count;
};

// A stream over the bytes from the starting position on. The reference stays locked while
// the stream is read, so the caller locks it first.
void PgEngineInitValueStream(pg_value_stream* stream, mem_reference bytes, int64_t position);
