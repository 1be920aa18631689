// The print preview's drawing: the two facing pages of a realistic script of about 120 pages,
// each drawn as it prints into a picture at pixel ratio 2 with its punch holes, from the first
// pages, the middle and the end of the script.
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFile.h"
#include "dialogs/qt/printpreview/QKPrintPreviewDialog.h"
#include "document/QSDocumentPageDrawer.h"
#include "document/QSSPDocument.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "printing/QSPrintedPageDrawer.h"
#include "printing/qt/QKRozavPrinter.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/script/ScriptTemplate.h"
#include "support/xml/SyntheticScriptFile.h"
#include "xml/QSDocumentServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kPixelRatio = 2.0;

void BM_PreviewTwoPagesOfA120PageScript(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    qs::bench::WriteRealisticScript(file, 120);
    qs::bench::WindowlessScriptDocument document;
    document.Get().ReadXMLFile(file);
    const int pages = document.Get().GetPageCount();
    // Declared after document, so it is destroyed first and its pointer to the document stays
    // valid throughout its life.
    QKPrintPreviewDialogView view;
    view.setDocument(&document.Get());
    // Page indexes start at 0, and each start is drawn with the page after it. With 121 pages the
    // starts are 0, 60 and 119, the last pair being 119 and 120; pages - 2 keeps first + 1 within
    // the script and needs at least two pages.
    const int firsts[] = {0, pages / 2, pages - 2};
    const int first = firsts[state.range(0)];
    for (auto _ : state) {
        const QImage left = view.pagePicture(first, kPixelRatio);
        const QImage right = view.pagePicture(first + 1, kPixelRatio);
        // constBits reads the pixels without the deep copy that bits could make of a shared image.
        benchmark::DoNotOptimize(left.constBits());
        benchmark::DoNotOptimize(right.constBits());
    }
    state.counters["pages"] = pages;
}
// The argument is an index into firsts, not a page number, so the range 0 to 2 must match its
// three entries.
BENCHMARK(BM_PreviewTwoPagesOfA120PageScript)
    ->ArgName("start_third")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so this has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    InstallScriptTemplate();
    // Both singletons go in before the benchmarks run, since the pages are drawn as they print.
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    QSAbstractSingleton<QSDocumentPageDrawer>::Install(std::make_unique<QSPrintedPageDrawer>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
