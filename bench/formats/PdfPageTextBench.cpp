// The text of a 120-page PDF of script lines through the PDF layer, in the library's reading
// order and in the layer's own physical layout, which the import of a PDF reads.
#include "formats/pdf/QSPdf.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/formats/TinyPdfWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Times only the extraction and release of page text: the PDF is built in memory and opened once
// per benchmark, before the loop. PageText does the work for both benchmarks, which differ just in
// the layout switch. This constant exists for its initializer, which puts the built reader in
// place before a benchmark runs.
[[maybe_unused]] const bool kBuiltPdfReader = qs::test::UseBuiltPdfReader();

std::string ScriptPdf(int pages) {
    std::vector<qs::test::PdfPage> all;
    for (int n = 0; n < pages; ++n) {
        qs::test::PdfPage page;
        for (int line = 0; line < 50; ++line) {
            const double y = 740 - line * 12;
            // In each group of five lines, the third starts at 252, the fourth at 180 and the
            // others at 108, so the layout has three columns to tell apart.
            const double x = line % 5 == 2 ? 252 : line % 5 == 3 ? 180 : 108;
            page.push_back({"WORDS", x, y});
            page.push_back({"ON", x + 48, y});
            page.push_back({"A", x + 72, y});
            page.push_back({"LINE", x + 84, y});
        }
        all.push_back(std::move(page));
    }
    return qs::test::TinyPdf(all);
}

void PageText(benchmark::State& state, bool physical) {
    QSPdfShutdown();
    // The switch takes no document, so it holds for the layer as a whole and has to be set by each
    // benchmark, or the second would run with the first one's layout.
    QSPdfSetPhysicalLayout(physical ? 1 : 0);
    const std::string pdf = ScriptPdf(int(state.range(0)));
    QSPdfDocument* document = nullptr;
    if (QSPdfOpenMemory(&document, pdf.data(), pdf.size()) != 0) {
        state.SkipWithError("the PDF did not open");
        return;
    }
    for (auto _ : state) {
        int length = 0;
        char* text = QSPdfGetPageText(document, 1, 0, &length);
        benchmark::DoNotOptimize(length);
        // The text belongs to the caller and goes back through the layer's own function on each
        // pass, so memory does not grow with the iterations.
        QSPdfFree(text);
    }
    QSPdfClose(document);
}

void ReadingOrder(benchmark::State& state) {
    PageText(state, false);
}

void PhysicalLayout(benchmark::State& state) {
    PageText(state, true);
}

} // namespace

BENCHMARK(ReadingOrder)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK(PhysicalLayout)->Arg(120)->Unit(benchmark::kMillisecond);
