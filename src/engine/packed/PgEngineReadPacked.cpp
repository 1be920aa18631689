// The block loop of a packed read: headers checked against the source, each block handed to
// its key's unpacker, and the record finished however the read ends.
#include "engine/packed/PgEnginePacked.h"

#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineHex.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/packed/PgEngineReadPackedInternals.h"
#include "engine/record/PgEngineHandlers.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kWaitVerb = 4;

// A block header in the order its digits stand: 4 for the key, then 8 for the length of the data
// behind the header, then 8 for a count that is passed to the key's reader. All are hexadecimal
// text.
struct block_header {
    int64_t key;
    int64_t length;
    int64_t count;
};

// A header field of exactly count digits.
bool ParseField(const uint8_t* digits, int count, int64_t* value) {
    // The sign is turned away here, so length and count cannot come out negative; negative keys
    // are written as 16-bit patterns instead.
    return digits[0] != '-' && PgEngineParseHexNumber(digits, count, value) == count;
}

bool ParseHeader(const uint8_t* bytes, block_header* header) {
    int64_t key = 0;
    if (!ParseField(bytes, 4, &key) || !ParseField(bytes + 4, 8, &header->length) ||
        !ParseField(bytes + 12, 8, &header->count))
        return false;
    // The four digits are a signed 16-bit number: FFFF gives -1, the signature key, FFFE gives -2,
    // the end key, and 0128 gives 296.
    header->key = int16_t(uint16_t(key));
    return true;
}

void Wait(rozav_rec* rec, int64_t position, int64_t size) {
    if (rec->hooks.wait_hook)
        rec->hooks.wait_hook(rec, kWaitVerb, position, size, 0, 0);
}

// Walks the blocks of one source and applies them to one record. It owns none of its references;
// the caller disposes of the set and the scratch memory. Errors leave Run by being raised, so it
// has to run inside PgEngineGuard.
class PackedReader {
public:
    PackedReader(rozav_rec* rec, mem_reference record, pg_data_proc proc, mem_reference source,
                 mem_reference set, mem_reference scratch)
        : mRec(rec), mRecord(record), mProc(proc), mSource(source), mSet(set), mScratch(scratch) {}

    // The position moves on once a block is finished. After an error it still stands at the header
    // of the block that failed.
    void Run(int64_t* position) {
        mem_globals* memory = mRec->globals->mem_globals;
        int64_t size = 0;
        int64_t ignored = 0;
        // Errors of the data procedure pass through the filter, which decides the number that is
        // finally raised.
        if (const int64_t error = mProc(&size, kPgDataSize, &ignored, &ignored, mSource))
            Raise(PgEngineFilterPackError(mRec, mSet, error, 0));
        mSize = size;
        // Starting at or behind the end is an error, not an empty read.
        if (*position >= size)
            PgEngineRaise(memory, kPgEndOfFile, mRecord);
        bool first = true;
        bool subordinate = false;
        // One value for the whole run: each reader gets its address, so what one block leaves
        // there reaches the next.
        int64_t extra = 0;
        while (*position < size) {
            Wait(mRec, *position, size);
            if (size - *position < kPgBlockHeaderBytes)
                Raise(kPgBadSignature);
            uint8_t bytes[kPgBlockHeaderBytes];
            // The procedure takes its offset and length by address, so it gets copies and the real
            // position stays untouched.
            int64_t at = *position;
            int64_t length = kPgBlockHeaderBytes;
            if (const int64_t error = mProc(bytes, kPgDataCopyToBuffer, &at, &length, mSource))
                Raise(PgEngineFilterPackError(mRec, mSet, error, 0));
            block_header header{};
            if (!ParseHeader(bytes, &header))
                Raise(kPgBadSignature);
            const int64_t data_at = *position + kPgBlockHeaderBytes;
            // The header is known to lie inside the source, so the right side is at least 0 and a
            // large length cannot overflow a sum.
            if (header.length > size - data_at)
                Raise(kPgBadSignature);
            // Tested before the first-block rule and even among skipped blocks. The position ends
            // behind the end block, and whatever follows it is left unread.
            if (header.key == kPgKeyEnd) {
                *position = data_at + header.length;
                mEnded = true;
                return;
            }
            if (first && header.key != kPgKeySignature && header.key != kPgKeySettings)
                Raise(kPgBadSignature);
            // A subordinate record starts here; nothing supplies one, so its blocks are
            // passed over.
            if (!first && header.key == kPgKeySettings && header.count != 0)
                subordinate = true;
            // Cleared after the tests above, so a settings block that opens the data counts as the
            // record's own whatever its count. Once subordinate is set it stays set for the rest
            // of the run, while headers are still checked.
            first = false;
            if (!subordinate)
                Apply(header, data_at, &extra);
            *position = data_at + header.length;
        }
    }

