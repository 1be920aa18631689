// Buffered insertion of a script's worth of text fed piece by piece, as an importer or a paste of
// many runs feeds it: 120 pages of paragraphs, each its own piece in one of two styles, collected
// and merged into an empty record at once.
#include "engine/editing/PgEngineBufferedInsert.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <iterator>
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

// A reader's pattern: each paragraph's runs in a buffer of their own, ended before the next
// paragraph, so a long text takes thousands of merges; each must cost what its own runs cost,
// not what the text before it holds.
void BM_BufferPerParagraph(benchmark::State& state) {
    ScriptSizedRecord script;
    style_info plain = script.Globals().default_style;
    style_info bold = plain;
    bold.styles[kPgStyleBold] = -1;
    const std::u16string runs[] = {u"She pours ", u"the coffee", u" and waits.\r"};
    const int64_t paragraphs = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        mem_reference record = PgEngineNewDefaultRecord(&script.Globals());
        state.ResumeTiming();
        for (int64_t p = 0; p < paragraphs; ++p) {
            PgEngineBeginBufferedInsert(record, PgEngineRecordLock(record)->text_size);
            for (size_t r = 0; r < std::size(runs); ++r)
                PgEngineBufferedInsert(record, reinterpret_cast<const uint16_t*>(runs[r].data()),
                                       int64_t(runs[r].size()), nullptr, r == 1 ? &bold : &plain,
                                       nullptr, 0);
            PgEngineEndBufferedInsert(record, false, 0);
        }
        state.PauseTiming();
        PgEngineDisposeRecord(record);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * paragraphs);
}
BENCHMARK(BM_BufferPerParagraph)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

// The reader's pattern with a picture among each paragraph's runs: the object goes over the
// style typing takes after the run before it, and the run after it starts from the object's
// style made plain.
void BM_BufferPerParagraphWithAnObject(benchmark::State& state) {
    ScriptSizedRecord script;
    style_info bold = script.Globals().default_style;
    bold.styles[kPgStyleBold] = -1;
    const std::u16string before = u"She pins the chart ";
    const std::u16string after = u" to the wall and waits.\r";
    const char data[] = "a picture's identifier and size";
    const int64_t paragraphs = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        mem_reference record = PgEngineNewDefaultRecord(&script.Globals());
        state.ResumeTiming();
        for (int64_t p = 0; p < paragraphs; ++p) {
            PgEngineBeginBufferedInsert(record, PgEngineRecordLock(record)->text_size);
            PgEngineBufferedInsert(record, reinterpret_cast<const uint16_t*>(before.data()),
                                   int64_t(before.size()), nullptr, &bold, nullptr, 0);
            const mem_reference object =
                PgEngineNewEmbedRef(script.Globals().mem_globals, kPgEmbedUserData, data,
                                    sizeof data, kPgEmbedShared, 0, 0, false);
            style_info style;
            PgEngineBufferedInsertStyle(record, &style);
            PgEngineBufferedInsertObject(record, object, 0, nullptr, 0, &style, 0);
            PgEngineBufferedInsertStyle(record, &style);
            PgEngineBufferedInsert(record, reinterpret_cast<const uint16_t*>(after.data()),
                                   int64_t(after.size()), nullptr, &style, nullptr, 0);
            PgEngineEndBufferedInsert(record, false, 0);
        }
        state.PauseTiming();
        PgEngineDisposeRecord(record);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * paragraphs);
}
BENCHMARK(BM_BufferPerParagraphWithAnObject)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
