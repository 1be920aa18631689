// A paged text of about 120 pages with a header on every page: paginated from scratch, asked
// for the page of 10,000 random offsets, and every page's header drawn into an image of a page.
#include "PagedTextBench.h"
#include "core/base/QSAbstractSingleton.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "text/ranges/QSRangeConstants.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kQueries = 10000;

std::unique_ptr<QSMultiPageText> BuildText() {
    auto text = BuildBenchPagedText();
    text->GetHeaderMgr().GetOrMakeHeaderText().InsertText(
        "Page 1.", qs::textinterface::range::DOCUMENT, false, false);
    text->GetHeaderMgr().SetHeaderOnFirstPage(true);
    return text;
}

QSMultiPageText& Text() {
    static const std::unique_ptr<QSMultiPageText> sText = BuildText();
    return *sText;
}

void BM_PaginateText(benchmark::State& state) {
    QSMultiPageText& text = Text();
    int pages = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = text.RecalcAllPages());
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaginateText)->Unit(benchmark::kMillisecond);

void BM_PageOfOffset(benchmark::State& state) {
    QSMultiPageText& text = Text();
    text.RecalcAllPages();
    std::mt19937 random(17);
    std::uniform_int_distribution<int> offsets(0, text.GetTextLength());
    std::vector<int> queries(kQueries);
    for (int& offset : queries)
        offset = offsets(random);
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.GetPageAt(QSPositionSpec(offset), false));
    state.counters["time_per_query"] = benchmark::Counter(
        kQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PageOfOffset)->Unit(benchmark::kMillisecond);

void BM_DrawEveryHeader(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const int pages = text.RecalcAllPages();
    QImage image(612, 792, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QKEngineDevice device;
    device.SetPainter(&painter);
    PgEngineRecordLock(text.GetRozavRef())->port.context = &device;
    QSRozavGraphics graphics(
        QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(text.GetRozavRef()));
    for (auto _ : state) {
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        for (int page = 0; page < pages; ++page)
            text.DrawHeaderFooterAreas(graphics, page, {0, 0, 612, 792});
    }
    PgEngineRecordLock(text.GetRozavRef())->port.context = nullptr;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawEveryHeader)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunPagedTextBenchmarks(argc, argv);
}
