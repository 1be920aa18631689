/*
 * Keeps growable arrays of fixed-size records in heap blocks, each listed in one slot of a shared
 * registry and filed under a group identifier. The mem_globals passed around holds the shared
 * state: the registry, the byte total, its ceiling and a reserve block. An allocation that fails
 * gives up the reserve, frees memory and tries again, and raises once no reserve is left; after a
 * success the reserve is made anew and the total is brought back towards the ceiling. Growing or
 * compacting may move a block, so pointers into it must be fetched again afterwards.
 * PgEngineInitMemory has to run before the rest, and PgEngineShutdownMemory frees what is still
 * registered.
 */
#include "engine/memory/PgEngineMemory.h"

#include "engine/memory/PgEngineMemoryInternals.h"

#include "core/base/QSException.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <vector>

// Indexes derived from the registry and its identifiers. They have to change together with those
// two blocks, which Register, Unregister and SetMemoryId see to.
struct mem_group_slots {
    // The slots of a group stand in no fixed order, since UnfileSlot fills a gap with the last
    // entry. A group left empty is erased.
    std::unordered_map<int64_t, std::vector<int64_t>> slots;
    // One bit a registry slot, set while the slot holds a reference, so that the lowest free
    // slot after a taken one is found 64 slots at a time rather than slot by slot.
    std::vector<uint64_t> taken;
};

