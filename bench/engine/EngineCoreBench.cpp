// The engine's data core on a script-sized text: 250,000 units (about 120 pages) held in
// blocks, with one-unit insertions at random offsets, block look-ups by offset, a style
// replaced over random ranges and looked up at random offsets, as typing and formatting do; the
// style and paragraph format asked over a given range and over selections of one range and more;
// a named paragraph format applied over paragraphs of formats of their own; and a script built
// paragraph by paragraph, each given its style and format, as opening a document does.
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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

// The style at random offsets of the script with its text cut into runs of the given length
// (its runs alternating two colours): from a few hundred runs to one every ten units, as the
// paragraph searches, the run shifts of typing and the merges after an edit look them up.
void BM_StyleAtRandomOffsets(benchmark::State& state) {
    ScriptSizedRecord script;
    style_info style;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    std::memset(&mask.fg_color, 0xFF, sizeof mask.fg_color);
    {
        PgEngineRecordLock rec(script.Record());
        PgEngineGetRecord(rec->style_table, 0, &style);
    }
    const int64_t length = state.range(0);
    for (int64_t start = 0; start < kScriptUnits; start += 2 * length) {
        const select_pair range{start, std::min(start + length, kScriptUnits)};
        style.fg_color.red = 0xFFFF;
        PgEngineSetStyleInfo(script.Record(), &range, &style, &mask, 0);
    }
    std::mt19937 random(19);
    PgEngineRecordLock rec(script.Record());
    for (auto _ : state) {
        const int64_t offset = std::uniform_int_distribution<int64_t>(0, rec->text_size)(random);
        benchmark::DoNotOptimize(PgEngineStyleAt(rec.Get(), offset));
        PgEngineUnlockMemory(rec->style_table);
    }
    state.counters["runs"] = double(PgEngineGetMemorySize(rec->style_runs));
}
BENCHMARK(BM_StyleAtRandomOffsets)->Arg(1000)->Arg(100)->Arg(10)->Unit(benchmark::kNanosecond);

// The style and the paragraph format asked over short random stretches of the script, as the
// menus and the ruler ask for them: 0, over a range given; 1, over the selection, of one range;
// 2, over a selection of three ranges.
void BM_FormatOverRandomRanges(benchmark::State& state) {
    ScriptSizedRecord script;
    std::mt19937 random(23);
    const int64_t kind = state.range(0);
    for (auto _ : state) {
        const int64_t start = std::uniform_int_distribution<int64_t>(0, kScriptUnits - 300)(random);
        const select_pair range{start, start + 40};
        if (kind > 0) {
            state.PauseTiming();
            PgEngineSetSelection(script.Record(), start, start + 40, 0, false);
            for (int64_t extra = 1; kind == 2 && extra < 3; ++extra)
                PgEngineSetSelection(script.Record(), start + 100 * extra, start + 100 * extra + 40,
                                     kPgSelectAddRange, false);
            state.ResumeTiming();
        }
        const select_pair* given = kind == 0 ? &range : nullptr;
        style_info style;
        style_info style_mask;
        benchmark::DoNotOptimize(
            PgEngineGetSelectionStyle(script.Record(), given, false, &style, &style_mask));
        par_info format;
        par_info format_mask;
        benchmark::DoNotOptimize(
            PgEngineGetParInfo(script.Record(), given, false, &format, &format_mask));
    }
}
BENCHMARK(BM_FormatOverRandomRanges)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kNanosecond);

// A named paragraph format applied over a stretch of random paragraphs of the script, each
// format derived from the other named one and given one of four indents of its own, as a sheet
// is applied to paragraphs read from a file; stretches of one paragraph to a page.
void BM_ApplyNamedFormatOverDerivedParagraphs(benchmark::State& state) {
    ScriptSizedRecord script;
    par_info first{};
    first.left_indent = 36;
    par_info second{};
    second.left_indent = 72;
    second.space_before = 12;
    const int64_t firstId = PgEngineAddNamedParInfo(script.Record(), &first);
    const int64_t secondId = PgEngineAddNamedParInfo(script.Record(), &second);
    const select_pair all{0, kScriptUnits};
    PgEngineApplyNamedParInfo(script.Record(), &all, firstId, 0);
    par_info own{};
    par_info mask;
    PgEngineFillParInfo(&mask, 0);
    mask.right_indent = -1;
    // The page of ScriptSizedRecord repeats one paragraph of this length.
    constexpr int64_t kParagraph = 54;
    for (int64_t start = 0; start < kScriptUnits; start += kParagraph) {
        const select_pair paragraph{start, start + 1};
        own.right_indent = 18 * (start / kParagraph % 4);
        PgEngineSetParInfo(script.Record(), &paragraph, &own, &mask, 0);
    }
    std::mt19937 random(29);
    bool toSecond = true;
    for (auto _ : state) {
        const int64_t start =
            std::uniform_int_distribution<int64_t>(0, kScriptUnits - 2000)(random);
        const select_pair range{start, start + state.range(0)};
        PgEngineApplyNamedParInfo(script.Record(), &range, toSecond ? secondId : firstId, 0);
        toSecond = !toSecond;
    }
}
BENCHMARK(BM_ApplyNamedFormatOverDerivedParagraphs)
    ->Arg(1)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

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
