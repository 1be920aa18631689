// The whole-script passes over the scenes of a synthetic 120-page script: making the scene list,
// deciding every cue's automatic CONT'D as printing does first, renumbering every scene, and
// the range of every scene, as the navigator's scene table asks for it; and the scene list's
// answer after a typed key, as the status bar asks for the caret's scene.
#include "continueds/QSInstallContinueds.h"
#include "script/continueds/QSContinuedsParts.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About 3,000 paragraphs of the cycle fill 120 pages.
constexpr int kParagraphs = 3000;

void BM_RebuildSceneList(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    for (auto _ : state)
        script->RebuildSceneList();
    state.counters["scenes"] = script->GetSceneCount();
}
BENCHMARK(BM_RebuildSceneList)->Unit(benchmark::kMillisecond);

void BM_SceneAfterATypedKey(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    const int middle = text.GetTextLength() / 2;
    script->RebuildSceneList();
    for (auto _ : state) {
        text.InsertText("x", QSRangeSpec(middle, middle), false, false);
        benchmark::DoNotOptimize(script->FindSceneIndex(middle));
        text.DeleteText(QSRangeSpec(middle, middle + 1), -1);
        benchmark::DoNotOptimize(script->FindSceneIndex(middle));
    }
}
BENCHMARK(BM_SceneAfterATypedKey)->Unit(benchmark::kMicrosecond);

void BM_AutomaticContinuedsOverTheScript(benchmark::State& state) {
    QSInstallContinueds();
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    script->RebuildSceneList();
    for (auto _ : state)
        script->GetAutoContinueds()->ProcessWholeText();
    QSRemoveContinueds();
}
BENCHMARK(BM_AutomaticContinuedsOverTheScript)->Unit(benchmark::kMillisecond);

void BM_RenumberScenes(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    const QSElement& heading = *script->GetElementList().GetSceneHeading();
    for (auto _ : state)
        text.GetTextData().GetSceneNumberMgr().NumberScenes(heading, false, "1", QSPositionSpec(0),
                                                            false, nullptr);
}
BENCHMARK(BM_RenumberScenes)->Unit(benchmark::kMillisecond);

void BM_EveryScenesRange(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    const int count = script->GetSceneCount();
    for (auto _ : state)
        for (int n = 0; n < count; ++n)
            benchmark::DoNotOptimize(script->GetScene(n).GetRange());
    state.counters["scenes"] = count;
}
BENCHMARK(BM_EveryScenesRange)->Unit(benchmark::kMillisecond);

} // namespace
