// The command-line conversion in-process, as the program runs it after its headless start: a
// script written like a real one, of 30, 120 and 600 pages, read from its file and printed into
// a closed PDF. The 120-page figure has its target beside it; the cost per page at 600 pages
// should stay close to that at 120.
#include "app/QKHeadlessStart.h"
#include "app/QSCommandLine.h"
#include "app/QSPDFConversion.h"
#include "core/files/QSFile.h"
#include "support/core/BenchFolder.h"
#include "support/xml/SyntheticScriptFile.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>

namespace {

void BM_ConvertRealisticScriptToPDF(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const int pages = int(state.range(0));
    const QSFile script(QSFileSpec(folder.File("script.qsx")));
    qs::bench::WriteRealisticScript(script, pages);
    const QSConversionRequest request{folder.File("script.qsx").string(),
                                      folder.File("script.pdf").string(), false};
    for (auto _ : state)
        QSConvertScriptToPDF(request);
    state.counters["pdf_bytes"] = double(std::filesystem::file_size(request.mDestination));
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (pages == 120)
        state.SetLabel("target <= 100 ms");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_ConvertRealisticScriptToPDF)
    ->Arg(30)
    ->Arg(120)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The program's own headless start, as a conversion from the command line makes it.
    QKPrepareHeadlessPlatform();
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    QGuiApplication application(argc, argv);
    QKStartHeadless();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
