#include "engine/utility/PgEngineSmallServices.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/utility/PgEnginePlatformServices.h"

#include <cstring>

bool PgEngineSameWords(const void* a, const void* b, int64_t length) {
    if (length < 2)
        return true;
    return std::memcmp(a, b, size_t(length / 2) * 2) == 0;
}

bool PgEngineIsByteValue(int64_t value) {
    return (value & 0x0FFFFF00) == 0;
}

int64_t PgEngineCountBlocks(mem_reference record) {
    return PgEngineGetMemorySize(PgEngineRecordLock(record)->text_blocks);
}

int64_t PgEngineCopyBlock(mem_reference record, int64_t offset, text_block* out, bool build) {
    PgEngineRecordLock rec(record);
    int64_t index = 0;
    const int64_t at = PgEngineClampOffset(rec.Get(), offset);
    *out = *PgEngineFindBlock(rec.Get(), at, &index, build, true);
    PgEngineUnlockMemory(rec->text_blocks);
    return index;
}

void* PgEngineGetTextSource(mem_reference record) {
    return PgEngineRecordLock(record)->text_source;
}

void PgEngineSetPortWord(mem_reference record, const int64_t* value) {
    PgEngineRecordLock rec(record);
    rec->port_word = *value;
    ++rec->change_count;
}

void PgEngineGetPortWord(mem_reference record, int64_t* out) {
    *out = PgEngineRecordLock(record)->port_word;
}

int64_t PgEngineNextUniqueId(mem_reference record) {
    // The last record of the chain holds the counter, so that every record of one chain
    // numbers from the same place. A chain that loops back is cut where it returns.
    mem_reference last = record;
    for (int guard = 0; guard < 1024; ++guard) {
        mem_reference next = PgEngineRecordLock(last)->linked_from;
        if (!next || next == record)
            break;
        last = next;
    }
    return ++PgEngineRecordLock(last)->unique_counter;
}

int64_t PgEngineToDeviceUnits(const rozav_rec* rec, int64_t value) {
    return PgEngineToDevice(rec, value << 16) >> 16;
}

int64_t PgEngineFromDeviceUnits(const rozav_rec* rec, int64_t value) {
    return PgEngineFromDevice(rec, value << 16) >> 16;
}

int64_t PgEngineIsRtf(mem_reference source, pg_data_proc read, int64_t position) {
    if (!read)
        read = PgEngineFileReadProc;
    char head[5] = {};
    int64_t at = position;
    int64_t length = sizeof head;
    const int64_t error = read(head, kPgDataCopyToBuffer, &at, &length, source);
    int64_t reset_at = position;
    int64_t none = 0;
    read(nullptr, kPgDataSeek, &reset_at, &none, source);
    return error == 0 && std::memcmp(head, "{\\rtf", sizeof head) == 0 ? 0 : kPgBadSignature;
}

int64_t PgEngineMatchControlWord(const char* text, const char* pattern) {
    if (!text[0] || text[0] != pattern[0])
        return 0;
    for (int64_t i = 1;; ++i) {
        if (pattern[i] == '[')
            return i + 1;
        if (pattern[i] == '*') {
            const char* bracket = std::strchr(pattern + i, '[');
            return bracket ? bracket - pattern + 1 : 0;
        }
        if (pattern[i] == 0)
            return text[i] == 0 ? i : 0;
        if (text[i] != pattern[i])
            return 0;
    }
}
