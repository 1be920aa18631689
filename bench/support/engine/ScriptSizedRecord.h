// A started engine with one record holding a script's worth of text: 250,000 units (about 120
// pages) in paragraphs of about a line each, inserted a page at a time. The engine benchmarks
// measure on it.
#pragma once

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"

#include <algorithm>
#include <cstdint>
#include <string>

inline constexpr int64_t kScriptUnits = 250000;

class ScriptSizedRecord {
public:
    ScriptSizedRecord() {
        PgEngineInitMemory(&mMemory, 0);
        PgEngineInitGlobals(&mGlobals, &mMemory);
        mRecord = PgEngineNewDefaultRecord(&mGlobals);
        std::u16string page;
        while (page.size() < 2000)
            page += u"INT. KITCHEN - NIGHT. She pours the coffee and waits.\r";
        PgEngineRecordLock rec(mRecord);
        while (rec->text_size < kScriptUnits) {
            const int64_t count =
                std::min<int64_t>(int64_t(page.size()), kScriptUnits - rec->text_size);
            PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(page.data()), count,
                                  rec->text_size, nullptr, 2);
        }
    }
    ~ScriptSizedRecord() {
        PgEngineDisposeRecord(mRecord);
        PgEngineDisposeGlobals(&mGlobals);
        PgEngineShutdownMemory(&mMemory);
    }
    ScriptSizedRecord(const ScriptSizedRecord&) = delete;
    ScriptSizedRecord& operator=(const ScriptSizedRecord&) = delete;

    mem_reference Record() const { return mRecord; }
    mem_globals& Memory() { return mMemory; }
    engine_globals& Globals() { return mGlobals; }

private:
    mem_globals mMemory;
    engine_globals mGlobals;
    mem_reference mRecord;
};