    bool Ended() const { return mEnded; }
    int64_t Size() const { return mSize; }

private:
    [[noreturn]] void Raise(int64_t error) {
        PgEngineRaise(mRec->globals->mem_globals, error, mRecord);
    }

    void Apply(const block_header& header, int64_t data_at, int64_t* extra) {
        pg_unpack_proc read = nullptr;
        if (header.key == kPgKeySignature) {
            // The signature does not depend on the handler set, so a set limited to a few keys
            // still has it checked.
            read = PgEngineUnpackKey;
        } else if (header.key == kPgKeyFixup) {
            // The fix-up handler is told of the read's fonts, styles and formats once the data
            // is in; a block of its key holds nothing it reads, so it is a block of no handler.
        } else if (data_handler* entry = PgEngineFindHandler(mSet, header.key, nullptr)) {
            // The handler's own reader comes first, and the standard one steps in where the flag
            // allows it. The pointer is copied out before the set is unlocked, as entry points
            // into it.
            read = entry->read_handler;
            if (!read && (entry->handler_flags & kPgStandardReader))
                read = PgEngineUnpackKey;
            PgEngineUnlockMemory(mSet);
        }
        if (!read) {
            // The filter decides about a block without a reader: 0 passes over it, any other
            // result ends the read.
            if (const int64_t error = PgEngineFilterPackError(mRec, mSet, kPgFilterNoHandler, 0))
                Raise(error);
            return;
        }
        int64_t at = data_at;
        int64_t length = header.length;
        // One scratch reference takes the data of block after block, so a reader must copy
        // whatever it wants to keep.
        if (const int64_t error = mProc(mScratch, kPgDataCopyToReference, &at, &length, mSource))
            Raise(PgEngineFilterPackError(mRec, mSet, error, 0));
        int64_t count = header.count;
        // A result of 0 is an error for the signature alone; for other keys it is ignored.
        if (read(mRec, header.key, mScratch, &count, data_at, extra) == 0 &&
            header.key == kPgKeySignature)
            Raise(kPgBadSignature);
    }

    rozav_rec* mRec;
    mem_reference mRecord;
    pg_data_proc mProc;
    mem_reference mSource;
    mem_reference mSet;
    mem_reference mScratch;
    int64_t mSize = 0;
    bool mEnded = false;
};

} // namespace

int64_t PgEngineReadPackedData(mem_reference record, int64_t* position, const int16_t* keys,
                               int64_t key_count, pg_data_proc read_proc, mem_reference source) {
    // A plain static: the nesting guard of reads within reads, back at 0 after each read.
    static int sDepth = 0;
    // Tested before the increment, so a refused call leaves the depth as it was. Depths 0 to 4 go
    // ahead, and a sixth read inside five others is refused.
    if (sDepth >= kPgMaxPackedNesting)
        return kPgBadSignature;
    ++sDepth;
    // Brings the depth down again on whichever return is taken.
    struct DepthScope {
        ~DepthScope() { --sDepth; }
    } depth_scope;
    PgEngineRecordLock rec(record);
    engine_globals* globals = rec->globals;
    mem_globals* memory = globals->mem_globals;
    if (!globals->handlers)
        PgEngineInitHandlers(globals);
    const int64_t previous_id = memory->current_mem_id;
    // Set to the record's identifier for the length of the read and put back before either of the
    // later returns.
    memory->current_mem_id = rec->record_id;
    const mem_reference set = PgEngineMakeHandlerSet(globals, keys, key_count);
    const mem_reference scratch = PgEngineAllocMemoryWithId(memory, 1, 0, 0, rec->record_id);
    // What the record held is discarded before the first block arrives.
    PgEngineDiscardRecordSlots(rec.Get());
    PackedReader reader(rec.Get(), record, read_proc ? read_proc : PgEngineMemoryReadProc, source,
                        set, scratch);
    // A raised error comes back as a plain result, so the finishing and disposal below run after a
    // failed read too.
    const int64_t result = PgEngineGuard(
        memory,
        [&]() -> int64_t {
            reader.Run(position);
            return kPgNoError;
        },
        [&](int64_t error) -> int64_t { return error; });
    // Finishing allocates only what a table or list needs to be whole again.
    PgEngineFinishUnpack(rec.Get(), set);
    PgEngineDisposeMemory(scratch);
    // Disposed of after PgEngineFinishUnpack, which still uses the set.
    PgEngineDisposeMemory(set);
    // Reports the full size once more, unless an end block closed the data exactly at the source's
    // end. It is sent when the blocks ran out without an end block, or when bytes follow it.
    if (result == kPgNoError && !(reader.Ended() && *position == reader.Size()))
        Wait(rec.Get(), reader.Size(), reader.Size());
    memory->current_mem_id = previous_id;
    // A quiet stop counts as success: the record keeps the blocks applied so far, and the error is
    // cleared.
    if (result == kPgQuietStop) {
        memory->last_error = kPgNoError;
        return kPgNoError;
    }
    if (result != kPgNoError)
        memory->last_error = result;
    return result;
}

