// Keys typed into the middle of a synthetic script through the script text's key entry, with
// the script's handler chain, element detection and paragraph bookkeeping: a character and the
// Delete that takes it back, and a Return at the end of a cue with the Delete that removes the
// paragraph it opened. At 30, 120 and 480 pages, so that any growth with the length shows.
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphsPerPage = 38;

// The end of the first cue at or after the middle of the script.
int MiddleCueEnd(QSSPText& text) {
    int at = text.GetTextLength() / 2;
    while (text.Elements().GetElementTypeInRange(QSRangeSpec(at)) != QSElement::kCharacter)
        at = text.GetParagraphRange(at).end;
    return text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kParagraphText,
                                                  QSRangeSpec(at, at)))
        .end;
}

void Press(QSSPText& text, const QSKey& key) {
    QSKeyEvent event(key);
    text.KeyDown(event);
}

void BM_TypeAndDeleteACharacter(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    const int at = MiddleCueEnd(text) + 4;
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(at), false);
        Press(text, QSKey(std::string("x")));
        Press(text, QSKey(QSKeyMap::kDelete));
    }
    state.counters["length"] = text.GetTextLength();
}
BENCHMARK(BM_TypeAndDeleteACharacter)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMicrosecond);

void BM_ReturnAfterACueAndDeleteIt(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    const int at = MiddleCueEnd(text);
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(at), false);
        Press(text, QSKey(QSKeyMap::kEnter));
        Press(text, QSKey(QSKeyMap::kDelete));
    }
    state.counters["length"] = text.GetTextLength();
    state.SetLabel("Return and Delete; target <= 1 ms for the Return at 120 pages");
}
BENCHMARK(BM_ReturnAfterACueAndDeleteIt)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMicrosecond);

} // namespace
