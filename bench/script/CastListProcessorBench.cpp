// What keeping the "Cast List" paragraphs current costs in synthetic scripts of 40, 150 and 600
// scenes: a keystroke's notice to the processor, and idle passes over a whole script queued
// again (as a new cast-list order does) whose lists are already current.
#include "support/script/SyntheticScript.h"

#include "script/document/QSAutoCastListProcessor.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Scenes of a heading, their cast list, action and pairs of speeches, one pair unless told; with
// castListsInAll unset only the first scene has a cast list.
std::unique_ptr<QSScript> BuildCastListScript(int scenes, bool castListsInAll = true,
                                              int speechPairs = 1) {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(0);
    QSSPText& text = *script->GetSPText();
    text.SuspendDrawing();
    for (int n = 0; n < scenes; ++n) {
        using qs::bench::AppendParagraph;
        AppendParagraph(*script, QSElement::kSceneHeading, u"INT. KITCHEN - NIGHT");
        if (castListsInAll || n == 0)
            AppendParagraph(*script, QSElement::kCastList, u"");
        AppendParagraph(*script, QSElement::kAction,
                        u"She pours the coffee, looks at the clock over the sink and waits.");
        for (int pair = 0; pair < speechPairs; ++pair) {
            AppendParagraph(*script, QSElement::kCharacter, n % 2 ? u"MARGARET" : u"TOM");
            AppendParagraph(*script, QSElement::kDialogue,
                            u"If he calls, tell him I left an hour ago and that I am not coming.");
            AppendParagraph(*script, QSElement::kCharacter, n % 3 ? u"ANN" : u"MARGARET");
            AppendParagraph(*script, QSElement::kDialogue, u"I will tell him nothing of the kind.");
        }
    }
    text.ResumeDrawing(false);
    script->SetLoaded(true);
    text.SetActive(true);
    QSAutoCastListProcessor& processor = script->GetAutoCastListProcessor();
    processor.AddRange({0, text.GetTextLength()}, false);
    while (processor.HasWork())
        processor.Process(processor.GetBudget());
    return script;
}

void BM_KeystrokeNoticeToTheCastLists(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildCastListScript(int(state.range(0)));
    QSSPText& text = *script->GetSPText();
    const int middle = text.GetTextLength() / 2;
    for (auto _ : state) {
        // Every edit leaves the scene list to be made again.
        script->SetSceneListNeedsRebuild();
        QSTextProcessor::NotifyTextChanged(&text, middle, 1);
    }
    state.counters["scenes"] = double(state.range(0));
}
BENCHMARK(BM_KeystrokeNoticeToTheCastLists)->Arg(40)->Arg(150)->Arg(600);

// The notice of a deletion in a script whose scene list is current, as the load's removal of
// typed continueds gives one per cue, where no cast list follows: only the scenes it touches
// are searched for one. The second argument is the pairs of speeches in each scene, which the
// scene's end is found after.
void BM_DeletionNoticeAfterTheLastCastList(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        BuildCastListScript(int(state.range(0)), false, int(state.range(1)));
    QSSPText& text = *script->GetSPText();
    script->UpdateSceneList();
    const int middle = text.GetTextLength() / 2;
    for (auto _ : state)
        QSTextProcessor::NotifyTextChanged(&text, middle, -1);
    state.counters["scenes"] = double(state.range(0));
}
BENCHMARK(BM_DeletionNoticeAfterTheLastCastList)
    ->Args({40, 1})
    ->Args({150, 1})
    ->Args({600, 1})
    ->Args({150, 20});

void BM_PassesOverCurrentCastLists(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildCastListScript(int(state.range(0)));
    QSSPText& text = *script->GetSPText();
    QSAutoCastListProcessor& processor = script->GetAutoCastListProcessor();
    for (auto _ : state) {
        processor.AddRange({0, text.GetTextLength()}, false);
        while (processor.HasWork())
            processor.Process(processor.GetBudget());
    }
    state.counters["scenes"] = double(state.range(0));
}
BENCHMARK(BM_PassesOverCurrentCastLists)
    ->Arg(40)
    ->Arg(150)
    ->Arg(600)
    ->Unit(benchmark::kMillisecond);

} // namespace
