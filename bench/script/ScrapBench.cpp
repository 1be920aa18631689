// The whole text of a synthetic 120-page script copied into a script scrap, and that scrap
// written to the clipboard's memory and read back, as copy and paste do.
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About 3,000 paragraphs of the cycle fill 120 pages.
constexpr int kParagraphs = 3000;

void BM_CopyWholeScriptIntoScrap(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    for (auto _ : state) {
        std::unique_ptr<QSRozavScrapText> scrap =
            text.GetScrapper().MakeScrap(qs::textinterface::range::DOCUMENT, false);
        benchmark::DoNotOptimize(scrap.get());
    }
    state.counters["units"] = text.GetTextLength();
}
BENCHMARK(BM_CopyWholeScriptIntoScrap)->Unit(benchmark::kMillisecond);

void BM_WriteAndReadWholeScriptScrap(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    const std::unique_ptr<QSRozavScrapText> scrap =
        script->GetSPText()->GetScrapper().MakeScrap(qs::textinterface::range::DOCUMENT, false);
    int64_t bytes = 0;
    for (auto _ : state) {
        QSMemObject memory(256, 1 << 20);
        QSOStream output(&memory);
        output.WriteObject(*scrap);
        memory.SetPosition(0);
        QSIStream input(&memory);
        QSSPScrapText read;
        input.ReadObject(read);
        bytes = memory.GetLength();
        benchmark::DoNotOptimize(read.GetText());
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_WriteAndReadWholeScriptScrap)->Unit(benchmark::kMillisecond);

} // namespace