namespace {

constexpr int64_t kHeaderBytes = sizeof(mem_header);
constexpr int64_t kSlotBytes = sizeof(mem_reference);
// No array may ask for more than this many bytes: beyond it the request is refused as
// out of memory before any arithmetic can overflow.
constexpr int64_t kLargestBlock = int64_t(1) << 40;

// The pointer goes stale when Register enlarges the registry, so it is asked for anew at each use.
mem_reference* Slots(mem_globals* globals) {
    return reinterpret_cast<mem_reference*>(globals->registry->data);
}

// Counts slots with and without a reference. It is taken from the registry's size alone, so the
// identifier block must never be the shorter of the two.
int64_t SlotCount(mem_globals* globals) {
    return globals->registry->size / kSlotBytes;
}

int64_t* SlotIds(mem_globals* globals) {
    return reinterpret_cast<int64_t*>(globals->registry_ids->data);
}

// Takes the slot out of the group it was filed under; a slot of group 0 is filed nowhere.
void UnfileSlot(mem_globals* globals, int64_t slot) {
    const int64_t id = SlotIds(globals)[slot];
    SlotIds(globals)[slot] = 0;
    if (id == 0)
        return;
    const auto group = globals->group_slots->slots.find(id);
    if (group == globals->group_slots->slots.end())
        return;
    // The last entry overwrites the one removed, which spares shifting the rest: taking 7 out of
    // {3, 7, 9} leaves {3, 9}, and taking 3 out of it leaves {9, 7}.
    std::vector<int64_t>& slots = group->second;
    // From the back: a block let go soon after it was made, as most are, was filed last.
    const auto found = std::find(slots.rbegin(), slots.rend(), slot);
    if (found != slots.rend()) {
        *found = slots.back();
        slots.pop_back();
    }
    if (slots.empty())
        globals->group_slots->slots.erase(group);
}

// The reference's group, in its header and beside its registry slot.
void SetMemoryId(mem_reference ref, int64_t id) {
    mem_header* header = PgEngineHeader(ref);
    mem_globals* globals = header->globals;
    const int64_t slot = header->registry_index;
    header->mem_id = id;
    if (SlotIds(globals)[slot] == id)
        return;
    // The old group is looked up by the identifier still stored beside the slot, so unfiling comes
    // before the new identifier is written.
    UnfileSlot(globals, slot);
    if (id != 0)
        globals->group_slots->slots[id].push_back(slot);
    SlotIds(globals)[slot] = id;
}

uint8_t* FirstRecord(mem_reference ref) {
    return ref->data + kHeaderBytes;
}

bool IsPurged(const mem_header* header) {
    return (header->purge_info & kPgPurged) != 0;
}

// The bytes of a block of count records, or -1 when that is more than may be asked for.
int64_t BlockBytes(int64_t rec_size, int64_t count) {
    // Dividing the limit rather than multiplying the count keeps the test itself from overflowing.
    // Ten records of 8 bytes pass and give 80 + 64 = 144 bytes.
    if (count < 0 || rec_size <= 0 || count > (kLargestBlock - kHeaderBytes) / rec_size)
        return -1;
    return count * rec_size + kHeaderBytes;
}

// Slot 70 is bit 6 of word 1. The words grow only when a slot beyond them is marked, so there may
// be fewer of them than the registry has room for.
void MarkSlotTaken(mem_globals* globals, int64_t slot, bool taken) {
    std::vector<uint64_t>& words = globals->group_slots->taken;
    const auto word = static_cast<std::size_t>(slot / 64);
    if (word >= words.size())
        words.resize(word + 1, 0);
    const uint64_t bit = uint64_t(1) << (slot % 64);
    words[word] = taken ? words[word] | bit : words[word] & ~bit;
}

// The lowest slot from the given one on that holds no reference; -1 when every one does.
int64_t NextFreeSlot(mem_globals* globals, int64_t from) {
    const std::vector<uint64_t>& words = globals->group_slots->taken;
    const int64_t count = SlotCount(globals);
    for (auto word = static_cast<std::size_t>(from / 64); from < count; ++word) {
        // A word not yet made has had no slot marked in it, so the slot asked for is free.
        if (word >= words.size())
            return from;
        // The slots of the word before the first one asked for count as taken.
        const uint64_t below = (uint64_t(1) << (from % 64)) - 1;
        const uint64_t free = ~(words[word] | below);
        if (free != 0) {
            const int64_t slot = static_cast<int64_t>(word) * 64 + std::countr_zero(free);
            // The last word can have clear bits past the end of the registry, and those are no
            // slots.
            return slot < count ? slot : -1;
        }
        // The next word starts at its bit 0, so nothing in it is masked off.
        from = static_cast<int64_t>(word + 1) * 64;
    }
    return -1;
}

// Puts the reference in the lowest free slot, adding a step of 256 slots when none is left. The
// new block is entered only after any growth, so memory freed on the way does not meet a header
// that is still unfilled.
void Register(mem_globals* globals, mem_reference ref) {
    if (globals->first_free_slot == -1) {
        const int64_t old_slots = SlotCount(globals);
        const int64_t step_bytes = kPgRegistryStep * kSlotBytes;
        const int64_t new_bytes = (old_slots + kPgRegistryStep) * kSlotBytes;
        // The identifiers first: a registry that grew without them would be read past their end.
        while (!PgEngineResizeBlock(globals->registry_ids, new_bytes))
            PgEngineGiveUpReserve(globals, globals->purge_amount + step_bytes, nullptr);
        while (!PgEngineResizeBlock(globals->registry, new_bytes))
            PgEngineGiveUpReserve(globals, globals->purge_amount + step_bytes, nullptr);
        // Resizing leaves the added bytes unset. A null slot means free and an identifier of 0
        // means unfiled, so both ends have to be cleared before use.
        std::memset(Slots(globals) + old_slots, 0, size_t(step_bytes));
        std::memset(SlotIds(globals) + old_slots, 0, size_t(step_bytes));
        globals->bytes_in_use += step_bytes;
        globals->first_free_slot = old_slots;
        PgEngineRemakeReserve(globals);
    }
    const int64_t slot = globals->first_free_slot;
    MarkSlotTaken(globals, slot, true);
    Slots(globals)[slot] = ref;
    PgEngineHeader(ref)->registry_index = slot;
    // The search can start past the slot just taken, because that one was the lowest free slot.
    globals->first_free_slot = NextFreeSlot(globals, slot + 1);
}

// Has to run while the block still exists, since the slot number is in its header.
void Unregister(mem_globals* globals, mem_reference ref) {
    const int64_t slot = PgEngineHeader(ref)->registry_index;
    QS_ASSERT(slot >= 0 && slot < SlotCount(globals) && Slots(globals)[slot] == ref);
    Slots(globals)[slot] = nullptr;
    MarkSlotTaken(globals, slot, false);
    UnfileSlot(globals, slot);
    // Keeps the lowest free slot exact: with 12 as the lowest, freeing slot 5 makes it 5, while
    // freeing slot 20 leaves it at 12.
    if (globals->first_free_slot == -1 || slot < globals->first_free_slot)
        globals->first_free_slot = slot;
}

// Resizes a reference's block to hold capacity records, keeping the in-use total exact.
// False when the block cannot be had; the reference is then as it was.
bool ResizeRecords(mem_reference ref, int64_t capacity) {
    mem_header* header = PgEngineHeader(ref);
    mem_globals* globals = header->globals;
    const int64_t bytes = BlockBytes(header->rec_size, capacity);
    // Read before the resize, which overwrites the size; the in-use total is corrected by the
    // difference.
    const int64_t old_bytes = ref->size;
    if (bytes < 0 || !PgEngineResizeBlock(ref, bytes))
        return false;
    globals->bytes_in_use += bytes - old_bytes;
    // The block may have moved, so the header pointer taken above can no longer be used here.
    PgEngineHeader(ref)->rec_capacity = capacity;
    return true;
}

// A long array grows by an eighth of its length, not only by its growth step: arrays that grow
// a record at a time, as runs do while a file is read, would otherwise be copied at every step.
constexpr int64_t kGrowthShare = 8;

// Makes room for new_count records and some spare ones, but leaves the record count to the caller.
// Memory freed to stay under the ceiling spares this reference.
void Grow(mem_reference ref, int64_t new_count) {
    mem_globals* globals = PgEngineHeader(ref)->globals;
    PgEngineGuard(
        globals,
        [&] {
            // With a growth step of 16, a new count of 1000 gets 1000 / 8 = 125 spare records and
            // a capacity of 1125, while a new count of 40 gets the 16 and a capacity of 56.
            const int64_t step =
                std::max<int64_t>(PgEngineHeader(ref)->growth_recs, new_count / kGrowthShare);
            if (!ResizeRecords(ref, new_count + step))
                PgEngineRaise(globals, kPgOutOfMemory, ref);
            PgEngineRemakeReserve(globals);
            PgEngineKeepUnderCeiling(globals, ref);
        },
        [&](int64_t) { PgEngineRaise(globals, globals->last_error, ref); });
}

// The limits are those of the header's 16-bit fields, into which the callers cast these values; a
// larger one would be cut short.
void CheckRecordShape(int64_t rec_size, int64_t rec_count, int64_t growth_recs) {
    QS_ASSERT(rec_size > 0 && rec_size <= std::numeric_limits<uint16_t>::max());
    QS_ASSERT(rec_count >= 0);
    QS_ASSERT(growth_recs >= 0 && growth_recs <= std::numeric_limits<int16_t>::max());
}

} // namespace

