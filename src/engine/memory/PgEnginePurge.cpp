// Freeing memory under pressure, making purged references resident again, and the
// default purge procedure that keeps purged records in a scratch file.
#include "engine/memory/PgEngineMemory.h"

#include "engine/memory/PgEngineMemoryInternals.h"

#include "core/base/QSException.h"

#include <cerrno>
#include <cstring>

namespace {

constexpr int64_t kHeaderBytes = sizeof(mem_header);
// A purged reference keeps its header and where its records went in the scratch file.
constexpr int64_t kPurgedBytes = kHeaderBytes + 2 * int64_t(sizeof(int64_t));
// Counts capacity, not records in use. It also means that the 16 bytes of the stored range fit in
// the record area when PurgeOut writes them there before it shrinks the block.
constexpr int64_t kSmallestPurged = 256;
// Either a reference is out already, or MakeResident is in the middle of bringing it back.
constexpr uint16_t kNotPurgeable = kPgPurged | kPgReloadNestingMask;

// A locked reference is passed over because its holder may have a pointer into the block, which
// purging would shrink or move.
bool IsCandidate(mem_reference ref, mem_reference spare, int64_t threshold) {
    const mem_header* header = PgEngineHeader(ref);
    return ref != spare && header->rec_capacity * header->rec_size >= kSmallestPurged &&
           (header->purge_info & kPgPurgePriorityMask) <= threshold && header->lock_count == 0 &&
           (header->purge_info & kNotPurgeable) == 0;
}

int64_t* StoredRange(mem_reference ref) {
    return reinterpret_cast<int64_t*>(ref->data + kHeaderBytes);
}

// The free list is a byte array of (start, end) pairs of file offsets, ordered by start.
int64_t* FreeWords(mem_globals* globals) {
    return reinterpret_cast<int64_t*>(globals->scratch_free_list->data + kHeaderBytes);
}

int64_t FreeWordCount(mem_globals* globals) {
    return PgEngineGetMemorySize(globals->scratch_free_list) / int64_t(sizeof(int64_t));
}

// Wherever two neighbouring words are equal (a range that ends where the next begins, or
// an empty range) both go, until no such pair is left.
void MergeFreeRanges(mem_globals* globals) {
    // Each deletion shifts the later words and may move the list's block, so the scan starts again
    // with a fresh count and pointer.
    bool merged = true;
    while (merged) {
        merged = false;
        const int64_t count = FreeWordCount(globals);
        int64_t* words = FreeWords(globals);
        for (int64_t i = 0; i + 1 < count; ++i) {
            if (words[i] == words[i + 1]) {
                PgEngineDeleteMemory(globals->scratch_free_list, i * int64_t(sizeof(int64_t)),
                                     2 * int64_t(sizeof(int64_t)));
                merged = true;
                break;
            }
        }
    }
}

// Inserts the range before the first one that starts at or after it, then joins it to its
// neighbours. With (0,100) and (300,900) free, releasing 100 to 300 gives 0,100,100,300,300,900;
// the equal words go in pairs and (0,900) is left.
void ReleaseRange(mem_globals* globals, int64_t start, int64_t end) {
    const int64_t count = FreeWordCount(globals);
    int64_t pair = 0;
    while (pair * 2 < count && FreeWords(globals)[pair * 2] < start)
        ++pair;
    void* at = PgEngineInsertMemory(globals->scratch_free_list, pair * 2 * int64_t(sizeof(int64_t)),
                                    2 * int64_t(sizeof(int64_t)));
    const int64_t range[2] = {start, end};
    std::memcpy(at, range, sizeof range);
    PgEngineUnlockMemory(globals->scratch_free_list);
    MergeFreeRanges(globals);
}

// First fit: the start of the first free range that holds the bytes, taken from it.
int64_t TakeRange(mem_globals* globals, int64_t bytes) {
    const int64_t count = FreeWordCount(globals);
    for (int64_t i = 0; i + 1 < count; i += 2) {
        int64_t* words = FreeWords(globals);
        if (words[i + 1] - words[i] >= bytes) {
            const int64_t start = words[i];
            // The range is taken from the front: 40 bytes from (0,100) leave (40,100). Taking all
            // 100 leaves (100,100), an empty range that the merge removes.
            words[i] += bytes;
            MergeFreeRanges(globals);
            return start;
        }
    }
    // Reached when no single range is long enough, even if several together would be; stored
    // ranges are not moved to make room.
    PgEngineRaise(globals, kPgDiskFull, nullptr);
}

// Each read and write of the scratch file seeks first. C also requires this where a stream changes
// between reading and writing.
void Seek(mem_globals* globals, int64_t offset) {
    if (std::fseek(globals->scratch_file, long(offset), SEEK_SET) != 0)
        PgEngineRaise(globals, PgEngineMapFileError(kPgBadPosition), nullptr);
}

// Reads errno, so it has to be called straight after the failed write, before another library call
// can change it.
int64_t WriteStatus() {
    return errno == ENOSPC ? kPgDiskFull : kPgIOError;
}

// Keeps bytes_in_use in step with the block, which is how PgEngineFreeMemory measures what a purge
// gained. The old size is taken first because a successful resize changes it in the handle.
void ResizePurgeBlock(mem_globals* globals, mem_reference ref, int64_t bytes) {
    const int64_t old_bytes = ref->size;
    if (!PgEngineResizeBlock(ref, bytes))
        PgEngineRaise(globals, kPgOutOfMemory, ref);
    globals->bytes_in_use += bytes - old_bytes;
}

// Writes the records out, then puts their file range over the first 16 bytes of the record area
// and cuts the block down to that. The write must come first, as the range overwrites records.
// Empty and discardable references take no room in the file.
void PurgeOut(mem_globals* globals, mem_reference ref) {
    mem_header* header = PgEngineHeader(ref);
    const int64_t bytes = header->rec_count * header->rec_size;
    if (bytes >= 1 && !(header->purge_info & kPgDiscardable)) {
        const int64_t offset = TakeRange(globals, bytes);
        Seek(globals, offset);
        if (std::fwrite(ref->data + kHeaderBytes, 1, size_t(bytes), globals->scratch_file) !=
            size_t(bytes))
            PgEngineRaise(globals, PgEngineMapFileError(WriteStatus()), ref);
        StoredRange(ref)[0] = offset;
        StoredRange(ref)[1] = offset + bytes;
        // Spare capacity is not saved, and the reload makes room for the counted records only.
        header->rec_capacity = header->rec_count;
    }
    ResizePurgeBlock(globals, ref, kPurgedBytes);
    // The header is fetched again because the resize may have moved the block.
    PgEngineHeader(ref)->purge_info |= kPgPurged;
}

// Undoes PurgeOut from the record count and size still in the header. A discardable reference gets
// back its room and its count, but not its former contents.
void Reload(mem_globals* globals, mem_reference ref) {
    mem_header* header = PgEngineHeader(ref);
    const int64_t bytes = header->rec_count * header->rec_size;
    const bool stored = bytes >= 1 && !(header->purge_info & kPgDiscardable);
    // The range is copied out before the resize, which can cut it off: three records of 4 bytes
    // need 12 bytes after the header, fewer than the 16 the range takes up.
    const int64_t start = stored ? StoredRange(ref)[0] : 0;
    const int64_t end = stored ? StoredRange(ref)[1] : 0;
    ResizePurgeBlock(globals, ref, kHeaderBytes + bytes);
    header = PgEngineHeader(ref);
    header->purge_info &= uint16_t(~kPgPurged);
    header->rec_capacity = header->rec_count;
    if (!stored)
        return;
    Seek(globals, start);
    const int64_t wanted = bytes < end - start ? bytes : end - start;
    if (std::fread(ref->data + kHeaderBytes, 1, size_t(wanted), globals->scratch_file) !=
        size_t(wanted))
        PgEngineRaise(globals, PgEngineMapFileError(kPgEndOfFile), ref);
    // Given back only once the records are in memory, since a freed range may be handed to the
    // next purge and overwritten.
    ReleaseRange(globals, start, end);
}

// Gives up the file range without reading it. The reference must still be purged, otherwise the
// words taken for the range are record bytes. The test has to match the one in PurgeOut, which
// decides whether a range was stored at all.
void ReleaseStored(mem_globals* globals, mem_reference ref) {
    const mem_header* header = PgEngineHeader(ref);
    if (header->rec_count * header->rec_size >= 1 && !(header->purge_info & kPgDiscardable))
        ReleaseRange(globals, StoredRange(ref)[0], StoredRange(ref)[1]);
}

} // namespace

