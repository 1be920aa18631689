// A script scrap of a synthetic 120-page script, as the clipboard's memory holds it, pasted into
// an empty script: reading the scrap, the paste itself and the elements of every paragraph.
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About 3,000 paragraphs of the cycle fill 120 pages.
constexpr int kParagraphs = 3000;

void BM_PasteWholeScriptScrapIntoEmptyScript(benchmark::State& state) {
    QSMemObject memory(256, 1 << 20);
    {
        const std::unique_ptr<QSScript> source = qs::bench::BuildScript(kParagraphs);
        QSOStream output(&memory);
        output.WriteObject(*source->GetSPText()->GetScrapper().MakeScrap(
            qs::textinterface::range::DOCUMENT, false));
    }
    int pasted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QSScript> target = qs::bench::BuildScript(0);
        state.ResumeTiming();
        const QSGenericRange<int> range =
            target->GetSPText()->PasteFromMemory(memory, QSRangeSpec(0));
        pasted = range.end - range.start;
        state.PauseTiming();
        target.reset();
        state.ResumeTiming();
    }
    state.counters["units"] = pasted;
    state.SetLabel("target <= 40 ms at 120 pages");
}
BENCHMARK(BM_PasteWholeScriptScrapIntoEmptyScript)->Unit(benchmark::kMillisecond);

} // namespace