// Failing here is not an error: the engine goes on without a reserve, and the next allocation to
// fail then raises at once.
void PgEngineRemakeReserve(mem_globals* globals) {
    if (globals->reserve)
        return;
    globals->reserve = PgEngineNewBlock(kPgReserveBytes, false);
    if (globals->reserve)
        globals->bytes_in_use += kPgReserveBytes;
}

// Returning means memory was gathered and the caller may try again. The callers' retry loops end
// because a call that finds no reserve raises instead.
void PgEngineGiveUpReserve(mem_globals* globals, int64_t wanted, mem_reference spare) {
    if (!globals->reserve)
        PgEngineRaise(globals, kPgOutOfMemory, spare);
    PgEngineFreeBlock(globals->reserve);
    // Cleared before more memory is freed, so that a nested call does not free the same block
    // twice.
    globals->reserve = nullptr;
    globals->bytes_in_use -= kPgReserveBytes;
    const int64_t result = PgEngineFreeMemory(globals, wanted, spare);
    if (result != kPgNoError)
        PgEngineRaise(globals, result, spare);
    globals->last_error = 0;
}

// The ceiling is a soft one, as the outcome of freeing is not looked at. With 2,100,000 bytes in
// use, a ceiling of 2,000,000 and a purge amount of 65,536, it asks for 165,536 bytes, which
// leaves room before the next purge.
void PgEngineKeepUnderCeiling(mem_globals* globals, mem_reference spare) {
    if (globals->bytes_in_use > globals->max_bytes)
        PgEngineFreeMemory(
            globals, globals->bytes_in_use - globals->max_bytes + globals->purge_amount, spare);
}