// Finds where packed data ends without applying any of it. If the size cannot be had or nothing
// lies ahead, the larger of position and size is returned, so the result never falls behind the
// start.
int64_t PgEngineSkipToPackedEnd(int64_t position, pg_data_proc read_proc, mem_reference source) {
    pg_data_proc proc = read_proc ? read_proc : PgEngineMemoryReadProc;
    int64_t size = 0;
    int64_t ignored = 0;
    if (proc(&size, kPgDataSize, &ignored, &ignored, source) != kPgNoError || position >= size)
        return std::max(position, size);
    std::vector<uint8_t> bytes(size_t(size - position));
    int64_t at = position;
    int64_t length = int64_t(bytes.size());
    if (proc(bytes.data(), kPgDataCopyToBuffer, &at, &length, source) != kPgNoError)
        return size;
    const int64_t count = int64_t(bytes.size());
    const auto header_at = [&](int64_t i, block_header* header) {
        // The order matters: the room for a header is proved before its digits are parsed, and its
        // length is compared last.
        return count - i >= kPgBlockHeaderBytes && ParseHeader(&bytes[size_t(i)], header) &&
               header->length <= count - i - kPgBlockHeaderBytes;
    };
    // The blocks whose headers still read are stepped over whole.
    block_header header{};
    // Each step is at least one header long, so the walk always moves forward.
    for (int64_t i = 0; header_at(i, &header); i += kPgBlockHeaderBytes + header.length)
        if (header.key == kPgKeyEnd)
            return position + i + kPgBlockHeaderBytes + header.length;
    // A header that does not read hides where its block ends: the end block is looked for.
    for (int64_t i = 0; i + kPgBlockHeaderBytes <= count; ++i)
        if (bytes[size_t(i)] == 'F' && header_at(i, &header) && header.key == kPgKeyEnd)
            return position + i + kPgBlockHeaderBytes + header.length;
    // Neither pass found an end block, so the rest of the source is taken as belonging to the
    // data.
    return size;
}

int64_t PgEngineIsPackedData(mem_reference source, pg_data_proc read_proc, int64_t position) {
    static constexpr uint8_t kSignature[] = {'F', 'F', 'F', 'F', '0', '0',
                                             '0', '0', '0', '0', '0', '6'};
    static constexpr uint8_t kData[] = {0x01, '7', '7', 'A', 'A', 0x03};
    pg_data_proc proc = read_proc ? read_proc : PgEngineMemoryReadProc;
    uint8_t bytes[kPgBlockHeaderBytes + sizeof kData];
    int64_t at = position;
    int64_t length = sizeof bytes;
    // Starts as a refusal, so a failed copy and a mismatch both give it.
    int64_t result = kPgBadSignature;
    // The header's count digits lie between the two compared parts and may hold anything.
    if (proc(bytes, kPgDataCopyToBuffer, &at, &length, source) == kPgNoError &&
        std::memcmp(bytes, kSignature, sizeof kSignature) == 0 &&
        std::memcmp(bytes + kPgBlockHeaderBytes, kData, sizeof kData) == 0)
        result = kPgNoError;
    int64_t ignored = 0;
    // Sends the source back to the starting position after a match or a refusal; the result of the
    // seek is not looked at.
    proc(nullptr, kPgDataSeek, &position, &ignored, source);
    return result;
}
