// What opening a script costs the writer: a synthetic script of 30 and of 120 pages, and the
// script written like a real one at 120 pages, opened through the document controller into its
// window, from the call until the window is exposed and its script text view has painted once
// (the read, the layout the window asks for and the first paint); and the read alone of the
// real-like script, parsed and built without a window. The median of single opens is the
// figure, beside its target; closing the document is not timed. The layout passes say how many
// whole layouts of the script the open built, counted in lines. No dialog factory is installed,
// so the open shows no progress window and nothing modal runs. A text document of 60 pages is
// opened the same way, into its window in page view. The real-like script is also laid out to its
// end after a read, in the window's slices and at once.
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKRTDocument.h"
#include "app/shell/QKSPDocument.h"
#include "core/files/QSFile.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "document/QSSPDocument.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "script/text/QSSPText.h"
#include "support/app/ProgramBench.h"
#include "support/core/BenchFolder.h"
#include "support/xml/SyntheticScriptFile.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// Notes the first paint event that reaches a script text view. Paint events are handled within
// the event processing that delivers them, so once that processing returns the view has painted.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~FirstPaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool HasPainted() const { return mPainted; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QKRozavTextView*>(watched) != nullptr)
            mPainted = true;
        return false;
    }

private:
    bool mPainted = false;
};

enum class Kind { kSynthetic, kRealistic };

// The script of that kind and that many pages, written once for the run.
const QSFile& ScriptOf(Kind kind, int pages) {
    static const BenchFolder folder;
    static std::map<std::pair<Kind, int>, QSFile> files;
    auto found = files.find({kind, pages});
    if (found == files.end()) {
        const std::string name = std::string(kind == Kind::kRealistic ? "real-" : "script-") +
                                 std::to_string(pages) + ".qsx";
        const QSFile file(QSFileSpec(folder.File(name.c_str())));
        if (kind == Kind::kRealistic)
            qs::bench::WriteRealisticScript(file, pages);
        else
            qs::bench::WriteSyntheticScript(file, {.pages = pages});
        found = files.emplace(std::make_pair(kind, pages), file).first;
    }
    return found->second;
}

// The lines a document builds for its empty script before it reads.
int64_t LinesOfAnEmptyScript() {
    const QSSPDocument empty(nullptr);
    return PgEngineGetLinesBuilt(empty.GetSPText()->GetEffectiveRozavRef());
}

// The script's text of an open script document.
QSSPText& TextOf(QKRozavDocument& document) {
    return *dynamic_cast<QKSPDocument&>(document).GetSPDocument().GetSPText();
}

// Handles events until the window is exposed and a text view has painted; false when that has
// not happened within ten seconds.
bool WaitForFirstPaint(QWidget& window, const FirstPaintWatch& watch) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    while (!watch.HasPainted() || window.windowHandle() == nullptr ||
           !window.windowHandle()->isExposed()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// The offscreen platform says, at every window shown and raised, what it cannot do; the rest of
// Qt's messages go on as usual.
QtMessageHandler gQtHandler = nullptr;

void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        gQtHandler(type, context, message);
}

