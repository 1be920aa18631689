// The script text's undo on a synthetic 120-page script of about 3,000 paragraphs with a run on
// every scene heading and cue: the snapshot each new step takes, a key typed into a step that
// goes on, and a typed word undone and redone with the runs put back.
#include "support/script/SyntheticScript.h"

#include "core/commands/QSUndoMgr.h"
#include "script/undo/QSQuillstoneRozavUndo.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphs = 3000;

std::unique_ptr<QSScript> BuildScript() {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    const int middle = text.GetParagraphRange(text.GetTextLength() / 2).start;
    text.Selection().SetSelection(QSRangeSpec(middle, middle), false);
    return script;
}

// What every new step of the script costs before anything is recorded into it.
void BM_NewStepSnapshot(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    for (auto _ : state) {
        std::unique_ptr<QSUndoObject> undo = text.MakeUndo(7);
        benchmark::DoNotOptimize(undo.get());
    }
    state.counters["runs"] = double(text.GetTextData().GetParagraphDataMgr().GetRuns().size());
}
BENCHMARK(BM_NewStepSnapshot)->Unit(benchmark::kMicrosecond);

// A key typed in the middle of the script, continuing the typing step; the history is emptied
// now and then so that it stays one step long.
void BM_KeyTypedWithScriptUndo(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    QSUndoMgr& undo = script->GetUndoMgr();
    int typed = 0;
    for (auto _ : state) {
        text.TypeText("x");
        if (++typed % 200 == 0) {
            state.PauseTiming();
            undo.Undo();
            undo.Clear();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_KeyTypedWithScriptUndo)->Unit(benchmark::kMicrosecond);

void BM_UndoAndRedoOfAWord(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    QSUndoMgr& undo = script->GetUndoMgr();
    text.TypeText("coffee ");
    for (auto _ : state) {
        undo.Undo();
        undo.Redo();
    }
}
BENCHMARK(BM_UndoAndRedoOfAWord)->Unit(benchmark::kMicrosecond);

} // namespace
