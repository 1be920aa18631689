// A character typed into a cue in the middle of a synthetic script, and the Delete that takes it
// back: after each typed character the speech under the cue is laid out again; also for a cue
// with an action under it. At 30, 120 and 480 pages, so that any growth with the length shows.
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphsPerPage = 38;

// Inside the first cue at or after the middle of the script.
int MiddleCue(QSSPText& text) {
    int at = text.GetTextLength() / 2;
    while (text.Elements().GetElementTypeInRange(QSRangeSpec(at)) != QSElement::kCharacter)
        at = text.GetParagraphRange(at).end;
    return at + 1;
}

void Press(QSSPText& text, const QSKey& key) {
    QSKeyEvent event(key);
    text.KeyDown(event);
}

void TypeAndDelete(benchmark::State& state, QSSPText& text, int at) {
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(at), false);
        Press(text, QSKey(std::string("X")));
        Press(text, QSKey(QSKeyMap::kDelete));
    }
    state.counters["length"] = text.GetTextLength();
}

void BM_TypeIntoACueAndDeleteIt(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    TypeAndDelete(state, text, MiddleCue(text));
}
BENCHMARK(BM_TypeIntoACueAndDeleteIt)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

// A cue with an action under it, where what follows the cue reaches to the end of the text.
void BM_TypeIntoACueBeforeAnActionAndDeleteIt(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    const int at = MiddleCue(text);
    script->ApplyElementOfType(QSElement::kAction, QSRangeSpec(text.GetParagraphRange(at).end));
    TypeAndDelete(state, text, at);
}
BENCHMARK(BM_TypeIntoACueBeforeAnActionAndDeleteIt)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMicrosecond);

} // namespace
