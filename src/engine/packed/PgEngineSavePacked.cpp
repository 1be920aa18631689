// Saving an engine record as packed data: the signature block, then every key of the handler
// table in table order through its packer, each block behind its header.
#include "engine/packed/PgEnginePacked.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedImpl.h"
#include "engine/record/PgEngineHandlers.h"

#include <vector>

namespace {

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

class PackedSaver {
public:
    PackedSaver(rozav_rec* rec, pg_data_proc proc, int64_t* position, mem_reference destination)
        : mRec(rec), mProc(proc), mPosition(position), mDestination(destination),
          mData(PgEngineAllocMemoryWithId(rec->globals->mem_globals, 1, 0, 0, rec->record_id)) {}
    ~PackedSaver() { PgEngineDisposeMemory(mData); }
    PackedSaver(const PackedSaver&) = delete;
    PackedSaver& operator=(const PackedSaver&) = delete;

    int64_t WriteSignature(int64_t key) {
        SignatureData(mData);
        return PgEngineWriteKeyBlock(key, mData, kPgPackedVersion, mProc, mPosition, mDestination);
    }

    // The text key writes one block per text block; every other key one block.
    int64_t WriteKey(const data_handler& handler, int64_t settings_count) {
        pg_pack_proc pack = handler.write_handler;
        if (!pack && (handler.handler_flags & kPgStandardWriter))
            pack = PgEnginePackData;
        if (!pack)
            return kPgNoError;
        const int64_t repeats =
            handler.key == kPgKeyText ? PgEngineGetMemorySize(mRec->text_blocks) : 1;
        for (int64_t i = 0; i < repeats; ++i) {
            int64_t count = handler.key == kPgKeySettings ? settings_count : 0;
            int64_t extra = 0;
            PgEngineSetMemorySize(mData, 0);
            pack(mRec, handler.key, mData, &count, i, &extra);
            if (const int64_t error = PgEngineWriteKeyBlock(handler.key, mData, count, mProc,
                                                            mPosition, mDestination))
                return error;
        }
        return kPgNoError;
    }

private:
    rozav_rec* mRec;
    pg_data_proc mProc;
    int64_t* mPosition;
    mem_reference mDestination;
    mem_reference mData;
};

std::vector<data_handler> Handlers(engine_globals* globals) {
    if (!globals->handlers)
        PgEngineInitHandlers(globals);
    PgEngineLocked<data_handler> table(globals->handlers);
    return std::vector<data_handler>(table.Get(), table.Get() + table.Count());
}

} // namespace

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
    return PgEngineGuard(
        memory,
        [&]() -> int64_t {
            PackedSaver saver(rec.Get(), write_proc, position, destination);
            if (const int64_t error = saver.WriteSignature(kPgKeySignature))
                return error;
            for (const data_handler& handler : handlers)
                if (const int64_t error = saver.WriteKey(handler, settings_count))
                    return error;
            return kPgNoError;
        },
        [](int64_t error) { return error; });
}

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
            data_handler handler{};
            handler.key = int16_t(key);
            if (PgEngineGetHandler(rec->globals, &handler) != kPgNoError)
                handler.handler_flags = kPgStandardWriter;
            return saver.WriteKey(handler, 0);
        },
        [](int64_t error) { return error; });
}
