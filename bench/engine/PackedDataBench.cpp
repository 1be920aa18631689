// Packed engine data of a script-sized text: 250,000 units (about 120 pages) in blocks, with a
// style run every few paragraphs, written to memory and read back into a record, as saving and
// opening a text do.
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEnginePacked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times saving a styled text into one memory block and reading that block into another record. The
// constructor prepares the text and an empty block, which Write fills and Read takes from its
// start, so Write has to run before Read. The block and the new records come from the script's own
// memory and globals, and so must be disposed of while the script lives.
class PackedScript {
public:
    PackedScript() {
        {
            // The inner scope releases this lock before the styling below goes through the
            // reference.
            PgEngineRecordLock rec(mScript.Record());
            PgEngineNormaliseBlocks(rec.Get());
        }
        // Bold over every fourth paragraph of 55 units.
        style_info bold{};
        bold.styles[kPgStyleBold] = 1;
        style_info mask;
        // The mask is zero except for -1 at bold, which singles out bold as the style to change.
        PgEngineFillStyle(&mask, 0);
        mask.styles[kPgStyleBold] = -1;
        // The ranges run 0 to 55, 220 to 275 and so on; with 250,000 units the last is 249,920 to
        // 249,975.
        for (int64_t at = 0; at + 55 < kScriptUnits; at += 220) {
            const select_pair range{at, at + 55};
            PgEngineSetStyleInfo(mScript.Record(), &range, &bold, &mask, 0);
        }
        mPacked = PgEngineAllocMemory(&mScript.Memory(), 1, 0, 0, false);
    }
    ~PackedScript() { PgEngineDisposeMemory(mPacked); }

    void Write() {
        // Emptied first, so that repeated passes don't pile up data; both saves share one
        // position, which carries on from the first to the second.
        PgEngineSetMemorySize(mPacked, 0);
        int64_t position = 0;
        PgEngineSaveData(mScript.Record(), nullptr, &position, mPacked, 0);
        PgEngineSaveSingleKey(mScript.Record(), -2, nullptr, &position, mPacked);
    }

    int64_t Read(mem_reference into) {
        int64_t position = 0;
        return PgEngineReadPackedData(into, &position, nullptr, 0, nullptr, mPacked);
    }

    mem_reference NewRecord() { return PgEngineNewDefaultRecord(&mScript.Globals()); }
    int64_t PackedBytes() const { return PgEngineGetMemorySize(mPacked); }

private:
    ScriptSizedRecord mScript;
    mem_reference mPacked;
};

void BM_WritePackedScript(benchmark::State& state) {
    PackedScript script;
    for (auto _ : state)
        script.Write();
    state.counters["bytes"] = double(script.PackedBytes());
}
BENCHMARK(BM_WritePackedScript)->Unit(benchmark::kMillisecond);

void BM_ReadPackedScript(benchmark::State& state) {
    PackedScript script;
    script.Write();
    for (auto _ : state) {
        // Each pass reads into a fresh record, and making and disposing of it stays outside the
        // measured time.
        state.PauseTiming();
        mem_reference record = script.NewRecord();
        state.ResumeTiming();
        if (script.Read(record) != 0)
            state.SkipWithError("the packed data was refused");
        state.PauseTiming();
        PgEngineDisposeRecord(record);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReadPackedScript)->Unit(benchmark::kMillisecond);

} // namespace
