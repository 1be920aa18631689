// A space typed after a word in a 120-page script, and the Delete that takes it back: every word
// break asks the script's macros whether the word before it is one of their aliases. With the
// twenty macros of a new script and twenty aliases, none of which the word is.
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "script/text/QSMacroObject.h"
#include "script/typing/QSDefaultMacros.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kParagraphsPerPage = 38;

void Press(QSSPText& text, const QSKey& key) {
    QSKeyEvent event(key);
    text.KeyDown(event);
}

void BM_ASpaceTypedAfterAWordWithFortyMacros(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(120 * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    text.GetTextData().GetMacros() = QSDefaultMacros::Make();
    for (int n = 0; n < 20; ++n) {
        QSMacroObject macro("", "expanded " + std::to_string(n), "", "", "");
        macro.SetAlias("alias" + std::to_string(n));
        text.GetTextData().GetMacros().push_back(macro);
    }
    // After the first word of the action paragraph at or after the middle.
    int at = text.GetTextLength() / 2;
    while (text.Elements().GetElementTypeInRange(QSRangeSpec(at)) != QSElement::kAction)
        at = text.GetParagraphRange(at).end;
    while (text.GetCharacterAt(at) != u' ')
        ++at;
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(at), false);
        Press(text, QSKey(std::string(" ")));
        Press(text, QSKey(QSKeyMap::kDelete));
    }
    state.SetLabel("a space and its Delete");
}
BENCHMARK(BM_ASpaceTypedAfterAWordWithFortyMacros)->Unit(benchmark::kMicrosecond);

} // namespace
