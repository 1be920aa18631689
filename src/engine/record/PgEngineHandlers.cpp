#include "engine/record/PgEngineHandlers.h"

#include "engine/memory/PgEngineLocked.h"

#include <algorithm>

namespace {

constexpr int64_t kSetGrowth = 2;

mem_reference TableOf(engine_globals* globals) {
    if (!globals->handlers)
        PgEngineInitHandlers(globals);
    return globals->handlers;
}

} // namespace

data_handler* PgEngineFindHandler(mem_reference table, int64_t key, int64_t* index) {
    if (index)
        *index = 0;
    if (!table || key < 0 || key > INT16_MAX)
        return nullptr;
    auto* entries = static_cast<data_handler*>(PgEngineLockMemory(table));
    const int64_t count = PgEngineGetMemorySize(table);
    int64_t at = 0;
    while (at < count && entries[at].key < key)
        ++at;
    if (index)
        *index = at;
    if (at < count && entries[at].key == key)
        return &entries[at];
    PgEngineUnlockMemory(table);
    return nullptr;
}

void PgEngineSetHandler(engine_globals* globals, int64_t key, pg_unpack_proc read_handler,
                        pg_pack_proc write_handler, pg_data_proc read_proc,
                        pg_data_proc write_proc) {
    const mem_reference table = TableOf(globals);
    if (key < 0 || key > INT16_MAX)
        return;
    int64_t index = 0;
    data_handler* entry = PgEngineFindHandler(table, key, &index);
    if (!entry) {
        entry = static_cast<data_handler*>(PgEngineInsertMemory(table, index, 1));
        PgEngineInitHandler(entry, key);
    }
    if (read_handler) {
        entry->read_handler = read_handler;
        entry->handler_flags &= ~kPgStandardReader;
    }
    if (write_handler) {
        entry->write_handler = write_handler;
        entry->handler_flags &= ~kPgStandardWriter;
    }
    if (read_proc)
        entry->read_proc = read_proc;
    if (write_proc)
        entry->write_proc = write_proc;
    PgEngineUnlockMemory(table);
}

int64_t PgEngineGetHandler(engine_globals* globals, data_handler* handler) {
    const data_handler* entry = PgEngineFindHandler(TableOf(globals), handler->key, nullptr);
    if (!entry)
        return kPgNoHandler;
    *handler = *entry;
    PgEngineUnlockMemory(globals->handlers);
    return kPgNoError;
}

int64_t PgEngineRemoveHandler(engine_globals* globals, int64_t key) {
    int64_t index = 0;
    if (!PgEngineFindHandler(globals->handlers, key, &index))
        return kPgNoHandler;
    PgEngineUnlockMemory(globals->handlers);
    PgEngineDeleteMemory(globals->handlers, index, 1);
    if (PgEngineGetMemorySize(globals->handlers) == 0) {
        PgEngineDisposeMemory(globals->handlers);
        globals->handlers = nullptr;
    }
    return kPgNoError;
}

mem_reference PgEngineMakeHandlerSet(engine_globals* globals, const int16_t* keys, int64_t count) {
    const mem_reference table = TableOf(globals);
    if (!keys)
        return PgEngineDuplicateMemory(table);
    const mem_reference set =
        PgEngineAllocMemory(globals->mem_globals, sizeof(data_handler), 0, kSetGrowth, true);
    for (int64_t i = 0; i < count; ++i) {
        const data_handler* entry = PgEngineFindHandler(table, keys[i], nullptr);
        if (!entry)
            continue;
        const data_handler copy = *entry;
        PgEngineUnlockMemory(table);
        *static_cast<data_handler*>(PgEngineAppendMemory(set, 1, false)) = copy;
        PgEngineUnlockMemory(set);
    }
    return set;
}

int64_t PgEngineNullReadHandler(rozav_rec*, int64_t, mem_reference, int64_t*, int64_t,
                                int64_t* extra) {
    *extra = 0;
    return 1;
}

int64_t PgEngineNullWriteHandler(rozav_rec*, int64_t, mem_reference data, int64_t*, int64_t,
                                 int64_t* extra) {
    *extra = 0;
    if (data)
        PgEngineSetMemorySize(data, 0);
    return 1;
}

void PgEngineInitValueStream(pg_value_stream* stream, mem_reference bytes, int64_t position) {
    *stream = pg_value_stream{};
    stream->bytes = bytes;
    stream->start = position;
    stream->position = position;
    const int64_t size = PgEngineGetMemorySize(bytes);
    const int64_t at = std::clamp<int64_t>(position, 0, size);
    stream->current = static_cast<const uint8_t*>(PgEngineGetRecordPtr(bytes, 0, false)) + at;
    stream->remaining = size - at;
}
