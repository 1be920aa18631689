// Find and replace over a synthetic 120-page script: a find-next of a word the script does not
// hold searches the whole text and asks nothing, and a Replace All of the 500 character cues.
#include "find/QSSpecificRozavFindReplace.h"
#include "support/script/SyntheticScript.h"
#include "support/views/FakeTextDisplay.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// 2,500 paragraphs make about 120 pages, with 500 cues of MARGARET.
constexpr int kParagraphs = 2500;

void BM_FindNextOfAnAbsentWord(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    const qs::test::ScopedPaneTimers timers;
    qs::test::FakeTextDisplay display(script->GetSPText().get());
    QSSpecificRozavFindReplace engine(&display);
    bool found = false;
    for (auto _ : state) {
        display.SetSelection(QSRangeSpec(0), false);
        engine.Reset();
        found = engine.Find("zeppelin", false, false, QSFindReplace::kForward, false);
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found ? 1 : 0;
    state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_FindNextOfAnAbsentWord)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllOf500Matches(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    const qs::test::ScopedPaneTimers timers;
    qs::test::FakeTextDisplay display(script->GetSPText().get());
    QSSpecificRozavFindReplace engine(&display);
    // Each run renames the cues and the next names them back, so every run replaces 500.
    bool back = false;
    int replaced = 0;
    for (auto _ : state) {
        display.SetSelection(QSRangeSpec(0), false);
        engine.Reset();
        replaced = back ? engine.ReplaceAll("ELEANOR", "MARGARET", true, true)
                        : engine.ReplaceAll("MARGARET", "ELEANOR", true, true);
        back = !back;
        state.PauseTiming();
        script->GetUndoMgr().ClearUndo();
        state.ResumeTiming();
    }
    state.counters["replaced"] = replaced;
    state.SetLabel("target <= 200 ms");
}
BENCHMARK(BM_ReplaceAllOf500Matches)->Unit(benchmark::kMillisecond);

} // namespace
