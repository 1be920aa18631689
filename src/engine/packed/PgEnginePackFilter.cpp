#include "engine/packed/PgEnginePacked.h"

#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/record/PgEngineHandlers.h"

namespace {

// A handler answers 0 while it wants to be asked again; one that never stops is left after
// this many calls with the value as it stands.
constexpr int kMaxFilterCalls = 16;

} // namespace

int64_t PgEngineFilterPackError(rozav_rec* rec, mem_reference handlers, int64_t value,
                                int64_t direction, mem_reference item) {
    mem_globals* memory = rec->globals->mem_globals;
    memory->last_error = value;
    if (!handlers && !rec->globals->handlers)
        PgEngineInitHandlers(rec->globals);
    const mem_reference table = handlers ? handlers : rec->globals->handlers;
    const data_handler* entry = PgEngineFindHandler(table, kPgKeyFilter, nullptr);
    if (!entry)
        return value;
    const data_handler handler = *entry;
    PgEngineUnlockMemory(table);
    pg_unpack_proc proc = nullptr;
    if (direction == 0)
        proc = handler.read_handler ? handler.read_handler : PgEngineUnpackKey;
    else if (!(handler.handler_flags & kPgStandardWriter))
        proc = handler.write_handler;
    // The standard packer has nothing to say about a condition: it stands.
    if (proc) {
        int64_t work = 0;
        for (int call = 0; call < kMaxFilterCalls; ++call)
            if (proc(rec, kPgKeyFilter, item, &value, 0, &work) != 0)
                break;
    }
    memory->last_error = value;
    return value;
}
