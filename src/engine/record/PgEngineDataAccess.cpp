// The packed-data handler table and the data access procedures through which packed
// data travels to and from memory references and stream files.
#include "engine/record/PgEngineGlobals.h"

#include "engine/memory/PgEngineLocked.h"

#include <cstring>
#include <sys/stat.h>

namespace {

std::FILE* FileOf(mem_reference source) {
    PgEngineLocked<std::FILE*> handle(source);
    return *handle;
}

// Reads past the end of the source are refused as the end of file.
bool Within(int64_t size, int64_t position, int64_t length) {
    return position >= 0 && length >= 0 && position <= size && length <= size - position;
}

int64_t SeekFile(std::FILE* file, int64_t position) {
    if (position < 0 || std::fseek(file, long(position), SEEK_SET) != 0)
        return PgEngineMapFileError(kPgBadPosition);
    return kPgNoError;
}

// Where a transfer of length bytes lands: the buffer itself, or (verb 1) the reference
// the buffer names, resized to the length and locked until the transfer is done.
void* TransferTarget(void* buffer, int64_t verb, int64_t length, mem_reference* locked) {
    *locked = nullptr;
    if (verb != kPgDataCopyToReference)
        return buffer;
    *locked = static_cast<mem_reference>(buffer);
    PgEngineSetMemorySize(*locked, length);
    return PgEngineLockMemory(*locked);
}

} // namespace

void PgEngineInitHandlers(engine_globals* globals) {
    if (globals->handlers)
        PgEngineSetMemorySize(globals->handlers, 0);
    else
        globals->handlers =
            PgEngineAllocMemory(globals->mem_globals, sizeof(data_handler), 0, 23, true);
    const auto add = [&](int64_t key) {
        auto* entry = static_cast<data_handler*>(PgEngineAppendMemory(globals->handlers, 1, true));
        PgEngineInitHandler(entry, key);
        PgEngineUnlockMemory(globals->handlers);
    };
    for (int64_t key = 0; key <= 26; ++key)
        if (key != 3 && key != 20 && key != 24)
            add(key);
    add(296);
    add(297);
}

// The unpacker and packer of the standard keys belong to the packed data format; until a
// reader or writer installs them an entry carries the file access procedures only.
void PgEngineInitHandler(data_handler* entry, int64_t key) {
    *entry = data_handler{};
    entry->key = int16_t(key);
    entry->handler_flags = kPgStandardReader | kPgStandardWriter;
    entry->read_proc = PgEngineFileReadProc;
    entry->write_proc = PgEngineFileWriteProc;
}

int64_t PgEngineMemoryReadProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                               mem_reference source) {
    const int64_t size = PgEngineGetMemorySize(source);
    switch (verb) {
    case kPgDataSize:
        *static_cast<int64_t*>(buffer) = size;
        return kPgNoError;
    case kPgDataSource:
        *static_cast<mem_reference*>(buffer) = source;
        return kPgNoError;
    case kPgDataCopyToBuffer:
    case kPgDataCopyToReference: {
        if (!Within(size, *position, *length))
            return kPgEndOfFile;
        mem_reference destination = nullptr;
        void* to = TransferTarget(buffer, verb, *length, &destination);
        const auto* from = static_cast<const uint8_t*>(PgEngineLockMemory(source));
        std::memcpy(to, from + *position, size_t(*length));
        PgEngineUnlockMemory(source);
        if (destination)
            PgEngineUnlockMemory(destination);
        *position += *length;
        return kPgNoError;
    }
    default:
        return kPgNoError;
    }
}

int64_t PgEngineMemoryWriteProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                                mem_reference destination) {
    if (verb == kPgDataSetSize) {
        PgEngineSetMemorySize(destination, *position);
        return kPgNoError;
    }
    if (verb != kPgDataCopyToBuffer && verb != kPgDataCopyToReference)
        return kPgNoError;
    const int64_t size = PgEngineGetMemorySize(destination);
    const int64_t at = *position < size ? (*position < 0 ? 0 : *position) : size;
    if (at + *length > size)
        PgEngineSetMemorySize(destination, at + *length);
    mem_reference from_ref =
        verb == kPgDataCopyToReference ? static_cast<mem_reference>(buffer) : nullptr;
    const void* from = from_ref ? PgEngineLockMemory(from_ref) : buffer;
    auto* to = static_cast<uint8_t*>(PgEngineLockMemory(destination));
    std::memcpy(to + at, from, size_t(*length));
    PgEngineUnlockMemory(destination);
    if (from_ref)
        PgEngineUnlockMemory(from_ref);
    *position = at + *length;
    return kPgNoError;
}

int64_t PgEngineFileReadProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                             mem_reference source) {
    std::FILE* file = FileOf(source);
    if (verb == kPgDataSize) {
        struct stat status;
        if (fstat(fileno(file), &status) != 0)
            return kPgIOError;
        *static_cast<int64_t*>(buffer) = int64_t(status.st_size);
        return kPgNoError;
    }
    if (verb == kPgDataSource) {
        *static_cast<std::FILE**>(buffer) = file;
        return kPgNoError;
    }
    if (const int64_t error = SeekFile(file, *position))
        return error;
    if (verb == kPgDataSeek || (verb != kPgDataCopyToBuffer && verb != kPgDataCopyToReference))
        return kPgNoError;
    if (*length < 0)
        return kPgIOError;
    mem_reference destination = nullptr;
    void* to = TransferTarget(buffer, verb, *length, &destination);
    const size_t read = std::fread(to, 1, size_t(*length), file);
    if (destination)
        PgEngineUnlockMemory(destination);
    if (read != size_t(*length))
        return kPgIOError;
    *position += *length;
    return kPgNoError;
}

int64_t PgEngineFileWriteProc(void* buffer, int64_t verb, int64_t* position, int64_t* length,
                              mem_reference destination) {
    std::FILE* file = FileOf(destination);
    if (verb == kPgDataSetSize)
        return kPgNoError;
    if (const int64_t error = SeekFile(file, *position))
        return error;
    if (verb != kPgDataCopyToBuffer && verb != kPgDataCopyToReference)
        return kPgNoError;
    if (*length < 0)
        return kPgIOError;
    mem_reference from_ref =
        verb == kPgDataCopyToReference ? static_cast<mem_reference>(buffer) : nullptr;
    const void* from = from_ref ? PgEngineLockMemory(from_ref) : buffer;
    const size_t written = std::fwrite(from, 1, size_t(*length), file);
    if (from_ref)
        PgEngineUnlockMemory(from_ref);
    if (written != size_t(*length))
        return kPgIOError;
    *position += *length;
    return kPgNoError;
}
