// The import of a 120-page PDF of script pages: title page, header and footer searched, every
// page's body laid out as text and joined over its page breaks.
#include "formats/pdf/QSPDFImporterHelper.h"
#include "formats/pdf/QSPdf.h"
#include "support/formats/BuiltPdfReader.h"
#include "support/formats/TinyPdfWriter.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

[[maybe_unused]] const bool kBuiltPdfReader = qs::test::UseBuiltPdfReader();

// Pages of headings, action, cues and speeches at their columns, each under a header with its
// page number.
std::string ScriptPdf(int pages) {
    std::vector<qs::test::PdfPage> all;
    for (int n = 0; n < pages; ++n) {
        qs::test::PdfPage page = {{"DRAFT", 72, 750}, {std::to_string(n + 1) + ".", 520, 750}};
        for (int line = 0; line < 50; ++line) {
            const double y = 720 - line * 12;
            const double x = line % 5 == 2 ? 252 : line % 5 == 3 ? 180 : 108;
            double at = x;
            for (const char* word : {"WORDS", "ON", "A", "LINE"}) {
                page.push_back({word, at, y});
                at += 48;
            }
        }
        all.push_back(std::move(page));
    }
    return qs::test::TinyPdf(all);
}

void ImportPdf(benchmark::State& state) {
    const std::string pdf = ScriptPdf(int(state.range(0)));
    for (auto _ : state) {
        std::string header;
        std::string footer;
        std::vector<QSTitlePageItem> items;
        const std::string text =
            QSPDFImporterHelper::ImportFromMemory(pdf.data(), pdf.size(), header, footer, items);
        benchmark::DoNotOptimize(text.size());
    }
    QSPdfShutdown();
}

} // namespace

BENCHMARK(ImportPdf)->Arg(120)->Unit(benchmark::kMillisecond);
