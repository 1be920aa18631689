// Writes older binary script files for the tests and the fuzz seeds: the 20-byte header, an
// engine document (the engine's own records of a text, or the signature alone) and records
// of the script's keys, each built from packed items.
#pragma once

#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineEmbedPacking.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEnginePacked.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"

#include <cstdio>
#include <cstdint>
#include <string>

namespace qs::test {

// The items of one record or nested object.
class Q4Items {
public:
    Q4Items& Short(int64_t value) {
        PgEnginePackShort(&mState, value);
        return *this;
    }
    Q4Items& Long(int64_t value) {
        PgEnginePackLong(&mState, value);
        return *this;
    }
    // A length byte and the bytes, as a block; nothing at all for the empty string when
    // written without its length byte.
    Q4Items& PString(const std::string& text) {
        std::string bytes(1, char(uint8_t(text.size() > 255 ? 255 : text.size())));
        bytes += text;
        PgEnginePackRawBytes(&mState, bytes.data(), int64_t(bytes.size()));
        return *this;
    }
    Q4Items& Raw(const std::string& bytes) {
        PgEnginePackRawBytes(&mState, bytes.data(), int64_t(bytes.size()));
        return *this;
    }
    Q4Items& Object(const Q4Items& inner) { return Raw(inner.Bytes()); }
    Q4Items& Color(int red, int green, int blue) {
        return Long(red).Long(green).Long(blue).Long(0);
    }
    Q4Items& Rect(int top, int left, int bottom, int right) {
        return Long(top).Long(left).Long(bottom).Long(right);
    }
    // The items with their end code.
    std::string Bytes() const {
        pg_pack_state copy = mState;
        mem_reference out =
            PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals, 1, 0, 0, false);
        PgEngineFinishPack(&copy, out);
        std::string bytes;
        {
            PgEngineLocked<uint8_t> locked(out);
            bytes.assign(reinterpret_cast<const char*>(locked.Get()),
                         size_t(PgEngineGetMemorySize(out)));
        }
        PgEngineDisposeMemory(out);
        return bytes;
    }

private:
    pg_pack_state mState;
};

// A counted list: the count, then each object as a block.
inline Q4Items Q4List(std::initializer_list<Q4Items> objects) {
    Q4Items list;
    list.Short(int64_t(objects.size()));
    for (const Q4Items& object : objects)
        list.Object(object);
    return list;
}

inline std::string Q4BlockHeader(int key, int64_t length, int64_t count = 0) {
    char header[21];
    std::snprintf(header, sizeof header, "%04X%08llX%08llX", unsigned(uint16_t(key)),
                  static_cast<unsigned long long>(length), static_cast<unsigned long long>(count));
    return std::string(header, 20);
}

inline std::string Q4Record(int key, const std::string& data) {
    return Q4BlockHeader(key, int64_t(data.size())) + data;
}

// The header, first value 20, the other fields anything.
inline std::string Q4FileHeader() {
    return std::string("\x00\x00\x00\x14\x00\x00\x00\x04\x00\x01\x00\x02\x00\x00\x00\x00\x00\x00"
                       "\x00\x00",
                       20);
}

inline std::string Q4Signature() {
    return Q4Record(-1, std::string("\x01" "77AA\x03", 6));
}

inline std::string Q4End() {
    return Q4BlockHeader(-2, 0);
}

// The engine's records of a text, without their end: what an older file holds first.
inline std::string Q4EngineRecords(mem_reference record) {
    mem_reference out =
        PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals, 1, 0, 0, false);
    int64_t position = 0;
    PgEngineSaveData(record, PgEngineMemoryWriteProc, &position, out, 0);
    std::string bytes;
    {
        PgEngineLocked<uint8_t> locked(out);
        bytes.assign(reinterpret_cast<const char*>(locked.Get()), size_t(position));
    }
    PgEngineDisposeMemory(out);
    return bytes;
}

// The engine's object records of a text: what follows its other records.
inline std::string Q4EngineObjects(mem_reference record) {
    mem_reference out =
        PgEngineAllocMemory(QKRozavDependancyMgr::Globals().mem_globals, 1, 0, 0, false);
    int64_t position = 0;
    PgEngineWriteEmbeds(record, PgEngineMemoryWriteProc, &position, out);
    std::string bytes;
    {
        PgEngineLocked<uint8_t> locked(out);
        bytes.assign(reinterpret_cast<const char*>(locked.Get()), size_t(position));
    }
    PgEngineDisposeMemory(out);
    return bytes;
}

// A whole file: header, signature, the records given, end.
inline std::string Q4File(const std::string& records) {
    return Q4FileHeader() + Q4Signature() + records + Q4End();
}

} // namespace qs::test
