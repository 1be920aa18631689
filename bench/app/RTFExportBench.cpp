// The RTF export of a synthetic 120-page script into memory, through the application's RTF
// writer: a scrap of the whole script, and its RTF with the names of its elements.
#include "app/shell/QSQuillstoneScrapRTFWriter.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSRTFExportObject.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/script/SyntheticScript.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPages = 120;
constexpr int kParagraphsPerPage = 38;

void BM_RTFExport(benchmark::State& state) {
    QSAbstractSingleton<QSScrapRTFWriter>::Install(std::make_unique<QSQuillstoneScrapRTFWriter>());
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kPages * kParagraphsPerPage);
    QSSPText* text = script->GetSPText().get();
    text->Pages().GetPageCount(true);
    int64_t bytes = 0;
    for (auto _ : state) {
        QSMemObject memory(0, 256);
        QSRTFExportObject exporter(text, std::make_unique<QSOTextStream>(&memory), &memory,
                                   "bench");
        const char* data = nullptr;
        bytes += exporter.ExportToData(&data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(bytes);
    QSAbstractSingleton<QSScrapRTFWriter>::Reset();
}
BENCHMARK(BM_RTFExport)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
