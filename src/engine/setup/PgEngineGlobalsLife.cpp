#include "engine/setup/PgEngineGlobalsLife.h"

#include "engine/hooks/PgEngineDefaultHooks.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"

#include <cstring>

namespace {

void NoRecordNotice(mem_reference, int64_t) {}

// Nothing builds the list of records that this hook would walk, so there is never
// anything for it to free.
int64_t FreeNothing(mem_globals*, mem_reference, int64_t) {
    return 0;
}

void DisposeMeasureCache(engine_globals* globals) {
    for (measure_slot& slot : globals->measure_cache) {
        PgEngineDisposeIfAny(slot.positions);
        PgEngineDisposeIfAny(slot.types);
        slot = measure_slot{nullptr, nullptr, -1, 0, 0, 0, 0};
    }
}

} // namespace

void PgEngineInitGlobals(engine_globals* globals, mem_globals* memory) {
    std::memset(static_cast<void*>(globals), 0, sizeof *globals);
    globals->mem_globals = memory;
    globals->record_notify = NoRecordNotice;
    PgEngineInstallDefaultHooks(globals);
    memory->free_memory_hook = FreeNothing;
    PgEngineInitPlatformGlobals(globals);
    for (measure_slot& slot : globals->measure_cache)
        slot.block_begin = -1;
    PgEngineGuardRaise(
        memory,
        [&] {
            for (measure_slot& slot : globals->measure_cache) {
                slot.positions = PgEngineAllocMemory(memory, 4, 0, 16, false);
                slot.types = PgEngineAllocMemory(memory, 2, 0, 0, false);
                PgEngineSetPurgeInfo(slot.positions, 224, false);
                PgEngineSetPurgeInfo(slot.types, 224, false);
            }
        },
        [&](int64_t) {
            DisposeMeasureCache(globals);
            PgEngineDisposePlatformGlobals(globals);
        });
}

void PgEngineDisposeGlobals(engine_globals* globals) {
    DisposeMeasureCache(globals);
    if (globals->handlers) {
        PgEngineDisposeMemory(globals->handlers);
        globals->handlers = nullptr;
    }
    PgEngineDisposePlatformGlobals(globals);
}
