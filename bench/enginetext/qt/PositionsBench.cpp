// A paged text of about 120 pages: the offsets under 10,000 random points of its pages, the
// rectangles of the characters at 10,000 random offsets of the text and of one page, and the
// region of a selection that spans a page break, as clicks, carets and highlights ask for them.
#include "PagedTextBench.h"
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kQueries = 10000;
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

void SetPerQuery(benchmark::State& state) {
    state.counters["time_per_query"] = benchmark::Counter(
        kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PositionFromPoint(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const int pages = text.GetPageCount(false);
    std::mt19937 random(17);
    std::uniform_int_distribution<int> xs(0, 612);
    std::uniform_int_distribution<int> ys(0, pages * kPageHeight);
    std::vector<QSGenericPoint<int>> points(kQueries);
    for (QSGenericPoint<int>& point : points)
        point = {xs(random), ys(random)};
    for (auto _ : state)
        for (const QSGenericPoint<int>& point : points)
            benchmark::DoNotOptimize(text.PositionFromPoint(point));
    state.counters["pages"] = pages;
    SetPerQuery(state);
}
BENCHMARK(BM_PositionFromPoint)->Unit(benchmark::kMillisecond);

void BM_CharRect(benchmark::State& state) {
    QSMultiPageText& text = Text();
    std::mt19937 random(23);
    std::uniform_int_distribution<int> offsets(0, text.GetTextLength());
    std::vector<int> queries(kQueries);
    for (int& offset : queries)
        offset = offsets(random);
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.GetCharRectAt(QSPositionSpec(offset)));
    SetPerQuery(state);
}
BENCHMARK(BM_CharRect)->Unit(benchmark::kMillisecond);

// As a caret moving about one page asks: the page's blocks stay measured.
void BM_CharRectWithinAPage(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const QSGenericRange<int> page = text.GetPageRange(60);
    std::mt19937 random(29);
    std::uniform_int_distribution<int> offsets(page.start, page.end);
    std::vector<int> queries(kQueries);
    for (int& offset : queries)
        offset = offsets(random);
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.GetCharRectAt(QSPositionSpec(offset)));
    SetPerQuery(state);
}
BENCHMARK(BM_CharRectWithinAPage)->Unit(benchmark::kMillisecond);

void BM_SelectionRegionOverAPageBreak(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const QSGenericRange<int> second = text.GetPageRange(60);
    text.SetSelectionRange(QSRangeSpec(second.start - 500, second.start + 500), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(text.MakeSelectionRegion());
}
BENCHMARK(BM_SelectionRegionOverAPageBreak)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunPagedTextBenchmarks(argc, argv);
}
