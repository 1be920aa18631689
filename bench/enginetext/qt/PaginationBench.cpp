// A paged text of about 120 pages with a header on every page: paginated from scratch, asked
// for the page of 10,000 random offsets, for every page's range in order, as printing asks
// them, and for 10,000 pages' ranges at random, as a go-to asks them; and every page's header
// drawn into an image of a page, plain and with a page-number label in the script font, whose
// text goes through the character-set pass. Beside it, a screenful of plain engine text drawn
// with its invisibles and the background around its page.
#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSDefaultFontNames.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/qt/QKEngineDevice.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "enginetext/graphics/QSRozavFactory.h"
#include "enginetext/graphics/QSRozavGraphics.h"
#include "enginetext/headers/QSEmbeddedHeaderObject.h"
#include "enginetext/headers/QSHeaderDisplayObject.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/qt/PagedTextBench.h"
#include "text/ranges/QSRangeConstants.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Measures pagination, page lookups and drawing on long texts. Most benchmarks share one of two
// lazily built texts, which differ only in their header, so a difference between the two header
// timings comes from the header itself. Because the shared texts carry state from one benchmark to
// the next, those that need pages recalculate them before their timed loop and do not rely on the
// order of the runs. Drawing goes through a PageImage attached to the text for the length of one
// run.
std::unique_ptr<QSMultiPageText> BuildText(bool labelled) {
    auto text = BuildBenchPagedText();
    QSRozavText& header = text->GetHeaderMgr().GetOrMakeHeaderText();
    if (labelled) {
        // The label goes in at offset 5, just before the full stop, after the font has been
        // applied to the six characters around it. The plain header spells out a fixed "1" there
        // instead.
        header.InsertText("Page .", qs::textinterface::range::DOCUMENT, false, false);
        header.ApplyFontSpec(QSFontDesc::MakeFontName(QSDefaultFontNames::kScriptFont),
                             qs::textinterface::range::DOCUMENT, false);
        header.Embedded().InsertEmbeddedRef(
            QSEmbeddedHeaderObject(QSHeaderDisplayObject::kPageNumberLabel), QSPositionSpec(5));
    } else {
        header.InsertText("Page 1.", qs::textinterface::range::DOCUMENT, false, false);
    }
    text->GetHeaderMgr().SetHeaderOnFirstPage(true);
    return text;
}

QSMultiPageText& Text() {
    // Built on the first call, which comes from a running benchmark and so after the Qt
    // application and services are up; a namespace-scope object would be built before main. Later
    // calls, including the library's repeated runs to settle the iteration count, reuse it.
    static const std::unique_ptr<QSMultiPageText> sText = BuildText(false);
    return *sText;
}

QSMultiPageText& LabelledText() {
    static const std::unique_ptr<QSMultiPageText> sText = BuildText(true);
    return *sText;
}

// The text draws into an image of one page for the length of the scope.
class PageImage {
public:
    explicit PageImage(QSRozavText& text)
        : mText(text), mImage(612, 792, QImage::Format_ARGB32_Premultiplied), mPainter(&mImage) {
        mDevice.SetPainter(&mPainter);
        PgEngineRecordLock(mText.GetRozavRef())->port.context = &mDevice;
    }
    // The shared texts outlive each PageImage, so without this reset they would go on pointing at
    // a destroyed device after the benchmark ends.
    ~PageImage() { PgEngineRecordLock(mText.GetRozavRef())->port.context = nullptr; }
    PageImage(const PageImage&) = delete;
    PageImage& operator=(const PageImage&) = delete;

private:
    QSRozavText& mText;
    QImage mImage;
    // Must stay below the image: members are destroyed in reverse order, and a painter has to end
    // before the image it paints on goes.
    QPainter mPainter;
    QKEngineDevice mDevice;
};

