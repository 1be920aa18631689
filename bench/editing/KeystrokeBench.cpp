// Keys typed into the middle of a script through a script pane's key handlers, with the fonts of
// the platform and undo recording on, each followed by the script's pagination: one letter, a
// Return and an Undo, at 30, 120 and 480 pages. The text is put back outside the timing after
// every key, so that every iteration types into the same script.
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoMgr.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "editing/QSEditingPane.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "editing/keys/QSKeyHandler.h"
#include "editing/keys/QSKeyHandlerFactory.h"
#include "enginetext/qt/QKRozavServices.h"
#include "script/text/QSSPText.h"
#include "support/editing/TypedScript.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "text/qt/QKFontFamilyProvider.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

class BenchPane : public QSEditingPane {
public:
    explicit BenchPane(QSSPText& text) : mText(text) {}
    QSRozavText* GetRozavText() override { return &mText; }
    QSUndoMgr* GetUndoMgr() override { return mText.GetUndoMgr(); }
    void KeyDown(QSKeyEvent& event) override { mText.KeyDown(event); }
    void SyncSelectionFromText() override {}
    void ScrollSelectionIntoView() override {}

private:
    QSSPText& mText;
};

using BenchScript = qs::bench::TypedScript;

BenchScript& ScriptOf(int pages) {
    static std::map<int, std::unique_ptr<BenchScript>> sScripts;
    std::unique_ptr<BenchScript>& script = sScripts[pages];
    if (!script)
        script = std::make_unique<BenchScript>(pages);
    return *script;
}

// One key through the pane's key handlers, then the pages counted again.
void Press(QSKeyHandlerFactory& keys, BenchPane& pane, QSSPText& text, const QSKey& key) {
    QSKeyEvent event(key);
    keys.CreateKeyHandler(pane, event)->HandleKey();
    benchmark::DoNotOptimize(text.Pages().GetPageCount(true));
}

void SetCounters(benchmark::State& state, const BenchScript& script) {
    state.counters["pages"] = script.mPages;
}

// Times the key, pressed again and again at the caret's place.
void TimeKey(benchmark::State& state, const QSKey& key) {
    BenchScript& script = ScriptOf(int(state.range(0)));
    BenchPane pane(script.Text());
    QSKeyHandlerFactory keys(std::make_unique<QSNavigationKeyHandlerFactory>());
    for (auto _ : state) {
        Press(keys, pane, script.Text(), key);
        state.PauseTiming();
        script.PutBack();
        state.ResumeTiming();
    }
    SetCounters(state, script);
}

void BM_TypeOneKey(benchmark::State& state) {
    TimeKey(state, QSKey(std::string("x")));
}

void BM_TypeReturn(benchmark::State& state) {
    TimeKey(state, QSKey(QSKeyMap::kEnter));
}

void BM_UndoOneKey(benchmark::State& state) {
    BenchScript& script = ScriptOf(int(state.range(0)));
    if (!script.Text().GetUndoMgr()) {
        state.SkipWithError("the script text records no undo");
        return;
    }
    BenchPane pane(script.Text());
    QSKeyHandlerFactory keys(std::make_unique<QSNavigationKeyHandlerFactory>());
    QSTextPaneCommandFactory commands;
    const QSKey letter(std::string("x"));
    for (auto _ : state) {
        state.PauseTiming();
        Press(keys, pane, script.Text(), letter);
        state.ResumeTiming();
        commands.MakeCommand(kQSUndoCommand, pane).Execute();
        benchmark::DoNotOptimize(script.Text().Pages().GetPageCount(true));
        state.PauseTiming();
        script.PutBack();
        state.ResumeTiming();
    }
    SetCounters(state, script);
}

// A fixed count of keys, since putting the script back after each costs more than the key.
void PageCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);
    benchmark->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TypeOneKey)->Apply(PageCounts);
BENCHMARK(BM_TypeReturn)->Apply(PageCounts);
BENCHMARK(BM_UndoOneKey)->Apply(PageCounts);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSInstallHeadlessGraphics();
    QSAbstractSingleton<QSFontFamilyProvider>::Install(std::make_unique<QKFontFamilyProvider>());
    QKInstallRozavServices();
    InstallScriptTemplate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
