// Packed data as a writer that kept one byte a character wrote it: the settings without the
// 16-bit text flags, in the Mac Roman set, the text and the first font's name as bytes.
#pragma once

#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/packed/PgEnginePackedFields.h"
#include "engine/packed/PgEnginePackedInternals.h"
#include "engine/record/PgEngineRecordAccess.h"

#include <cstdio>
#include <string>

namespace qs::test {

inline std::string PackedBlock(int64_t key, const std::string& data, int64_t count) {
    char header[21];
    std::snprintf(header, sizeof header, "%04X%08X%08X", unsigned(uint16_t(key)),
                  unsigned(data.size()), unsigned(count));
    return std::string(header, 20) + data;
}

inline std::string FinishedPack(pg_pack_state* state, mem_globals* memory) {
    mem_reference out = PgEngineAllocMemory(memory, 1, 0, 0, false);
    PgEngineFinishPack(state, out);
    std::string bytes;
    {
        PgEngineLocked<char> data(out);
        bytes.assign(data.Get(), size_t(data.Count()));
    }
    PgEngineDisposeMemory(out);
    return bytes;
}

// The record's packed data (saved, of one text block) with its settings, its text and its
// first font's name (a length byte, then the characters) written in the older form.
inline std::string EightBitPackedData(mem_reference record, const std::string& saved,
                                      const std::string& text, const std::string& fontName) {
    mem_globals* memory = PgEngineGetMemoryGlobals(record);
    std::string older = saved.substr(0, 26);
    for (size_t at = 26; at + 20 <= saved.size();) {
        const int64_t key = int16_t(std::stoul(saved.substr(at, 4), nullptr, 16));
        const size_t length = std::stoul(saved.substr(at + 4, 8), nullptr, 16);
        const int64_t count = int64_t(std::stoul(saved.substr(at + 12, 8), nullptr, 16));
        std::string block = saved.substr(at, 20 + length);
        pg_pack_state state;
        if (key == kPgKeySettings) {
            PgPackCoder coder{&state};
            rozav_rec copy = *PgEngineRecordLock(record).Get();
            copy.state_flags &= ~(kPgStateUnicodeText | kPgStateWideText | kPgStateCreated);
            copy.text_code = 0x10000001;
            int64_t version = kPgPackedVersion;
            coder.L(version);
            PgCodeSettingsHead(coder, copy);
            PgCodeSettingsTail(coder, copy);
            block = PackedBlock(key, FinishedPack(&state, memory), count);
        } else if (key == kPgKeyText) {
            PgEnginePackRawBytes(&state, text.data(), int64_t(text.size()));
            block = PackedBlock(key, FinishedPack(&state, memory), count);
        } else if (key == kPgKeyFonts) {
            PgPackCoder coder{&state};
            font_record font =
                PgEngineLocked<font_record>(PgEngineRecordLock(record)->font_table)[0];
            PgEnginePackRawBytes(&state, fontName.data(), int64_t(fontName.size()));
            PgEnginePackRawBytes(&state, "\0", 1);
            PgCodeFontWords(coder, font);
            block = PackedBlock(key, FinishedPack(&state, memory), 1);
        }
        older += block;
        at += 20 + length;
    }
    return older;
}

} // namespace qs::test