void BM_PaginateText(benchmark::State& state) {
    QSMultiPageText& text = Text();
    int pages = 0;
    // The whole recalculation is repeated in each iteration; the page count it returns is kept for
    // the counters below.
    for (auto _ : state)
        benchmark::DoNotOptimize(pages = text.RecalcAllPages());
    state.counters["pages"] = pages;
    // The library multiplies pages by iterations, divides by the time and inverts the result,
    // giving seconds per page: 100 pages over 10 iterations in 2 seconds is 500 pages a second,
    // shown as 0.002.
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PaginateText)->Unit(benchmark::kMillisecond);

void BM_PageOfOffset(benchmark::State& state) {
    QSMultiPageText& text = Text();
    text.RecalcAllPages();
    // Drawn before the loop, so making the random offsets is not timed and each iteration asks the
    // same questions.
    const std::vector<int> queries = BenchRandomOffsets(17, 0, text.GetTextLength());
    for (auto _ : state)
        for (int offset : queries)
            benchmark::DoNotOptimize(text.Pages().GetPageAt(QSPositionSpec(offset), false));
    SetTimePerQuery(state);
}
BENCHMARK(BM_PageOfOffset)->Unit(benchmark::kMillisecond);

void BM_EveryPageRange(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const int pages = text.RecalcAllPages();
    for (auto _ : state)
        for (int page = 0; page < pages; ++page)
            benchmark::DoNotOptimize(text.GetPageRange(page));
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EveryPageRange)->Unit(benchmark::kMicrosecond);

void BM_PageRangesAtRandom(benchmark::State& state) {
    QSMultiPageText& text = Text();
    const int pages = text.RecalcAllPages();
    // Pages count from 0, so the upper bound is the last page's index: 119 for 120 pages.
    const std::vector<int> queries = BenchRandomOffsets(29, 0, pages - 1);
    for (auto _ : state)
        for (int page : queries)
            benchmark::DoNotOptimize(text.GetPageRange(page));
    SetTimePerQuery(state);
}
BENCHMARK(BM_PageRangesAtRandom)->Unit(benchmark::kMillisecond);

void DrawEveryHeader(benchmark::State& state, QSMultiPageText& text) {
    const int pages = text.RecalcAllPages();
    // Attached after pagination and before the graphics object is made, and destroyed after that
    // object, so the device is in place for as long as the graphics exist.
    const PageImage image(text);
    QSRozavGraphics graphics(
        QSAbstractSingleton<QSRozavFactory>::The().NewRozavGraphics(text.GetRozavRef()));
    for (auto _ : state) {
        // A new guard for each iteration covers one pass over all the pages, so its cost is spread
        // over them in the time per page.
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        for (int page = 0; page < pages; ++page)
            text.DrawHeaderFooterAreas(graphics, page, {0, 0, 612, 792});
    }
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DrawEveryHeader(benchmark::State& state) {
    DrawEveryHeader(state, Text());
}
BENCHMARK(BM_DrawEveryHeader)->Unit(benchmark::kMillisecond);

void BM_DrawEveryLabelledHeader(benchmark::State& state) {
    DrawEveryHeader(state, LabelledText());
}
BENCHMARK(BM_DrawEveryLabelledHeader)->Unit(benchmark::kMillisecond);

void BM_DrawScreenWithInvisibles(benchmark::State& state) {
    // A text of its own, so that showing invisibles and changing the bounds cannot affect the
    // shared texts.
    QSRozavText text(nullptr, nullptr, nullptr, false);
    text.InsertText(BenchPagedContent(), qs::textinterface::range::DOCUMENT, false, false);
    text.Drawing().SetPageAreaBounds({36, 36, 540, 100000});
    text.Pages().SetVisibleArea({0, 0, 612, 792});
    text.SetShowInvisibles(true);
    // Runs once the content, bounds, visible area and invisibles are all set, and outside the
    // loop, so the timing below covers drawing and not this call.
    text.RecalcAllPages();
    const PageImage image(text);
    for (auto _ : state) {
        const auto pass = QSRozavDrawingGuard::Make(text.GetRozavRef());
        PgEngineDisplayAll(text.GetRozavRef(), nullptr, nullptr, nullptr, nullptr, 5);
    }
}
BENCHMARK(BM_DrawScreenWithInvisibles)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunPagedTextBenchmarks(argc, argv);
}
