// A paged text of about 120 pages printed page by page into a PDF file, as a PDF export prints
// it: each page filled, its watermark drawn and its text drawn by the engine, then the file
// written. Beside it a script of about 120 pages printed as the conversion prints it: through
// its print job, with the MORE and CONT'D marks of its page breaks and its elements' fonts, and
// in the second case a dual dialogue in every scene laid out and drawn as two columns, and the
// same script painted through a printer; the process's peak memory is reported.
#include "continueds/QSInstallContinueds.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFileSpec.h"
#include "enginetext/QSEngineTextServices.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "platform/printing/QKPrintContext.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "printing/QSPrintRozavObject.h"
#include "printing/QSPrintScript.h"
#include "printing/qt/QKRozavPrinter.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTemplate.h"
#include "text/graphics/QSPrintContext.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <QGuiApplication>
#include <QPrinter>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// Each turn prints the text into a new US Letter PDF job through the job that `print` makes
// over the context, and finishes the file; the counters give the pages and the peak memory.
template <typename Print>
void PrintEachTurn(benchmark::State& state, QSMultiPageText& text, const Print& print) {
    const QSFileSpec file(std::filesystem::temp_directory_path() / "qs-print-bench.pdf");
    for (auto _ : state) {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, file));
        context.SetPaperSize({0, 0, 612, 792});
        print(context);
        context.Finish();
    }
    std::filesystem::remove(file.GetPath());
    const int pages = text.Pages().GetPageCount(true);
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_PrintTextToPDF(benchmark::State& state) {
    const std::unique_ptr<QSMultiPageText> text = BuildText();
    PrintEachTurn(state, *text, [&](QSPrintContext& context) {
        QSPrintRozavObject(context, "Bench.qsrt", *text, std::string()).PrintDocument();
    });
}
BENCHMARK(BM_PrintTextToPDF)->Unit(benchmark::kMillisecond);

// Scenes of this many cycles fill about 120 pages, and each holds one dual dialogue.
constexpr int kScenes = 60;
constexpr int kCyclesPerScene = 7;

struct Paragraph {
    int32_t type;
    const char* text;
};

// Two speeches that may become one dual dialogue, between action.
const std::vector<Paragraph> kCycle = {
    {QSElement::kAction, "She pours the coffee, looks at the clock over the sink and waits for "
                         "the phone to ring, which it does not."},
    {QSElement::kCharacter, "MARGARET"},
    {QSElement::kDialogue, "If he calls, tell him I left an hour ago and that I am not coming "
                           "back tonight."},
    {QSElement::kCharacter, "JOHN"},
    {QSElement::kParenthetical, "(quietly)"},
    {QSElement::kDialogue, "He will not call. He never does, and you know it as well as I do."},
    {QSElement::kAction, "The rain keeps on against the window."},
};

std::unique_ptr<QSScript> BuildScript(bool dualDialogues) {
    InstallScriptTemplate();
    auto script = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    script->RedefineElementStyles(true);
    QSSPText& text = *script->GetSPText();
    text.SetPaperName("US Letter");
    // The marks a script read from a file has, the scene marks on too, so that each page break
    // inside a speech or a scene draws its marks.
    QSMoreContinued marks = QSMoreContinued::MakeDocumentDefaults();
    marks.SetSceneBottomEnabled(true);
    marks.SetSceneTopEnabled(true);
    text.BreakSettings().SetMoreContinued(marks);
    std::vector<std::pair<int32_t, std::string>> paragraphs;
    std::vector<size_t> firstCues;
    for (int scene = 0; scene < kScenes; ++scene) {
        paragraphs.emplace_back(QSElement::kSceneHeading, "INT. KITCHEN - NIGHT");
        for (int cycle = 0; cycle < kCyclesPerScene; ++cycle) {
            if (cycle == 2)
                firstCues.push_back(paragraphs.size() + 1);
            for (const Paragraph& paragraph : kCycle)
                paragraphs.emplace_back(paragraph.type, paragraph.text);
        }
    }
    std::string all;
    std::vector<int> starts;
    for (size_t n = 0; n < paragraphs.size(); ++n) {
        starts.push_back(static_cast<int>(all.size()));
        all += paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
    }
    text.InsertText(all, QSRangeSpec(0, 0), false, false);
    for (size_t n = 0; n < paragraphs.size(); ++n)
        script->ApplyElementOfType(paragraphs[n].first, QSRangeSpec(starts[n], starts[n]));
    // From the last, so that the offsets before stay as they were.
    if (dualDialogues)
        for (auto cue = firstCues.rbegin(); cue != firstCues.rend(); ++cue)
            text.DualDialogues().InsertDualDialogue(QSPositionSpec(starts[*cue]), false, 0, false);
    return script;
}

void BM_PrintScriptToPDF(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript(state.range(0) != 0);
    QSSPText& text = *script->GetSPText();
    PrintEachTurn(state, text, [&](QSPrintContext& context) {
        QSPrintScript job(context, text, "Bench.qsx", nullptr, std::string(), false);
        benchmark::DoNotOptimize(job.PrintScript());
    });
}
// 0: plain speeches; 1: one dual dialogue in every scene, about every two pages.
BENCHMARK(BM_PrintScriptToPDF)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same script on the paper road: painted through a printer, as a CUPS printer takes it,
// here one whose output is a PDF file, beside the PDF export above.
void BM_PrintScriptOnPaper(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript(false);
    QSSPText& text = *script->GetSPText();
    const std::string path =
        (std::filesystem::temp_directory_path() / "qs-paper-bench.pdf").string();
    for (auto _ : state) {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        std::unique_ptr<QPrinter> printer = QKPrintContext::CreatePrinter(*record);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(path));
        QSPrintContext context(std::make_unique<QKPrintContext>(record, std::move(printer)));
        context.SetPaperSize({0, 0, 612, 792});
        QSPrintScript job(context, text, "Bench.qsx", nullptr, std::string(), false);
        benchmark::DoNotOptimize(job.PrintScript());
    }
    std::filesystem::remove(path);
    state.counters["pages"] = text.Pages().GetPageCount(true);
}
BENCHMARK(BM_PrintScriptOnPaper)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallEngineTextServices();
    QSInstallContinueds();
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
