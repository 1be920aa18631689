// What splitting a script window costs the writer: a 120-page script written like a real one,
// open in its shown window, split side by side through the View menu's command and made one
// pane again, each time until the window has painted what changed. The target is for the pair.
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/files/QSFile.h"
#include "support/app/ProgramBench.h"
#include "support/core/BenchFolder.h"
#include "support/xml/SyntheticScriptFile.h"
#include "windows/display/QSSplitView.h"
#include "windows/qt/wrappers/QKSPWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

// The offscreen platform says, at every window shown, what it cannot do.
QtMessageHandler gQtHandler = nullptr;

void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        gQtHandler(type, context, message);
}

// Lays out and paints what the last command changed.
void Settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BM_SplitAndUnsplitScriptWindow(benchmark::State& state) {
    static const BenchFolder folder;
    const QSFile file(QSFileSpec(folder.File("real-120.qsx")));
    qs::bench::WriteRealisticScript(file, int(state.range(0)));
    QKDocumentController& controller = QKDocumentController::The();
    QKRozavDocument* document =
        controller.OpenDocumentWithContentsOfURL(file.GetSpec(), true, nullptr);
    auto* window = document != nullptr ? dynamic_cast<QKSPWindow*>(document->GetWindow()) : nullptr;
    QSSplitView* panes = window != nullptr ? window->GetSplitView() : nullptr;
    if (panes == nullptr) {
        state.SkipWithError("the script did not open into a script window");
        return;
    }
    Settle();
    for (auto _ : state) {
        panes->ExecuteCommand(kQSSplitSideBySideCommand);
        Settle();
        panes->ExecuteCommand(kQSUnsplitCommand);
        Settle();
    }
    if (panes->IsSplit())
        state.SkipWithError("the window stayed split");
    state.SetLabel("target <= 100 ms a split and unsplit at 120 pages");
    controller.CloseDocument(*document);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_SplitAndUnsplitScriptWindow)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    gQtHandler = qInstallMessageHandler(DropOffscreenNotices);
    return RunBenchmarksInTheProgram(argc, argv);
}
