// A paged text of about 120 pages printed page by page into a PDF file, as a PDF export prints
// it: each page filled, its watermark drawn and its text drawn by the engine, then the file
// written.
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFileSpec.h"
#include "enginetext/QSEngineTextServices.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "printing/QSPrintRozavObject.h"
#include "printing/qt/QKRozavPrinter.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSRangeConstants.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 3900;

std::unique_ptr<QSMultiPageText> BuildText() {
    QSPaperEntry letter{"US Letter", 8.5, 11};
    auto text = std::make_unique<QSMultiPageText>(nullptr, nullptr, &letter);
    std::string content;
    for (int i = 0; i < kParagraphs; ++i)
        content += i % 3 == 0 ? "INT. KITCHEN - NIGHT\r"
                              : "She pours the coffee, looks at the clock over the sink and waits "
                                "for the phone to ring, which it does not.\r";
    text->InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
    return text;
}

void BM_PrintTextToPDF(benchmark::State& state) {
    const std::unique_ptr<QSMultiPageText> text = BuildText();
    const int pages = text->GetPageCount(true);
    const QSFileSpec file(std::filesystem::temp_directory_path() / "qs-print-bench.pdf");
    for (auto _ : state) {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, file));
        context.SetPaperSize({0, 0, 612, 792});
        QSPrintRozavObject job(context, "Bench.qsrt", *text, std::string());
        job.PrintDocument();
        context.Finish();
    }
    std::filesystem::remove(file.GetPath());
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PrintTextToPDF)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallEngineTextServices();
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
