// Buffered insertion of a script's worth of text fed piece by piece, as an importer or a paste of
// many runs feeds it: 120 pages of paragraphs, each its own piece in one of two styles, collected
// and merged into an empty record at once.
#include "engine/editing/PgEngineBufferedInsert.h"
#include "engine/record/PgEngineRecordLife.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_BufferedInsertOfAScript(benchmark::State& state) {
    ScriptSizedRecord script;
    style_info plain = script.Globals().default_style;
    style_info coloured = plain;
    coloured.fg_color.red = 0xFF00;
    const std::u16string paragraph = u"INT. KITCHEN - NIGHT. She pours the coffee and waits.\r";
    const int64_t pieces = kScriptUnits / int64_t(paragraph.size());
    int64_t merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        mem_reference record = PgEngineNewDefaultRecord(&script.Globals());
        state.ResumeTiming();
        PgEngineBeginBufferedInsert(record, 0);
        for (int64_t i = 0; i < pieces; ++i)
            PgEngineBufferedInsert(record, reinterpret_cast<const uint16_t*>(paragraph.data()),
                                   int64_t(paragraph.size()), nullptr,
                                   i % 4 == 0 ? &coloured : &plain, nullptr, 0);
        PgEngineEndBufferedInsert(record, false, 0);
        state.PauseTiming();
        merged = PgEngineRecordLock(record)->text_size;
        PgEngineDisposeRecord(record);
        state.ResumeTiming();
    }
    state.counters["units"] = double(merged);
    state.SetLabel("target <= 40 ms");
}
BENCHMARK(BM_BufferedInsertOfAScript)->Unit(benchmark::kMillisecond);

} // namespace
