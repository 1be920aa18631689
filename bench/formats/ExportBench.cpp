// The exports of the synthetic script of 120 pages into memory: plain text, text with its page
// layout (headers and scene numbers on, as picture editors take it), HTML and the file
// converter.
#include "support/script/SyntheticScript.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSHTMLTextExportObject.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "formats/export/QSTextExportObject.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "script/text/QSSPText.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kPages = 120;
constexpr int kParagraphsPerPage = 38;

template <typename Export, typename Stream = QSOTextStream, typename... Options>
void RunExport(benchmark::State& state, Options... options) {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kPages * kParagraphsPerPage);
    QSSPText* text = script->GetSPText().get();
    text->GetPageCount(true);
    int64_t bytes = 0;
    for (auto _ : state) {
        QSMemObject memory(0, 256);
        Export exporter(text, std::make_unique<Stream>(&memory), &memory, "bench",
                        options...);
        const char* data = nullptr;
        bytes += exporter.ExportToData(&data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(bytes);
}

void BM_PlainTextExport(benchmark::State& state) {
    RunExport<QSTextExportObject>(state);
}
BENCHMARK(BM_PlainTextExport)->Unit(benchmark::kMillisecond);

void BM_LayoutTextExport(benchmark::State& state) {
    RunExport<QSLayoutTextExportObject, QSOTextStream>(state, true);
}
BENCHMARK(BM_LayoutTextExport)->Unit(benchmark::kMillisecond);

void BM_HTMLExport(benchmark::State& state) {
    RunExport<QSHTMLTextExportObject>(state);
}
BENCHMARK(BM_HTMLExport)->Unit(benchmark::kMillisecond);

void BM_FileConverterExport(benchmark::State& state) {
    RunExport<QSFileConverterExportObject, QSOStream>(state);
}
BENCHMARK(BM_FileConverterExport)->Unit(benchmark::kMillisecond);

} // namespace
