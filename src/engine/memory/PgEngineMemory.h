// Memory references: every array the engine keeps is a growable array of fixed-size
// records behind a header, reached only between a lock and an unlock, and grouped by an
// identifier so that all arrays of one document record can be released at once.
#pragma once

#include "core/base/QSException.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/memory/PgEngineMemoryBlocks.h"

#include <cstdint>
#include <cstdio>
#include <limits>

using mem_reference = mem_block*;

// At the start of every reference's block, followed at once by the records.
struct mem_header {
    uint16_t rec_size;
    int16_t growth_recs;
    uint32_t reserved_a;
    int64_t rec_count;
    int64_t rec_capacity;
    int64_t registry_index;
    uint16_t lock_count;
    // Bits 0-7 the purge priority (0 purged first, 255 never), 0x2000 discardable,
    // bits 8-11 the reload nesting count, 0x8000 purged.
    uint16_t purge_info;
    uint32_t reserved_b;
    int64_t mem_id;
    int64_t lock_total;
    mem_globals* globals;
};
static_assert(sizeof(mem_header) == 64, "records start 64 bytes into a block");

constexpr uint16_t kPgPurgePriorityMask = 0x00FF;
constexpr uint16_t kPgReloadNestingMask = 0x0F00;
constexpr uint16_t kPgReloadNestingStep = 0x0100;
constexpr uint16_t kPgDiscardable = 0x2000;
constexpr uint16_t kPgPurged = 0x8000;
constexpr uint16_t kPgDefaultPurgePriority = 0x80;
constexpr uint16_t kPgNeverPurge = 0xFF;

// Purge procedure verbs.
constexpr int64_t kPgPurgeInit = 0;
constexpr int64_t kPgPurgeOut = 1;
constexpr int64_t kPgPurgeReload = 2;
constexpr int64_t kPgPurgeRelease = 3;

using pg_purge_proc = int64_t (*)(mem_reference ref, mem_globals* globals, int64_t verb);
// Frees what it can for the bytes wanted, sparing one reference; answers the bytes freed.
using pg_free_memory_hook = int64_t (*)(mem_globals* globals, mem_reference spare, int64_t wanted);

// The memory manager's globals; the failure-frame chain lives here too.
struct mem_globals {
    uint16_t signature;
    uint16_t marker;
    mem_block* registry;
    // The group identifier of the reference in each registry slot, kept beside the registry so
    // that releasing a group reads one dense array instead of every reference's header. Its
    // bytes are not counted in use, so that the limits the purge works by stay as they were.
    mem_block* registry_ids;
    // The registry slots of each group identifier but 0, so that releasing a group visits its
    // own references only; kept outside the counted bytes as the identifiers are.
    struct mem_group_slots* group_slots;
    mem_block* reserve;
    int64_t first_free_slot;
    int64_t bytes_in_use;
    int64_t max_bytes;
    int64_t purge_amount;
    pg_purge_proc purge_proc;
    pg_free_memory_hook free_memory_hook;
    std::FILE* scratch_file;
    mem_reference scratch_free_list;
    int64_t last_mem_id;
    int64_t current_mem_id;
    mem_reference failed_ref;
    pg_failure_frame* top_frame;
    int64_t failure_info;
    pg_failure_hook failure_hook;
    int64_t last_error;
};

constexpr uint16_t kPgMemorySignature = 0x7777;
constexpr uint16_t kPgMemoryMarker = 143;
constexpr int64_t kPgReserveBytes = 16384;
constexpr int64_t kPgRegistryStep = 256;

// Set-up and teardown.
void PgEngineInitMemory(mem_globals* globals, int64_t max_bytes);
void PgEngineShutdownMemory(mem_globals* globals);
// Installs a purge procedure (the scratch-file one for null) and its scratch file, and
// initialises it.
void PgEngineSetPurgeProc(mem_globals* globals, pg_purge_proc proc, std::FILE* scratch_file);
// The default purge procedure: keeps purged records in the scratch file.
int64_t PgEnginePurgeMemory(mem_reference ref, mem_globals* globals, int64_t verb);
// Frees memory for the bytes wanted through the hook and then by purging; 0, or 257
// when not enough could be gathered.
int64_t PgEngineFreeMemory(mem_globals* globals, int64_t wanted, mem_reference spare);