void PgEngineInitMemory(mem_globals* globals, int64_t max_bytes) {
    // Forgets whatever the globals held, so a manager in use must be shut down before it is set up
    // again. The nulls also let the shutdown below cope with blocks that were not obtained.
    std::memset(globals, 0, sizeof *globals);
    globals->signature = kPgMemorySignature;
    globals->marker = kPgMemoryMarker;
    globals->registry = PgEngineNewBlock(kPgRegistryStep * kSlotBytes, true);
    globals->registry_ids = PgEngineNewBlock(kPgRegistryStep * kSlotBytes, true);
    globals->group_slots = new mem_group_slots;
    globals->reserve = PgEngineNewBlock(kPgReserveBytes, false);
    if (!globals->registry || !globals->registry_ids || !globals->reserve) {
        PgEngineShutdownMemory(globals);
        PgEngineRaise(globals, kPgOutOfMemory, nullptr);
    }
    globals->purge_amount = 0x10000;
    globals->bytes_in_use = kPgRegistryStep * kSlotBytes + kPgReserveBytes;
    // A ceiling of 0 stands for the default of 2,147,483,647 bytes.
    globals->max_bytes = max_bytes == 0 ? 0x7FFFFFFF : max_bytes;
    globals->first_free_slot = 0;
    // Groups start at 1 because 0 marks an unfiled slot and, when disposing by group, means all
    // references.
    globals->last_mem_id = 1;
    globals->current_mem_id = 1;
}

// Pointers are nulled as their blocks go, so a second call finds nothing to free.
void PgEngineShutdownMemory(mem_globals* globals) {
    // Disposed of the ordinary way while the registry still stands. That empties its slot, so the
    // loop below does not free it again.
    if (globals->scratch_free_list && globals->registry)
        PgEngineDisposeMemory(globals->scratch_free_list);
    globals->scratch_free_list = nullptr;
    PgEngineFreeBlock(globals->reserve);
    globals->reserve = nullptr;
    if (globals->registry) {
        const int64_t count = SlotCount(globals);
        // Blocks are freed directly, without the purge procedure or any upkeep of slots and
        // totals, since all of that is discarded next. Empty slots are null, which freeing
        // accepts.
        for (int64_t slot = 0; slot < count; ++slot)
            PgEngineFreeBlock(Slots(globals)[slot]);
        PgEngineFreeBlock(globals->registry);
        globals->registry = nullptr;
    }
    PgEngineFreeBlock(globals->registry_ids);
    globals->registry_ids = nullptr;
    delete globals->group_slots;
    globals->group_slots = nullptr;
    globals->bytes_in_use = 0;
}

