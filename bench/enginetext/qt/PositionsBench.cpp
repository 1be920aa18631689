// A paged text of about 120 pages: the offsets under 10,000 random points of its pages, the
// rectangles of the characters at 10,000 random offsets of the text and of one page, and the
// region of a selection that spans a page break, as clicks, carets and highlights ask for them.
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/qt/PagedTextBench.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPageHeight = 792;

std::unique_ptr<QSMultiPageText> BuildText() {
    auto text = BuildBenchPagedText();
    text->RecalcAllPages();
    return text;
}

QSMultiPageText& Text() {
    static const std::unique_ptr<QSMultiPageText> sText = BuildText();
    return *sText;
}

void BM_PositionFromPoint(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const int pages = text.Pages().GetPageCount(false);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> xs(0, 612);
    std::uniform_int_distribution<int> ys(0, pages * kPageHeight);
    std::vector<QSGenericPoint<int>> points(kBenchQueries);
    for (QSGenericPoint<int>& point : points)
        point = {xs(random), ys(random)};
    for (auto _ : state)
        for (const QSGenericPoint<int>& point : points)
            benchmark::DoNotOptimize(text.Geometry().PositionFromPoint(point));
    state.counters["pages"] = pages;
    SetTimePerQuery(state);
}
BENCHMARK(BM_PositionFromPoint)->Unit(benchmark::kMillisecond);

void BM_CharRect(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const std::vector<int> queries = BenchRandomOffsets(23, 0, text.GetTextLength());
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.GetCharRectAt(QSPositionSpec(offset)));
    SetTimePerQuery(state);
}
BENCHMARK(BM_CharRect)->Unit(benchmark::kMillisecond);

// As a caret moving about one page asks: the page's blocks stay measured.
void BM_CharRectWithinAPage(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const QSGenericRange<int> page = text.GetPageRange(60);
    const std::vector<int> queries = BenchRandomOffsets(29, page.start, page.end);
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.GetCharRectAt(QSPositionSpec(offset)));
    SetTimePerQuery(state);
}
BENCHMARK(BM_CharRectWithinAPage)->Unit(benchmark::kMillisecond);

void BM_SelectionRegionOverAPageBreak(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const QSGenericRange<int> second = text.GetPageRange(60);
    text.SetSelectionRange(QSRangeSpec(second.start - 500, second.start + 500), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.Geometry().MakeSelectionRegion());
}
BENCHMARK(BM_SelectionRegionOverAPageBreak)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunPagedTextBenchmarks(argc, argv);
}