// Allocation and disposal.
[[nodiscard]] mem_reference PgEngineAllocMemory(mem_globals* globals, int64_t rec_size,
                                                int64_t rec_count, int64_t growth_recs, bool zero);
[[nodiscard]] mem_reference PgEngineAllocMemoryWithId(mem_globals* globals, int64_t rec_size,
                                                      int64_t rec_count, int64_t growth_recs,
                                                      int64_t id);
[[nodiscard]] mem_reference PgEngineAllocClearMemoryWithId(mem_globals* globals, int64_t rec_size,
                                                           int64_t rec_count, int64_t growth_recs,
                                                           int64_t id);
[[nodiscard]] mem_reference PgEngineMemoryFromBytes(mem_globals* globals, const void* source,
                                                    int64_t rec_size, int64_t rec_count);
[[nodiscard]] mem_reference PgEngineDuplicateMemory(mem_reference ref);
void PgEngineCopyMemory(mem_reference source, mem_reference target);
void PgEngineDisposeMemory(mem_reference ref);
// Null is ignored; the lock count is cleared first.
int64_t PgEngineDisposeIfAny(mem_reference ref);
void PgEngineForceDispose(mem_reference ref);
void PgEngineUnlockAndDispose(mem_reference ref);
// Every reference of the identifier (every reference for 0).
void PgEngineDisposeMemoryById(mem_globals* globals, int64_t id);

// Locking and access.
// Inline below: locking is the engine's most frequent call.
inline void* PgEngineLockMemory(mem_reference ref);
inline void PgEngineUnlockMemory(mem_reference ref);
void PgEngineClearLocks(mem_reference ref);
void PgEngineForceUnlockById(mem_globals* globals, int64_t id);
// With lock, makes resident and locks; without, the caller must hold a lock already.
void* PgEngineGetRecordPtr(mem_reference ref, int64_t index, bool lock);
// Copies one record out; an index outside the records copies the first one.
void PgEngineGetRecord(mem_reference ref, int64_t index, void* destination);
void PgEngineMakeResident(mem_reference ref);

// Sizes and header fields.
int64_t PgEngineGetMemorySize(mem_reference ref);
int64_t PgEngineGetRecordSize(mem_reference ref);
int64_t PgEngineGetByteSize(mem_reference ref);
int64_t PgEngineGetLockCount(mem_reference ref);
int64_t PgEngineGetPurgeInfo(mem_reference ref);
int64_t PgEngineGetMemoryId(mem_reference ref);
mem_globals* PgEngineGetMemoryGlobals(mem_reference ref);

// Records. Insert and append answer a pointer to the first new record with the
// reference locked once more than the caller had it (an unlocked one ends locked once).
void PgEngineSetMemorySize(mem_reference ref, int64_t new_count);
void* PgEngineInsertMemory(mem_reference ref, int64_t position, int64_t count);
void* PgEngineAppendMemory(mem_reference ref, int64_t count, bool zero);
void PgEngineDeleteMemory(mem_reference ref, int64_t position, int64_t count);
mem_reference PgEngineCompactMemory(mem_reference ref);
void PgEngineResetMemory(mem_reference ref, int64_t rec_size, int64_t growth_recs);
// Priority -1 keeps the current one.
void PgEngineSetPurgeInfo(mem_reference ref, int64_t priority, bool discardable);

// Byte routines. A negative length takes source and destination as the ends of the
// two ranges and copies downwards from there.
void PgEngineMoveBytes(const void* source, void* destination, int64_t length);
void PgEngineFillBytes(void* buffer, int64_t length, int value);
int64_t PgEngineRecordBytes(int64_t rec_size, int64_t count);

inline mem_header* PgEngineHeader(mem_reference ref) {
    return reinterpret_cast<mem_header*>(ref->data);
}

// A resident block is locked in place; only a purged one is read back first.
inline void* PgEngineLockMemory(mem_reference ref) {
    if (PgEngineHeader(ref)->purge_info & kPgPurged)
        PgEngineMakeResident(ref);
    mem_header* header = PgEngineHeader(ref);
    QS_ASSERT(header->lock_count < std::numeric_limits<uint16_t>::max());
    ++header->lock_count;
    ++header->lock_total;
    return ref->data + sizeof(mem_header);
}

inline void PgEngineUnlockMemory(mem_reference ref) {
    mem_header* header = PgEngineHeader(ref);
    QS_ASSERT(header->lock_count > 0);
    --header->lock_count;
}