// The block has room for the growth records from the start: 5 records of 12 bytes with a growth of
// 3 take 64 + 8 * 12 = 160 bytes and give a capacity of 8. The new reference is unlocked and
// belongs to the current group.
mem_reference PgEngineAllocMemory(mem_globals* globals, int64_t rec_size, int64_t rec_count,
                                  int64_t growth_recs, bool zero) {
    CheckRecordShape(rec_size, rec_count, growth_recs);
    const int64_t bytes = BlockBytes(rec_size, rec_count + growth_recs);
    mem_reference ref = nullptr;
    bool registered = false;
    PgEngineGuard(
        globals,
        [&] {
            if (bytes < 0)
                PgEngineRaise(globals, kPgOutOfMemory, nullptr);
            while (!(ref = PgEngineNewBlock(bytes, zero)))
                PgEngineGiveUpReserve(globals, globals->purge_amount + bytes, nullptr);
            globals->bytes_in_use += bytes;
            Register(globals, ref);
            registered = true;
            mem_header* header = PgEngineHeader(ref);
            header->rec_size = uint16_t(rec_size);
            header->growth_recs = int16_t(growth_recs);
            header->reserved_a = 0;
            header->rec_count = rec_count;
            header->rec_capacity = rec_count + growth_recs;
            header->lock_count = 0;
            header->purge_info = kPgDefaultPurgePriority;
            header->reserved_b = 0;
            header->lock_total = 0;
            header->globals = globals;
            // Comes last because it reads the globals and the slot number from the header.
            SetMemoryId(ref, globals->current_mem_id);
        },
        [&](int64_t) {
            // A block that never made it into the registry would otherwise be lost.
            if (ref && !registered) {
                globals->bytes_in_use -= bytes;
                PgEngineFreeBlock(ref);
            }
            PgEngineRaise(globals, globals->last_error, nullptr);
        });
    PgEngineRemakeReserve(globals);
    // The new reference is spared, or it could be purged before the caller has seen it.
    PgEngineKeepUnderCeiling(globals, ref);
    return ref;
}

mem_reference PgEngineAllocMemoryWithId(mem_globals* globals, int64_t rec_size, int64_t rec_count,
                                        int64_t growth_recs, int64_t id) {
    mem_reference ref = PgEngineAllocMemory(globals, rec_size, rec_count, growth_recs, false);
    // The allocation has already filed the reference under the current group; this moves it to the
    // one asked for.
    SetMemoryId(ref, id);
    return ref;
}

mem_reference PgEngineAllocClearMemoryWithId(mem_globals* globals, int64_t rec_size,
                                             int64_t rec_count, int64_t growth_recs, int64_t id) {
    mem_reference ref = PgEngineAllocMemory(globals, rec_size, rec_count, growth_recs, true);
    SetMemoryId(ref, id);
    return ref;
}

mem_reference PgEngineMemoryFromBytes(mem_globals* globals, const void* source, int64_t rec_size,
                                      int64_t rec_count) {
    // With a growth of 0 the capacity is exactly the record count, so the first record added later
    // makes the block grow.
    mem_reference ref = PgEngineAllocMemory(globals, rec_size, rec_count, 0, false);
    if (rec_count > 0)
        std::memcpy(FirstRecord(ref), source, size_t(rec_count * rec_size));
    return ref;
}

// The copy joins the current group, which need not be the group of the original, and both end with
// the locks they had.
mem_reference PgEngineDuplicateMemory(mem_reference ref) {
    const mem_header* source = PgEngineHeader(ref);
    mem_reference copy = PgEngineAllocMemory(source->globals, source->rec_size, source->rec_count,
                                             source->growth_recs, false);
    // Locked only after the allocation, which may have purged the original to make room; locking
    // reads it back.
    const void* from = PgEngineLockMemory(ref);
    void* to = PgEngineLockMemory(copy);
    std::memcpy(to, from, size_t(PgEngineGetByteSize(ref)));
    PgEngineUnlockMemory(copy);
    PgEngineUnlockMemory(ref);
    return copy;
}

// The target keeps its own group, growth step and locks; only its records and, where needed, its
// record size change.
void PgEngineCopyMemory(mem_reference source, mem_reference target) {
    if (source == target)
        return;
    PgEngineMakeResident(source);
    PgEngineMakeResident(target);
    mem_header* header = PgEngineHeader(target);
    if (header->rec_size != PgEngineHeader(source)->rec_size) {
        // A change of record size keeps the bytes: the records are counted anew.
        const int64_t bytes = header->rec_capacity * header->rec_size;
        header->rec_size = PgEngineHeader(source)->rec_size;
        header->rec_capacity = bytes / header->rec_size;
        header->rec_count = 0;
    }
    PgEngineSetMemorySize(target, PgEngineHeader(source)->rec_count);
    std::memcpy(FirstRecord(target), FirstRecord(source), size_t(PgEngineGetByteSize(source)));
}

