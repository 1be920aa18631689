// Embedded objects in packed data: one key-20 block per object after the record's own keys,
// named by the identifier under which the styles of the same data hold it, and attached to
// those styles again when it is read.
#pragma once

#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecord.h"

#include <cstdint>

// Messages of an object's callback about its packed form: 14 may add values to the stream
// being written (first: the pg_pack_state); 15 gets what follows the object's own items (first:
// the pg_value_stream).
constexpr int64_t kPgEmbedWritePacked = 14;
constexpr int64_t kPgEmbedReadPacked = 15;

// Installs the reader of key 20, the callback objects read from packed data get (the default
// one when null) and a procedure told (record, object, 1) of each object read.
void PgEngineInstallEmbedHandler(engine_globals* globals, pg_embed_read_callback callback,
                                 pg_embed_read_notify notify);
// Writes one key-20 block per distinct object of the record's styles, and one for each object
// chained to it. 0 or the first error of the procedure.
int64_t PgEngineWriteEmbeds(mem_reference record, pg_data_proc write_proc, int64_t* position,
                            mem_reference destination);
// The key-20 reader; the extra word holds the object read last, to which a chained one is
// linked.
int64_t PgEngineReadEmbed(rozav_rec* rec, int64_t key, mem_reference data, int64_t* count,
                          int64_t position, int64_t* extra);
