// The engine's data core on a script-sized text: 250,000 units (about 120 pages) held in
// blocks, with one-unit insertions at random offsets, block look-ups by offset, and a style
// replaced over random ranges, as typing and formatting do; and a script built paragraph by
// paragraph, each given its style and format, as opening a document does.
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>

namespace {

constexpr int kOperations = 10000;

void BM_InsertOneUnitAtRandomOffsets(benchmark::State& state) {
    ScriptSizedRecord script;
    std::mt19937 random(11);
    PgEngineRecordLock rec(script.Record());
    const uint16_t unit = 'x';
    for (auto _ : state) {
        const int64_t offset = std::uniform_int_distribution<int64_t>(0, rec->text_size)(random);
        benchmark::DoNotOptimize(PgEngineInsertInBlock(rec.Get(), &unit, 1, offset, nullptr, 2));
    }
    state.counters["blocks"] = double(PgEngineGetMemorySize(rec->text_blocks));
}
BENCHMARK(BM_InsertOneUnitAtRandomOffsets)->Iterations(kOperations)->Unit(benchmark::kMicrosecond);

void BM_FindBlockByOffset(benchmark::State& state) {
    ScriptSizedRecord script;
    std::mt19937 random(13);
    PgEngineRecordLock rec(script.Record());
    for (auto _ : state) {
        const int64_t offset = std::uniform_int_distribution<int64_t>(0, rec->text_size)(random);
        int64_t index = 0;
        benchmark::DoNotOptimize(PgEngineFindBlock(rec.Get(), offset, &index, false, false));
        PgEngineUnlockMemory(rec->text_blocks);
    }
}
BENCHMARK(BM_FindBlockByOffset)->Iterations(kOperations)->Unit(benchmark::kMicrosecond);

void BM_ReplaceStyleOverRandomRanges(benchmark::State& state) {
    ScriptSizedRecord script;
    std::mt19937 random(17);
    style_info style;
    {
        PgEngineRecordLock rec(script.Record());
        PgEngineGetRecord(rec->style_table, 0, &style);
    }
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
    uint16_t red = 0;
    for (auto _ : state) {
        const int64_t start = std::uniform_int_distribution<int64_t>(0, kScriptUnits - 200)(random);
        const int64_t length = std::uniform_int_distribution<int64_t>(1, 200)(random);
        const select_pair range{start, start + length};
        style.fg_color.red = red += 0x1111;
        PgEngineSetStyleInfo(script.Record(), &range, &style, &mask, 0);
    }
}
BENCHMARK(BM_ReplaceStyleOverRandomRanges)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// Scripts of 30, 120 and 480 pages, about 25 paragraphs a page, appended one paragraph at a
// time and each given the colour and indent of its kind of element.
void BM_BuildTextParagraphByParagraph(benchmark::State& state) {
    const int64_t paragraphs = state.range(0) * 25;
    const std::u16string line = u"She pours the coffee and waits for the kettle.\r";
    mem_globals memory;
    PgEngineInitMemory(&memory, 0);
    engine_globals globals;
    PgEngineInitGlobals(&globals, &memory);
    style_info colour_mask;
    PgEngineFillStyle(&colour_mask, 0);
    std::memset(&colour_mask.fg_color, 0xFF, sizeof colour_mask.fg_color);
    par_info indent_mask;
    std::memset(static_cast<void*>(&indent_mask), 0, sizeof indent_mask);
    std::memset(&indent_mask.left_indent, 0xFF, sizeof indent_mask.left_indent);
    for (auto _ : state) {
        const mem_reference record = PgEngineNewDefaultRecord(&globals);
        style_info style;
        par_info format;
        {
            PgEngineRecordLock rec(record);
            PgEngineGetRecord(rec->style_table, 0, &style);
            PgEngineGetRecord(rec->par_table, 0, &format);
        }
        for (int64_t i = 0; i < paragraphs; ++i) {
            int64_t start;
            {
                PgEngineRecordLock rec(record);
                start = rec->text_size;
                PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(line.data()),
                                      int64_t(line.size()), start, nullptr, 2);
            }
            const select_pair range{start, start + int64_t(line.size())};
            style.fg_color.red = uint16_t(0x1111 * (i % 4));
            format.left_indent = 36 * (i % 4);
            PgEngineSetStyleInfo(record, &range, &style, &colour_mask, 0);
            PgEngineSetParInfo(record, &range, &format, &indent_mask, 0);
        }
        PgEngineDisposeRecord(record);
    }
    PgEngineDisposeGlobals(&globals);
    PgEngineShutdownMemory(&memory);
    state.SetComplexityN(paragraphs);
}
BENCHMARK(BM_BuildTextParagraphByParagraph)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