// The lock count is not looked at, so pointers into the records die here even if locks are still
// held.
void PgEngineDisposeMemory(mem_reference ref) {
    mem_header* header = PgEngineHeader(ref);
    mem_globals* globals = header->globals;
    // A purged reference has its records held by the purge procedure, which is told to let them go
    // while the header can still be read.
    if (IsPurged(header) && globals->purge_proc)
        globals->purge_proc(ref, globals, kPgPurgeRelease);
    Unregister(globals, ref);
    globals->bytes_in_use -= ref->size;
    PgEngineFreeBlock(ref);
}

int64_t PgEngineDisposeIfAny(mem_reference ref) {
    if (ref)
        PgEngineForceDispose(ref);
    return 0;
}

void PgEngineForceDispose(mem_reference ref) {
    PgEngineHeader(ref)->lock_count = 0;
    PgEngineDisposeMemory(ref);
}

void PgEngineUnlockAndDispose(mem_reference ref) {
    PgEngineUnlockMemory(ref);
    PgEngineDisposeMemory(ref);
}

void PgEngineDisposeMemoryById(mem_globals* globals, int64_t id) {
    if (id == 0) {
        const int64_t count = SlotCount(globals);
        for (int64_t slot = 0; slot < count; ++slot)
            if (mem_reference ref = Slots(globals)[slot])
                PgEngineForceDispose(ref);
        return;
    }
    // Every text's arrays share one registry: a scratch text released while a long script is
    // open visits its own slots, not the script's, in registry order as a whole walk would.
    const auto group = globals->group_slots->slots.find(id);
    if (group == globals->group_slots->slots.end())
        return;
    // A copy, because each disposal removes its slot from the group's own list and the last one
    // erases the group. Sorting restores registry order, which unfiling may have disturbed.
    std::vector<int64_t> slots = group->second;
    std::sort(slots.begin(), slots.end());
    for (const int64_t slot : slots)
        if (mem_reference ref = Slots(globals)[slot]; ref && SlotIds(globals)[slot] == id)
            PgEngineForceDispose(ref);
}

void PgEngineClearLocks(mem_reference ref) {
    PgEngineHeader(ref)->lock_count = 0;
}

void PgEngineForceUnlockById(mem_globals* globals, int64_t id) {
    const int64_t count = SlotCount(globals);
    for (int64_t slot = 0; slot < count; ++slot) {
        mem_reference ref = Slots(globals)[slot];
        if (ref && (id == 0 || PgEngineHeader(ref)->mem_id == id))
            PgEngineClearLocks(ref);
    }
}

// Record 3 of 12-byte records lies 64 + 36 = 100 bytes into the block. The pointer holds only
// until the block is resized or purged.
void* PgEngineGetRecordPtr(mem_reference ref, int64_t index, bool lock) {
    if (lock)
        PgEngineLockMemory(ref);
    const mem_header* header = PgEngineHeader(ref);
#ifndef NDEBUG
    QS_ASSERT(header->lock_count > 0);
    // An index equal to the capacity is let through, so that a pointer just past the last record
    // can be formed.
    QS_ASSERT(index >= 0 && index <= header->rec_capacity);
#endif
    return FirstRecord(ref) + index * header->rec_size;
}

void PgEngineGetRecord(mem_reference ref, int64_t index, void* destination) {
    PgEngineMakeResident(ref);
    const mem_header* header = PgEngineHeader(ref);
    // With no records there is nothing to copy, and the destination keeps what it held.
    if (header->rec_count == 0)
        return;
    if (index < 0 || index >= header->rec_count)
        index = 0;
    std::memcpy(destination, FirstRecord(ref) + index * header->rec_size, header->rec_size);
}