// A null procedure selects the default one. The file is set before the init call because the
// default procedure makes its free list only when there is a file.
void PgEngineSetPurgeProc(mem_globals* globals, pg_purge_proc proc, std::FILE* scratch_file) {
    globals->purge_proc = proc ? proc : PgEnginePurgeMemory;
    globals->scratch_file = scratch_file;
    globals->purge_proc(nullptr, globals, kPgPurgeInit);
}

int64_t PgEnginePurgeMemory(mem_reference ref, mem_globals* globals, int64_t verb) {
    if (verb == kPgPurgeInit) {
        if (globals->scratch_file && !globals->scratch_free_list) {
            globals->scratch_free_list = PgEngineAllocMemory(globals, 1, 16, 128, false);
            // The list must stay resident: the range functions read it straight through its data
            // pointer, and every purge or reload of stored records needs it.
            PgEngineSetPurgeInfo(globals->scratch_free_list, kPgNeverPurge, false);
            // The whole file starts as one free range, whose end still fits a 32-bit long, the
            // type in which Seek passes offsets.
            const int64_t whole[2] = {0, 0x7FFFFFFF};
            std::memcpy(FreeWords(globals), whole, sizeof whole);
        }
        return kPgNoError;
    }
    if (!globals->scratch_file || !globals->scratch_free_list)
        return kPgNoScratchFile;
    // Failures raised by the steps below come back as result codes, which both callers in this
    // file test: one stops purging, the other may retry.
    return PgEngineGuard(
        globals,
        [&]() -> int64_t {
            if (verb == kPgPurgeOut)
                PurgeOut(globals, ref);
            else if (verb == kPgPurgeReload)
                Reload(globals, ref);
            else if (verb == kPgPurgeRelease)
                ReleaseStored(globals, ref);
            return kPgNoError;
        },
        [&](int64_t) { return globals->last_error; });
}

