// Making and disposing document records: new, default, linked and duplicate records.
#pragma once

#include "engine/record/PgEngineRecord.h"

#include <cstdint>

struct engine_globals;

// Port choices of a new record: the globals' default port (borrowed), or a new port;
// any other value is the platform context to draw into.
constexpr intptr_t kPgDefaultPort = -1;
constexpr intptr_t kPgNewPort = 0;

// Each area is copied from the given shape or made empty. Null when a record cannot be
// made: what was built is released and the error stays in the memory globals.
[[nodiscard]] mem_reference PgEngineNewRecord(engine_globals* globals, intptr_t port,
                                              mem_reference visible, mem_reference page,
                                              mem_reference exclusion, uint64_t attributes);
[[nodiscard]] mem_reference PgEngineNewDefaultRecord(engine_globals* globals);
// A record that shares the source's styles, paragraph formats, fonts and named styles, and
// its port and areas where none are given.
[[nodiscard]] mem_reference PgEngineNewLinkedRecord(mem_reference source, bool port_given,
                                                    mem_reference visible, mem_reference page,
                                                    mem_reference exclusion, uint64_t attributes);
// Flags: bit 1 share the port, bits 2-4 the visible, page and exclusion areas.
void PgEngineShareRecord(mem_reference record, mem_reference source, uint64_t flags);
// A record with copies of the areas, attributes, page settings and state flags. Raises
// when it cannot be made.
[[nodiscard]] mem_reference PgEngineDuplicateRecord(mem_reference record);
void PgEngineDisposeRecord(mem_reference record);
void PgEngineDisposeLinkedRecord(mem_reference record);
// Tells every style and paragraph format of the record, through their hooks, that the
// record is going away (verb 11) or of another change.
void PgEngineNotifyFormats(rozav_rec* rec, int64_t verb);
