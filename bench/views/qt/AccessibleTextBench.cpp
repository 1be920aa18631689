// What a screen reader costs the writer in a script view over a synthetic script of 30, 120 and
// 480 pages, its caret in the middle page: a typed character as a key event with the view's
// batch of changes told to the accessibility clients (none listening, and one listening, whose
// events are dropped), and the line and character rectangle a reader asks for at the caret after
// each move. The script is put back outside the timing after each typed character.
#include "enginetext/text/QSRozavText.h"
#include "support/editing/TypedScript.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKAccessibleTextEvents.h"
#include "views/qt/view/QKRozavTextAccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

int gInserted = 0;

bool Listening() { return true; }
bool NotListening() { return false; }
void Hear(QAccessibleEvent* event) {
    if (event->type() == QAccessible::TextInserted)
        ++gInserted;
}

class ShownScript {
public:
    explicit ShownScript(int pages) : mScript(pages) {
        mScript.Text().SetNormalView();
        mView.resize(900, 1100);
        mView.show();
        if (!QTest::qWaitForWindowActive(&mView))
            qFatal("The view never became active");
        mView.setFocus();
        mView.setTheRozavText(mScript.Text().weak_from_this());
        mScript.Text().GetScroller().ScrollCaretIntoView();
        mView.display();
    }

    qs::bench::TypedScript& Script() { return mScript; }
    QKScriptRozavTextView& View() { return mView; }

private:
    qs::bench::TypedScript mScript;
    QKScriptRozavTextView mView;
};

// Never destroyed: at exit the application goes first, and a view must not outlive it.
ShownScript& ScriptOf(int pages) {
    static auto* const sScripts = new std::map<int, std::unique_ptr<ShownScript>>();
    std::unique_ptr<ShownScript>& script = (*sScripts)[pages];
    if (!script)
        script = std::make_unique<ShownScript>(pages);
    return *script;
}

void BM_KeystrokeToldToClients(benchmark::State& state) {
    ShownScript& script = ScriptOf(int(state.range(0)));
    const bool listening = state.range(1) != 0;
    const QKAccessibleTextEvents::Clients before =
        QKAccessibleTextEvents::SetClients({listening ? &Listening : &NotListening, &Hear});
    gInserted = 0;
    for (auto _ : state) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&script.View(), &key);
        // The view tells its batch of changes once the key's event is done.
        QCoreApplication::sendPostedEvents(&script.View(), QEvent::MetaCall);
        state.PauseTiming();
        script.Script().PutBack();
        QCoreApplication::sendPostedEvents(&script.View(), QEvent::MetaCall);
        state.ResumeTiming();
    }
    QKAccessibleTextEvents::SetClients(before);
    if (listening && gInserted == 0)
        state.SkipWithError("no insertion was told");
    state.counters["pages"] = script.Script().mPages;
}

void BM_LineAndRectangleAtTheCaret(benchmark::State& state) {
    ShownScript& script = ScriptOf(int(state.range(0)));
    QAccessibleTextInterface* reader =
        QAccessible::queryAccessibleInterface(&script.View())->textInterface();
    if (reader == nullptr) {
        state.SkipWithError("the view answers no text");
        return;
    }
    const int caret = reader->cursorPosition();
    for (auto _ : state) {
        int start = 0;
        int end = 0;
        benchmark::DoNotOptimize(reader->textAtOffset(-2, QAccessible::LineBoundary, &start, &end));
        benchmark::DoNotOptimize(reader->characterRect(caret));
    }
    state.counters["pages"] = script.Script().mPages;
}

BENCHMARK(BM_KeystrokeToldToClients)
    ->ArgsProduct({{30, 120, 480}, {0, 1}})
    ->ArgNames({"pages", "listening"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK(BM_LineAndRectangleAtTheCaret)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->ArgName("pages")
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    InstallScriptTemplate();
    return RunShownViewBenchmarks(argc, argv, [] { QKInstallRozavTextAccessibility(); });
}
