// Saving an engine record as packed data: the signature block, then every key of the handler
// table in table order through its packer, each block behind its header.
#include "engine/packed/PgEnginePacked.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/record/PgEngineHandlers.h"

#include <algorithm>
#include <vector>

namespace {

// Digits are filled from the last place to the first, so the number comes out most significant
// digit first, padded with zeros and without a terminator. With four digits, 0x1F becomes "001F";
// what does not fit in the given digits is dropped.
void PutHex(uint8_t* to, uint64_t value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = digits - 1; i >= 0; --i) {
        to[i] = uint8_t(kDigits[value & 0xF]);
        value >>= 4;
    }
}

// The data of the signature and end blocks: the one value 0x77AA.
void SignatureData(mem_reference data) {
    pg_pack_state state;
    PgEnginePackShort(&state, kPgPackedSignature);
    PgEngineFinishPack(&state, data);
}

// The verb of the progress the save reports through the record's wait hook.
constexpr int64_t kSaveProgressVerb = 3;
// What the estimate counts for the settings and the page settings.
constexpr int64_t kSettingsEstimate = 2320;
constexpr int64_t kPageSettingsEstimate = 600;
constexpr int64_t kSelectionEstimate = 72;

void ReportProgress(rozav_rec* rec, int64_t current, int64_t total) {
    if (rec->hooks.wait_hook)
        rec->hooks.wait_hook(rec, kSaveProgressVerb, current, total, 0, 0);
}

// An absent list counts as no bytes, so the estimate can ask for lists that the record may not
// have, such as the copied ranges.
int64_t ByteSize(mem_reference ref) {
    return ref ? PgEngineGetByteSize(ref) : 0;
}

// The bytes a key's records may take, for the progress of a save.
int64_t KeyEstimate(rozav_rec* rec, int64_t key) {
    // The result only scales the progress and never limits what is written. Keys not named here
    // count as 0, so a save can write more than the estimate; WriteKey allows for that.
    switch (key) {
    case kPgKeySettings:
        return kSettingsEstimate;
    case kPgKeyText: {
        int64_t bytes = 0;
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i)
            bytes += ByteSize(blocks[i].text);
        return bytes;
    }
    case kPgKeySelection:
        // A record without a selection still counts as one.
        return kSelectionEstimate * std::max<int64_t>(rec->select_count, 1);
    case kPgKeyPageSettings:
        return kPageSettingsEstimate;
    case kPgKeyBlocks:
        return ByteSize(rec->text_blocks);
    case kPgKeyStyleRuns:
        return ByteSize(rec->style_runs);
    case kPgKeyParRuns:
        return ByteSize(rec->par_runs);
    case kPgKeyStyles:
        return ByteSize(rec->style_table);
    case kPgKeyPars:
        return ByteSize(rec->par_table);
    case kPgKeyFonts:
        return ByteSize(rec->font_table);
    case kPgKeyVisibleArea:
        return ByteSize(rec->visible_area);
    case kPgKeyPageArea:
        return ByteSize(rec->page_area);
    case kPgKeyExclusionArea:
        return ByteSize(rec->exclusion_area);
    case kPgKeyCopiedRanges:
        return ByteSize(rec->copied_ranges);
    case kPgKeyPageValues:
        return ByteSize(rec->page_values);
    case kPgKeyValueList:
        return ByteSize(rec->value_list_b);
    default:
        return 0;
    }
}

// Writes blocks one after another through a single data buffer, which it owns and reuses for every
// block. Copying is ruled out because two savers would dispose of the same buffer. The start
// position is kept so that progress counts only this save's bytes, even when the destination
// position was not 0.
class PackedSaver {
public:
    PackedSaver(rozav_rec* rec, pg_data_proc proc, int64_t* position, mem_reference destination,
                int64_t total = 0)
        : mRec(rec), mProc(proc), mPosition(position), mDestination(destination),
          mData(PgEngineAllocMemoryWithId(rec->globals->mem_globals, 1, 0, 0, rec->record_id)),
          mStart(*position), mTotal(total) {}
    ~PackedSaver() { PgEngineDisposeMemory(mData); }
    PackedSaver(const PackedSaver&) = delete;
    PackedSaver& operator=(const PackedSaver&) = delete;

    // The version travels in the count field of the header, where the reader of the signature key
    // finds it; the data holds only the signature value.
    int64_t WriteSignature(int64_t key) {
        SignatureData(mData);
        return PgEngineWriteKeyBlock(key, mData, kPgPackedVersion, mProc, mPosition, mDestination);
    }