// The document goes with its window, and whatever it posted on its way out is handled.
void Close(QKDocumentController& controller, QKRozavDocument& document) {
    controller.CloseDocument(document);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void OpenIntoShownWindow(benchmark::State& state, Kind kind, const char* target) {
    const QSFile& file = ScriptOf(kind, int(state.range(0)));
    QKDocumentController& controller = QKDocumentController::The();
    const int64_t emptyLines = LinesOfAnEmptyScript();
    int pagesAtFirstPaint = 0;
    int pages = 0;
    double layoutPasses = 0;
    for (auto _ : state) {
        const FirstPaintWatch watch;
        const auto start = std::chrono::steady_clock::now();
        QKRozavDocument* document =
            controller.OpenDocumentWithContentsOfURL(file.GetSpec(), true, nullptr);
        QWidget* window = document != nullptr ? document->GetQtWindow() : nullptr;
        if (window == nullptr) {
            state.SkipWithError("the script did not open into a window");
            return;
        }
        const bool painted = WaitForFirstPaint(*window, watch);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        QSSPText& text = TextOf(*document);
        pagesAtFirstPaint = text.Pages().GetPageCount(false);
        pages = text.Pages().GetPageCount(true);
        const mem_reference record = text.GetEffectiveRozavRef();
        const int64_t opened = PgEngineGetLinesBuilt(record) - emptyLines;
        text.RecalcAllPages();
        const int64_t whole = PgEngineGetLinesBuilt(record) - opened - emptyLines;
        layoutPasses = whole > 0 ? double(opened) / double(whole) : 0;
        Close(controller, *document);
        if (!painted) {
            state.SkipWithError("the script's window never painted its text view");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.counters["pages laid out at first paint"] = pagesAtFirstPaint;
    state.counters["layout passes"] = layoutPasses;
    if (target != nullptr)
        state.SetLabel(target);
}

// One open timed by hand per repetition, fifteen repetitions, only their aggregates reported.
void OneOpenPerRepetition(benchmark::internal::Benchmark* run) {
    run->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ReportAggregatesOnly(true);
}

constexpr const char* kShownTarget = "target <= 80 ms at 120 pages, 1 layout pass";

void BM_OpenScriptIntoShownWindow(benchmark::State& state) {
    OpenIntoShownWindow(state, Kind::kSynthetic, state.range(0) == 120 ? kShownTarget : nullptr);
}
BENCHMARK(BM_OpenScriptIntoShownWindow)
    ->Arg(30)
    ->Arg(120)
    ->Apply(OneOpenPerRepetition);

void BM_OpenRealisticScriptIntoShownWindow(benchmark::State& state) {
    OpenIntoShownWindow(state, Kind::kRealistic, kShownTarget);
}
BENCHMARK(BM_OpenRealisticScriptIntoShownWindow)
    ->Arg(120)
    ->Apply(OneOpenPerRepetition);

// The read alone: the file parsed and the script built, no window made.
void BM_ReadRealisticScript(benchmark::State& state) {
    const QSFile& file = ScriptOf(Kind::kRealistic, int(state.range(0)));
    QKDocumentController& controller = QKDocumentController::The();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        QKRozavDocument* document =
            controller.OpenDocumentWithContentsOfURL(file.GetSpec(), false, nullptr);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (document == nullptr) {
            state.SkipWithError("the script was not read");
            return;
        }
        Close(controller, *document);
    }
    state.SetLabel("target <= 50 ms at 120 pages");
}
BENCHMARK(BM_ReadRealisticScript)
    ->Arg(120)
    ->Apply(OneOpenPerRepetition);

// The layout a window does after it shows: the real-like script, read without a window, laid out
// to its end in slices of 4 ms (the window's) or at once. The slices' sum should stay near the
// layout at once; the counters say how many slices it took and the longest one.
void LayOutRealisticScript(benchmark::State& state, bool inSlices) {
    const QSFile& file = ScriptOf(Kind::kRealistic, int(state.range(0)));
    QKDocumentController& controller = QKDocumentController::The();
    int slices = 0;
    double longest = 0;
    int pages = 0;
    for (auto _ : state) {
        QKRozavDocument* document =
            controller.OpenDocumentWithContentsOfURL(file.GetSpec(), false, nullptr);
        if (document == nullptr) {
            state.SkipWithError("the script was not read");
            return;
        }
        QSSPText& text = TextOf(*document);
        const auto start = std::chrono::steady_clock::now();
        slices = 0;
        longest = 0;
        if (inSlices) {
            for (bool done = false; !done; ++slices) {
                const auto begun = std::chrono::steady_clock::now();
                done = text.LayOutAhead(begun + std::chrono::microseconds(4000));
                longest = std::max(longest, std::chrono::duration<double, std::milli>(
                                                std::chrono::steady_clock::now() - begun)
                                                .count());
            }
        } else {
            text.Pages().GetPageCount(true);
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pages = text.Pages().GetPageCount(false);
        Close(controller, *document);
    }
    state.counters["pages"] = pages;
    if (inSlices) {
        state.counters["slices"] = slices;
        state.counters["longest slice ms"] = longest;
    }
}

// At 600 and 5,000 pages, one layout timed by hand per repetition, three repetitions.
void LayoutRuns(benchmark::internal::Benchmark* run) {
    run->Arg(600)
        ->Arg(5000)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
}

void BM_LayOutRealisticScriptInSlices(benchmark::State& state) {
    LayOutRealisticScript(state, true);
}
BENCHMARK(BM_LayOutRealisticScriptInSlices)->Apply(LayoutRuns);

void BM_LayOutRealisticScriptAtOnce(benchmark::State& state) {
    LayOutRealisticScript(state, false);
}
BENCHMARK(BM_LayOutRealisticScriptAtOnce)->Apply(LayoutRuns);

// A rich-text document of about the given number of pages in page view: paragraphs of two
// lines each, twenty-five of them to a page at the default margins, as notes are written.
const QSFile& TextDocumentOf(int pages) {
    static const BenchFolder folder;
    static std::map<int, QSFile> files;
    auto found = files.find(pages);
    if (found != files.end())
        return found->second;
    const std::string name = "text-" + std::to_string(pages) + ".qsx";
    const QSFile file(QSFileSpec(folder.File(name.c_str())));
    std::ofstream out(file.GetSpec().GetPath(), std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n"
           "<Quillstone DocumentType=\"Text\" Template=\"No\" Version=\"5\">\n<Content>\n";
    for (int paragraph = 0; paragraph < pages * 25; ++paragraph) {
        out << "<Paragraph><Text Font=\"Arial\" Size=\"12\">Note " << paragraph
            << ": the harbour lights come on one by one as the ferry turns, and the gulls"
               " settle on the pier while the last passengers walk up the ramp into the"
               " terminal with their bags and their tickets.</Text></Paragraph>\n";
    }
    out << "</Content>\n</Quillstone>\n";
    out.close();
    return files.emplace(pages, file).first->second;
}

// From the call until the text document's window is exposed and its text view has painted.
void BM_OpenTextDocumentIntoShownWindow(benchmark::State& state) {
    const QSFile& file = TextDocumentOf(int(state.range(0)));
    QKDocumentController& controller = QKDocumentController::The();
    int pages = 0;
    for (auto _ : state) {
        const FirstPaintWatch watch;
        const auto start = std::chrono::steady_clock::now();
        QKRozavDocument* document =
            controller.OpenDocumentWithContentsOfURL(file.GetSpec(), true, nullptr);
        auto* text = dynamic_cast<QKRTDocument*>(document);
        QWidget* window = text != nullptr ? text->GetQtWindow() : nullptr;
        if (window == nullptr) {
            state.SkipWithError("the text document did not open into a window");
            return;
        }
        const bool painted = WaitForFirstPaint(*window, watch);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pages = text->GetRTDocument().GetRTText().Pages().GetPageCount(true);
        Close(controller, *document);
        if (!painted) {
            state.SkipWithError("the text document's window never painted its text view");
            return;
        }
    }
    state.counters["pages"] = pages;
    state.SetLabel("target <= 150 ms at 60 pages");
}
BENCHMARK(BM_OpenTextDocumentIntoShownWindow)
    ->Arg(60)
    ->Apply(OneOpenPerRepetition);

} // namespace

int main(int argc, char** argv) {
    gQtHandler = qInstallMessageHandler(&DropOffscreenNotices);
    return RunBenchmarksInTheProgram(argc, argv);
}
