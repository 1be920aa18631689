// How long a key typed after a pause takes to show in a long script's window: the script written
// like a real one is opened into its window (offscreen) with the caret in its middle, a key is
// typed, the event loop runs the idle work that the pause lets in (the timers of the navigator,
// the strip, the text processors, the status line), and the next key arrives at the end of the
// pause, whatever the loop is doing then. The figure is the time from that arrival until the
// script text view has painted after handling the key: idle work that does not give way to the
// key counts in it, as the writer sees it. At 120 and 5,000 pages, after pauses of 0.3 to 2 s.
// The program's whole desktop start runs first, so that every idle and timed handler of the
// program is there (the navigator's rebuild among them), with a home folder of its own that
// keeps the writer's preferences out of it.
#include "app/QKDesktopStart.h"
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApplication.h"
#include "app/shell/QKSPDocument.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/SyntheticScriptFile.h"
#include "text/ranges/QSRangeSpec.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Notes the paints of script text views; paint events are handled within the processing that
// delivers them.
class PaintWatch : public QObject {
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~PaintWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    int GetPaints() const { return mPaints; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && qobject_cast<QKRozavTextView*>(watched) != nullptr)
            ++mPaints;
        return false;
    }

private:
    int mPaints = 0;
};

// The offscreen platform says, at every window shown and raised, what it cannot do.
QtMessageHandler gQtHandler = nullptr;

void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        gQtHandler(type, context, message);
}

// One script opened into its shown window for the whole run, the caret in its middle.
struct OpenScript {
    QKRozavDocument* mDocument = nullptr;
    QKRozavTextView* mView = nullptr;
    int mPages = 0;
};

OpenScript* ScriptOf(int pages) {
    static const BenchFolder folder;
    static std::map<int, OpenScript> scripts;
    if (const auto found = scripts.find(pages); found != scripts.end())
        return &found->second;
    const std::string name = "real-" + std::to_string(pages) + ".qsx";
    const QSFile file(QSFileSpec(folder.File(name.c_str())));
    qs::bench::WriteRealisticScript(file, pages);
    OpenScript& script = scripts[pages];
    script.mDocument =
        QKDocumentController::The().OpenDocumentWithContentsOfURL(file.GetSpec(), true, nullptr);
    QWidget* window = script.mDocument != nullptr ? script.mDocument->GetQtWindow() : nullptr;
    if (window == nullptr)
        return nullptr;
    script.mView = window->findChild<QKRozavTextView*>();
    if (script.mView == nullptr)
        return nullptr;
    window->activateWindow();
    script.mView->setFocus(Qt::OtherFocusReason);
    QSSPText& text = *dynamic_cast<QKSPDocument&>(*script.mDocument).GetSPDocument().GetSPText();
    const int middle = text.GetParagraphRange(text.GetTextLength() / 2).end - 1;
    text.SetSelectionRange(QSRangeSpec(middle, middle), true);
    // The open's own work is done before the first key.
    const QDeadlineTimer settle(std::chrono::seconds(60));
    const PaintWatch watch;
    while (watch.GetPaints() == 0 && !settle.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const QDeadlineTimer quiet(std::chrono::seconds(3));
    while (!quiet.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    script.mPages = text.Pages().GetPageCount(true);
    return &script;
}

void Type(QKRozavTextView& view) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&view, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(&view, &release);
}

void BM_KeyAfterPause(benchmark::State& state) {
    OpenScript* script = ScriptOf(int(state.range(0)));
    if (script == nullptr) {
        state.SkipWithError("the script did not open into a window with a text view");
        return;
    }
    const auto pause = std::chrono::milliseconds(state.range(1));
    QKRozavTextView& view = *script->mView;
    std::vector<double> latencies;
    for (auto _ : state) {
        Type(view);
        const PaintWatch watch;
        const Clock::time_point arrival = Clock::now() + pause;
        int paintsBefore = -1;
        // The next key comes at the end of the pause; the loop may be busy with idle work then,
        // and the key waits for it as a real one would.
        QTimer::singleShot(pause, Qt::PreciseTimer, &view, [&] {
            paintsBefore = watch.GetPaints();
            Type(view);
        });
        const QDeadlineTimer deadline(pause + std::chrono::seconds(30));
        while ((paintsBefore < 0 || watch.GetPaints() == paintsBefore) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double seconds = std::chrono::duration<double>(Clock::now() - arrival).count();
        if (paintsBefore < 0 || watch.GetPaints() == paintsBefore) {
            state.SkipWithError("the key never showed");
            return;
        }
        state.SetIterationTime(seconds);
        latencies.push_back(seconds * 1000);
    }
    std::sort(latencies.begin(), latencies.end());
    state.counters["pages"] = script->mPages;
    state.counters["median ms"] = latencies[latencies.size() / 2];
    state.counters["slowest ms"] = latencies.back();
    state.SetLabel("target <= 50 ms");
}
BENCHMARK(BM_KeyAfterPause)
    ->ArgNames({"pages", "pause_ms"})
    // The idle work starts at a fixed time after a key: pauses close together find where it
    // runs.
    ->ArgsProduct({{120, 5000}, {300, 400, 500, 600, 700, 800, 1000, 1200, 1500, 2000}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    gQtHandler = qInstallMessageHandler(&DropOffscreenNotices);
    const BenchFolder home;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QByteArray::fromStdString(home.File(name).string()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    const QKQuillstoneApplication application(argc, argv);
    QSAbstractSingleton<QKDocumentController>::Install(std::make_unique<QKDocumentController>());
    QKDocumentController& documents = QKDocumentController::The();
    QKStartDesktop(documents);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QKStopDesktop(documents);
    QSAbstractSingleton<QKDocumentController>::Reset();
    return 0;
}
