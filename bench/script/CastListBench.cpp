// The cast of a synthetic 120-page script of about 150 scenes and 40 characters: every scene's
// list built again with the whole script's list, and the dialogue tally of the text.
#include "support/script/SyntheticScript.h"

#include "script/document/QSCastListUtils.h"
#include "script/hooks/QSDialogueTally.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// 150 scenes of the synthetic cycle, each cue naming one of 40 characters.
std::unique_ptr<QSScript> BuildCastScript() {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(150 * 5);
    QSSPText& text = *script->GetSPText();
    const QSElement* cue = script->GetElementList().GetCharacter();
    const QSStyleSheetID style = cue->GetParagraphSpec().GetStyleSheetID();
    std::vector<int> cues;
    for (int at =
             text.Formats().FindParagraphOfStyle(style, false, style, nullptr, QSPositionSpec(0));
         at >= 0;
         at = text.Formats().FindParagraphOfStyle(style, true, style, nullptr, QSPositionSpec(at)))
        cues.push_back(at);
    text.SuspendDrawing();
    // From the last, so that each rename leaves the places before it.
    for (size_t n = cues.size(); n-- > 0;) {
        const size_t character = n % 40;
        const std::u16string name = u"CHARACTER " +
                                    std::u16string(1, char16_t(u'A' + character % 26)) +
                                    std::u16string(1, char16_t(u'A' + character / 26));
        const int start = cues[n];
        const int end = text.GetParagraphRange(start).end - 1;
        text.QSRozavText::InsertText16(name, QSRangeSpec(start, end), false, false);
    }
    text.ResumeDrawing(false);
    script->RebuildSceneList();
    return script;
}

void BM_EveryCastListRebuilt(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildCastScript();
    for (auto _ : state) {
        script->UpdateSceneCastLists();
        benchmark::DoNotOptimize(QSCastListUtils(script.get()).GetScriptCastList());
    }
    state.counters["scenes"] = script->GetSceneCount();
}
BENCHMARK(BM_EveryCastListRebuilt)->Unit(benchmark::kMillisecond);

void BM_DialogueTally(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildCastScript();
    script->UpdateSceneCastLists();
    for (auto _ : state)
        benchmark::DoNotOptimize(QSDialogueTally(script->GetSPText()).GetEntries());
}
BENCHMARK(BM_DialogueTally)->Unit(benchmark::kMillisecond);

} // namespace
