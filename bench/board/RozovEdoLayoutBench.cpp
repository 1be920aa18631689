// The Rozov Edo laid out and kept in step with a script of 200 scenes and 300 beats over a
// 120-page target, as every change of the script lays it out again, and its lanes and page ruler
// drawn whole on a context that draws nothing.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/lists/QSListItem.h"
#include "script/document/QSScriptBoardFactory.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/SyntheticScript.h"
#include "text/graphics/QSGraphics.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace QSListItemKeys;

constexpr int kParagraphs = 1000;
constexpr int kBeats = 300;

struct StripOfScript {
    StripOfScript() : script(qs::bench::BuildScript(kParagraphs)) {
        script->SetLoaded(true);
        script->SetTargetScriptLength(120);
        // As the script's window lays it out.
        script->GetSPText()->Pages().GetPageCount(true);
        script->AddBoard(QSScriptBoardFactory::kRozovEdo, strip);
        for (int n = 0; n < kBeats; ++n) {
            const std::shared_ptr<QSListItem> beat =
                script->CreateListItem(1, QSUUIDTools::Generate());
            beat->SetPageGoal(n * 3.2, nullptr);
            beat->GetAttributeValue(kLevel)->SetValue(3 + n % 2);
            strip->AddBeatCard(beat);
        }
    }
    std::unique_ptr<QSScript> script;
    std::shared_ptr<QSRozovEdoDisplayBoard> strip = std::make_shared<QSRozovEdoDisplayBoard>();
};

void BM_RozovEdoRefreshItems(benchmark::State& state) {
    StripOfScript fixture;
    for (auto _ : state) {
        fixture.strip->RefreshItems();
        benchmark::DoNotOptimize(fixture.strip->GetEighthCount());
    }
}
BENCHMARK(BM_RozovEdoRefreshItems)->Unit(benchmark::kMillisecond);

void BM_RozovEdoDrawBackground(benchmark::State& state) {
    StripOfScript fixture;
    fixture.strip->SetDisplayArea({0, 0, 2000, 75});
    QSGraphics graphics;
    for (auto _ : state)
        fixture.strip->DrawBackground(graphics, {0, 0, 2000, 75});
}
BENCHMARK(BM_RozovEdoDrawBackground)->Unit(benchmark::kMillisecond);

} // namespace