int64_t PgEngineGetMemorySize(mem_reference ref) {
    return PgEngineHeader(ref)->rec_count;
}

int64_t PgEngineGetRecordSize(mem_reference ref) {
    return PgEngineHeader(ref)->rec_size;
}

// Counts the records in use only, neither the header nor the spare capacity.
int64_t PgEngineGetByteSize(mem_reference ref) {
    return PgEngineHeader(ref)->rec_count * PgEngineHeader(ref)->rec_size;
}

int64_t PgEngineGetLockCount(mem_reference ref) {
    return PgEngineHeader(ref)->lock_count;
}

int64_t PgEngineGetPurgeInfo(mem_reference ref) {
    return PgEngineHeader(ref)->purge_info;
}

int64_t PgEngineGetMemoryId(mem_reference ref) {
    return PgEngineHeader(ref)->mem_id;
}

mem_globals* PgEngineGetMemoryGlobals(mem_reference ref) {
    return PgEngineHeader(ref)->globals;
}

// Records added are not cleared, and a smaller count keeps the capacity, so growing back needs no
// new block.
void PgEngineSetMemorySize(mem_reference ref, int64_t new_count) {
    mem_header* header = PgEngineHeader(ref);
    QS_ASSERT(new_count >= 0);
    header->globals->last_error = 0;
    if (new_count == header->rec_count)
        return;
    // The block of a purged reference is left alone and only the numbers change. Callers that go
    // on to touch records therefore make the reference resident first.
    if (IsPurged(header)) {
        header->rec_capacity = new_count;
        header->rec_count = new_count;
        return;
    }
    if (new_count > header->rec_capacity)
        Grow(ref, new_count);
    // Set only after growing has succeeded, so a failure leaves the old count, and through a fresh
    // header pointer because the block may have moved.
    PgEngineHeader(ref)->rec_count = new_count;
}

// The lock rule of insertion and appending, applied once the size is set so that a
// failed resize leaves the caller's count alone: a locked reference keeps its count, an
// unlocked one ends locked once.
static void* LockAfterGrowth(mem_reference ref, int64_t position) {
    mem_header* header = PgEngineHeader(ref);
    // Cancels the lock taken next: a count of 3 goes to 2 and back to 3, while 0 goes to 1.
    if (header->lock_count > 0)
        --header->lock_count;
    PgEngineLockMemory(ref);
    return FirstRecord(ref) + position * PgEngineHeader(ref)->rec_size;
}

void* PgEngineInsertMemory(mem_reference ref, int64_t position, int64_t count) {
    const int64_t old_count = PgEngineHeader(ref)->rec_count;
    QS_ASSERT(position >= 0 && position <= old_count && count >= 0);
    if (position == old_count)
        return PgEngineAppendMemory(ref, count, false);
    // Has to come before the size changes, as a purged reference would get a new count without the
    // room for it.
    PgEngineMakeResident(ref);
    PgEngineSetMemorySize(ref, old_count + count);
    uint8_t* at = static_cast<uint8_t*>(LockAfterGrowth(ref, position));
    const int64_t rec_size = PgEngineHeader(ref)->rec_size;
    // Inserting 2 records at position 2 of 5 moves records 2 to 4 up to 4 to 6. The ranges
    // overlap, hence memmove, and the gap keeps its old bytes for the caller to overwrite.
    std::memmove(at + count * rec_size, at, size_t((old_count - position) * rec_size));
    return at;
}

void* PgEngineAppendMemory(mem_reference ref, int64_t count, bool zero) {
    QS_ASSERT(count >= 0);
    PgEngineMakeResident(ref);
    const int64_t old_count = PgEngineHeader(ref)->rec_count;
    PgEngineSetMemorySize(ref, old_count + count);
    void* at = LockAfterGrowth(ref, old_count);
    if (zero)
        std::memset(at, 0, size_t(count * PgEngineHeader(ref)->rec_size));
    return at;
}