    // The text key writes one block per text block; every other key one block.
    int64_t WriteKey(const data_handler& handler, int64_t settings_count) {
        // A handler's own packer goes before the standard one, which is used only where the flag
        // asks for it. A key with neither is passed over without an error.
        pg_pack_proc pack = handler.write_handler;
        if (!pack && (handler.handler_flags & kPgStandardWriter))
            pack = PgEnginePackData;
        if (!pack)
            return kPgNoError;
        // With no text blocks this is 0 and no text is written. The index of each round goes to
        // the packer, which uses it to tell the blocks apart.
        const int64_t repeats =
            handler.key == kPgKeyText ? PgEngineGetMemorySize(mRec->text_blocks) : 1;
        for (int64_t i = 0; i < repeats; ++i) {
            // Only the settings carry the caller's count. For the other keys it starts at 0 and
            // the packer may set it through the pointer.
            int64_t count = handler.key == kPgKeySettings ? settings_count : 0;
            int64_t extra = 0;
            // The buffer still holds the previous block. Emptied first, it stays empty when a
            // packer adds nothing, and PgEngineWriteKeyBlock then writes no block at all.
            PgEngineSetMemorySize(mData, 0);
            pack(mRec, handler.key, mData, &count, i, &extra);
            if (const int64_t error = PgEngineWriteKeyBlock(handler.key, mData, count, mProc,
                                                            mPosition, mDestination))
                return error;
            // Held one below the total, because only PgEngineSaveData may report the end. With a
            // total of 5000 and 6200 bytes written, this reports 4999. A saver made without a
            // total reports nothing.
            if (mTotal > 0)
                ReportProgress(mRec, std::min(*mPosition - mStart, mTotal - 1), mTotal);
        }
        return kPgNoError;
    }

private:
    rozav_rec* mRec;
    pg_data_proc mProc;
    int64_t* mPosition;
    mem_reference mDestination;
    mem_reference mData;
    int64_t mStart;
    int64_t mTotal;
};

// The table is copied so that it is not kept locked while packers, the write procedure and the
// wait hook run. A missing table is set up first.
std::vector<data_handler> Handlers(engine_globals* globals) {
    if (!globals->handlers)
        PgEngineInitHandlers(globals);
    PgEngineLocked<data_handler> table(globals->handlers);
    return std::vector<data_handler>(table.Get(), table.Get() + table.Count());
}

} // namespace

// Writes the header and then the data, both through the same procedure. Null or empty data writes
// nothing and is no error, so a key with nothing to say leaves no trace in the output. The key
// takes 4 hex digits, the length 8 and the count 8: key 5 with 300 bytes and count 2 gives "0005",
// "0000012C" and "00000002".
int64_t PgEngineWriteKeyBlock(int64_t key, mem_reference data, int64_t count,
                              pg_data_proc write_proc, int64_t* position,
                              mem_reference destination) {
    const int64_t length = data ? PgEngineGetMemorySize(data) : 0;
    if (length == 0)
        return kPgNoError;
    pg_data_proc proc = write_proc ? write_proc : PgEngineMemoryWriteProc;
    uint8_t header[kPgBlockHeaderBytes];
    PutHex(header, uint64_t(key) & 0xFFFF, 4);
    PutHex(header + 4, uint64_t(length) & 0xFFFFFFFF, 8);
    PutHex(header + 12, uint64_t(count) & 0xFFFFFFFF, 8);
    int64_t header_length = kPgBlockHeaderBytes;
    // The header is plain memory and the data a memory reference, hence the two different verbs.
    // If the header fails, the data is not attempted.
    if (const int64_t error =
            proc(header, kPgDataCopyToBuffer, position, &header_length, destination))
        return error;
    int64_t data_length = length;
    return proc(data, kPgDataCopyToReference, position, &data_length, destination);
}

int64_t PgEngineSaveData(mem_reference record, pg_data_proc write_proc, int64_t* position,
                         mem_reference destination, int64_t settings_count) {
    PgEngineRecordLock rec(record);
    mem_globals* memory = rec->globals->mem_globals;
    const std::vector<data_handler> handlers = Handlers(rec->globals);
    // At least 1, so that a save of nothing still reports its start and its end.
    int64_t total = 1;
    for (const data_handler& handler : handlers)
        total += KeyEstimate(rec.Get(), handler.key);
    ReportProgress(rec.Get(), 0, total);
    return PgEngineGuard(
        memory,
        [&]() -> int64_t {
            // The saver lives inside the guarded step, so its buffer is released when that step
            // returns.
            PackedSaver saver(rec.Get(), write_proc, position, destination, total);
            int64_t error = saver.WriteSignature(kPgKeySignature);
            // The first error ends the loop, and the blocks of later handlers are not written.
            for (size_t i = 0; i < handlers.size() && error == kPgNoError; ++i)
                error = saver.WriteKey(handlers[i], settings_count);
            // The total is reported only for a complete save; a failed one goes back to 0, here as
            // in the error branch below.
            ReportProgress(rec.Get(), error == kPgNoError ? total : 0, total);
            return error;
        },
        [&](int64_t error) {
            ReportProgress(rec.Get(), 0, total);
            return error;
        });
}

// Writes one key without a signature before it, without progress and with a settings count of 0.
// The end and signature keys share the same data and differ only in the key of their header.
int64_t PgEngineSaveSingleKey(mem_reference record, int64_t key, pg_data_proc write_proc,
                              int64_t* position, mem_reference destination) {
    PgEngineRecordLock rec(record);
    mem_globals* memory = rec->globals->mem_globals;
    return PgEngineGuard(
        memory,
        [&]() -> int64_t {
            PackedSaver saver(rec.Get(), write_proc, position, destination);
            if (key == kPgKeyEnd || key == kPgKeySignature)
                return saver.WriteSignature(key);
            // A key the handler table does not know falls back to the standard packer: the handler
            // starts zeroed, so it has no packer of its own, and the flag makes WriteKey choose
            // PgEnginePackData.
            data_handler handler{};
            handler.key = int16_t(key);
            if (PgEngineGetHandler(rec->globals, &handler) != kPgNoError)
                handler.handler_flags = kPgStandardWriter;
            return saver.WriteKey(handler, 0);
        },
        [](int64_t error) { return error; });
}
