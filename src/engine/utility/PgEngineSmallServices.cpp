#include "engine/utility/PgEngineSmallServices.h"

#include "engine/record/PgEngineRecord.h"

#include <cstring>

bool PgEngineSameWords(const void* a, const void* b, int64_t length) {
    if (length < 2)
        return true;
    return std::memcmp(a, b, size_t(length / 2) * 2) == 0;
}

bool PgEngineIsByteValue(int64_t value) {
    return (value & 0x0FFFFF00) == 0;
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