void PgEngineDeleteMemory(mem_reference ref, int64_t position, int64_t count) {
    if (count == 0)
        return;
    PgEngineMakeResident(ref);
    mem_header* header = PgEngineHeader(ref);
    // Written as a subtraction so that a huge position and count cannot overflow when added.
    QS_ASSERT(position >= 0 && count > 0 && position <= header->rec_count - count);
    uint8_t* at = FirstRecord(ref) + position * header->rec_size;
    // Deleting 2 records at position 3 of 10 moves the 10 - 3 - 2 = 5 records behind them down.
    // The capacity stays as it was.
    std::memmove(at, at + count * header->rec_size,
                 size_t((header->rec_count - position - count) * header->rec_size));
    header->rec_count -= count;
}

// Afterwards the capacity equals the count, so the next record added makes the block grow again. A
// purged reference is passed over.
mem_reference PgEngineCompactMemory(mem_reference ref) {
    const mem_header* header = PgEngineHeader(ref);
    if (!IsPurged(header) && header->rec_capacity > header->rec_count)
        ResizeRecords(ref, header->rec_count); // a block that cannot shrink just keeps its room
    return ref;
}

// Empties the array and gives it a new record size, keeping its group, locks and purge priority. A
// growth of 0 leaves a block of the header alone.
void PgEngineResetMemory(mem_reference ref, int64_t rec_size, int64_t growth_recs) {
    CheckRecordShape(rec_size, 0, growth_recs);
    mem_header* header = PgEngineHeader(ref);
    mem_globals* globals = header->globals;
    // The old records are not wanted, so they are released rather than read back.
    if (IsPurged(header)) {
        if (globals->purge_proc)
            globals->purge_proc(ref, globals, kPgPurgeRelease);
        header->purge_info &= uint16_t(~kPgPurged);
    }
    // Cannot come out as -1: the largest shape allowed, 32,767 records of 65,535 bytes, is about
    // 2.1 billion bytes, far below the limit.
    const int64_t bytes = BlockBytes(rec_size, growth_recs);
    const int64_t old_bytes = ref->size;
    if (!PgEngineResizeBlock(ref, bytes))
        PgEngineRaise(globals, kPgOutOfMemory, ref);
    globals->bytes_in_use += bytes - old_bytes;
    header = PgEngineHeader(ref);
    header->rec_size = uint16_t(rec_size);
    header->rec_count = 0;
    header->rec_capacity = growth_recs;
    header->growth_recs = int16_t(growth_recs);
}

// Changes only the priority and the discardable bit; the purged bit and the nesting count survive.
// From 0x2080, priority 0x40 without discardable gives 0x0040.
void PgEngineSetPurgeInfo(mem_reference ref, int64_t priority, bool discardable) {
    mem_header* header = PgEngineHeader(ref);
    if (priority != -1)
        header->purge_info = uint16_t((header->purge_info & ~kPgPurgePriorityMask) |
                                      (priority & kPgPurgePriorityMask));
    if (discardable)
        header->purge_info |= kPgDiscardable;
    else
        header->purge_info &= uint16_t(~kPgDiscardable);
}

void PgEngineMoveBytes(const void* source, void* destination, int64_t length) {
    if (length > 0) {
        std::memmove(destination, source, size_t(length));
    } else if (length < 0) {
        const int64_t count = -length;
        // A length of -4 with a source end at offset 100 copies bytes 96 to 99, in front of both
        // pointers. Overlapping ranges are allowed either way.
        std::memmove(static_cast<uint8_t*>(destination) - count,
                     static_cast<const uint8_t*>(source) - count, size_t(count));
    }
}

void PgEngineFillBytes(void* buffer, int64_t length, int value) {
    // A negative length does nothing; cast to size_t it would become an enormous one.
    if (length > 0)
        std::memset(buffer, value, size_t(length));
}

int64_t PgEngineRecordBytes(int64_t rec_size, int64_t count) {
    return count * rec_size;
}