// Asks the hook first and counts what it reports as freed, then purges references until the wanted
// bytes are reached. The spared reference is passed to the hook and never chosen here.
int64_t PgEngineFreeMemory(mem_globals* globals, int64_t wanted, mem_reference spare) {
    int64_t freed = 0;
    if (globals->free_memory_hook) {
        freed = globals->free_memory_hook(globals, spare, wanted);
        globals->bytes_in_use -= freed;
        if (freed >= wanted)
            return kPgNoError;
    }
    if (!globals->purge_proc)
        return freed > 0 ? kPgNotEnoughFreed : kPgNoError;
    // Lower priorities go first: a reference of priority 64 is not touched until the third pass,
    // after the passes for 0 and 32 have found nothing more to purge.
    for (int64_t threshold = 0; threshold <= 224; threshold += 32) {
        bool purged_any = true;
        while (purged_any) {
            purged_any = false;
            const int64_t count = globals->registry->size / int64_t(sizeof(mem_reference));
            for (int64_t slot = 0; slot < count; ++slot) {
                // The registry's data is looked up for each slot, as its block may move while a
                // purge runs. Empty slots hold null.
                mem_reference ref = reinterpret_cast<mem_reference*>(globals->registry->data)[slot];
                if (!ref || !IsCandidate(ref, spare, threshold))
                    continue;
                const int64_t before = globals->bytes_in_use;
                const int64_t result = globals->purge_proc(ref, globals, kPgPurgeOut);
                if (result != kPgNoError)
                    return result;
                // The gain is the fall in bytes_in_use, so an installed purge procedure has to
                // keep that count itself.
                freed += before - globals->bytes_in_use;
                purged_any = true;
                if (freed >= wanted)
                    return kPgNoError;
            }
        }
    }
    return kPgNotEnoughFreed;
}

// Returns at once for a resident reference. Otherwise it reloads the records, giving up the
// reserve if memory runs out, and raises on failure with the nesting count restored.
void PgEngineMakeResident(mem_reference ref) {
    mem_header* header = PgEngineHeader(ref);
    if (!(header->purge_info & kPgPurged))
        return;
    mem_globals* globals = header->globals;
    // The count keeps the reference from being purged again once the reload clears kPgPurged,
    // until the work below is done.
    header->purge_info = uint16_t(header->purge_info + kPgReloadNestingStep);
    auto lower_nesting = [&] {
        // Looked up anew, because the reload may have moved the block since the header was first
        // read.
        mem_header* h = PgEngineHeader(ref);
        h->purge_info = uint16_t(h->purge_info - kPgReloadNestingStep);
    };
    PgEngineGuard(
        globals,
        [&] {
            for (;;) {
                const int64_t result = globals->purge_proc
                                           ? globals->purge_proc(ref, globals, kPgPurgeReload)
                                           : kPgNoScratchFile;
                if (result == kPgNoError)
                    break;
                // Only running out of memory is worth another try; any other result is raised
                // here. The loop ends because giving up the reserve raises once it is already
                // gone.
                PgEngineRaiseUnexpected(globals, kPgOutOfMemory, result);
                PgEngineGiveUpReserve(globals, PgEngineGetByteSize(ref) + globals->purge_amount,
                                      ref);
            }
        },
        [&](int64_t) {
            lower_nesting();
            PgEngineRaise(globals, globals->last_error, ref);
        });
    // The reserve is remade before the ceiling is checked, and the nesting count is lowered last,
    // so the reference stays protected through both.
    PgEngineRemakeReserve(globals);
    PgEngineKeepUnderCeiling(globals, ref);
    lower_nesting();
}
