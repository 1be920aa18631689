// The script's pagination over a synthetic script: the whole script paginated from scratch at
// 120 and 600 pages, with the lines it measured (each page break moves the lines after it rather
// than measuring them again), and the repagination that one character or one Return typed in
// the middle of the script costs, at 30, 120 and 480 pages.
#include "engine/record/PgEngineRecordAccess.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Laid out in 12-point monospace on US Letter, about 38 paragraphs of the cycle fill a page.
constexpr int kParagraphsPerPage = 38;

std::unique_ptr<QSScript> BuildPagedScript(int pages) {
    QSInstallMonospaceLayout();
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(pages * kParagraphsPerPage);
    script->GetSPText()->SetPaperName("US Letter");
    return script;
}

void BM_FullPagination(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildPagedScript(int(state.range(0)));
    QSSPText& text = *script->GetSPText();
    const mem_reference record = text.GetRozavRef();
    int pages = 0;
    int64_t lines = 0;
    for (auto _ : state) {
        const int64_t before = PgEngineGetLinesBuilt(record);
        text.RecomputeRange(qs::textinterface::range::DOCUMENT);
        pages = text.Pages().GetPageCount(true);
        lines = PgEngineGetLinesBuilt(record) - before;
    }
    state.counters["pages"] = pages;
    state.counters["lines measured"] = double(lines);
}
BENCHMARK(BM_FullPagination)->Arg(120)->Arg(600)->Unit(benchmark::kMillisecond);

// Times the pages laid out again after one character is inserted at the offset; taking it out
// again is not timed.
void TimeRepaginationAfterInserting(benchmark::State& state, QSSPText& text, int at,
                                    const char16_t* inserted) {
    for (auto _ : state) {
        text.QSRozavText::InsertText16(inserted, QSRangeSpec(at, at), false, false);
        benchmark::DoNotOptimize(text.Pages().GetPageCount(true));
        state.PauseTiming();
        text.Editing().RemoveText(QSRangeSpec(at, at + 1));
        text.Pages().GetPageCount(true);
        state.ResumeTiming();
    }
}

void BM_RepaginationAfterOneKeystroke(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildPagedScript(int(state.range(0)));
    QSSPText& text = *script->GetSPText();
    const int pages = text.Pages().GetPageCount(true);
    const QSGenericRange<int> middle = text.GetPageRange(pages / 2);
    TimeRepaginationAfterInserting(state, text, (middle.start + middle.end) / 2, u"x");
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RepaginationAfterOneKeystroke)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMicrosecond);

// A Return in the middle of a page: every line after it moves down one line, so the breaks of
// the pages after the edit are decided again.
void BM_RepaginationAfterReturn(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildPagedScript(int(state.range(0)));
    QSSPText& text = *script->GetSPText();
    const int pages = text.Pages().GetPageCount(true);
    const QSGenericRange<int> middle = text.GetPageRange(pages / 2);
    const int at = text.GetParagraphRange((middle.start + middle.end) / 2).start;
    TimeRepaginationAfterInserting(state, text, at, u"\r");
    state.counters["pages"] = pages;
    state.SetLabel("target <= 1 ms at 120 pages");
}
BENCHMARK(BM_RepaginationAfterReturn)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

} // namespace
