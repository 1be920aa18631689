// One letter typed into a new cue of a script that lists 2,000 characters: completion's look at
// the key before it, the edit, its look after it with the window filled and sorted (by name, or
// by the characters' dialogues as the script's tally counts them), and the match drawn on a pane
// that draws nothing.
#include "completion/QSRavuzArazMgrImp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "support/script/SyntheticScript.h"
#include "text/graphics/QSDrawPrepMgr.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kCharacters = 2000;
constexpr int kParagraphsPerPage = 38;

class DetachedPane : public QSDrawPrepMgr {
public:
    QSPaintSurface GetPaintSurface() override { return QSPaintSurface(); }
    void PrepareDraw() override {}
    void FinishDraw() override {}
};

void Press(QSSPText& text, const QSKey& key) {
    QSKeyEvent event(key);
    text.KeyDown(event);
}

void BM_ALetterTypedIntoACueWith2000Characters(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(30 * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    std::vector<QSCharacter>& characters = text.GetTextData().GetRavuzArazLists().mCharacters;
    for (int n = 0; n < kCharacters; ++n)
        characters.emplace_back(std::string(1, char('A' + n % 26)) + char('A' + n / 26 % 26) +
                                " PERSON " + std::to_string(n));
    if (!QSAbstractSingleton<QSRavuzArazMgr>::Instance())
        QSAbstractSingleton<QSRavuzArazMgr>::Install(std::make_unique<QSRavuzArazMgrImp>());
    QSRavuzArazMgr& mgr = *QSAbstractSingleton<QSRavuzArazMgr>::Instance();
    mgr.Initialize();
    mgr.mListSortOrder = 0;
    mgr.mSortCharactersByDialogues = state.range(0) != 0;
    DetachedPane pane;
    text.SetDrawPrepMgr(&pane);
    text.SetActive(true);
    // A new empty cue in the middle of the script, before the paragraph that starts there.
    const int at = text.GetParagraphRange(text.GetTextLength() / 2).end;
    text.InsertText("\r", QSRangeSpec(at, at), false, false);
    script->ApplyElementOfType(QSElement::kCharacter, QSRangeSpec(at));
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(at), false);
        Press(text, QSKey(std::string("j")));
        pane.RunDeferredDraws();
        state.PauseTiming();
        mgr.Reset();
        text.DeleteText(QSRangeSpec(at, at + 1), -1);
        state.ResumeTiming();
    }
    state.counters["shown"] = double(mgr.GetWindow()->GetItems().size());
    text.SetDrawPrepMgr(nullptr);
    state.SetLabel("target <= 300 us");
}
// 0: sorted by name; 1: ranked by dialogues.
BENCHMARK(BM_ALetterTypedIntoACueWith2000Characters)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

} // namespace
