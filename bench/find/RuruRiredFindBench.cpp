// The find window over a Ruru Rired of 300 beats, each with a title and a text of a few
// sentences: a find of a word no card holds, which walks every card's title and text, and a
// Replace All of a word every card's text holds twice.
#include "board/ruru/QSBeatDisplayBoard.h"
#include "enginetext/text/QSRozavText.h"
#include "find/QSRuruRiredFindReplace.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "text/ranges/QSRangeSpec.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

constexpr int kBeats = 300;

// The script needs the engine texts' services as it is made.
bool InstallServices() {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    return true;
}

struct Board {
    Board() {
        script.SetLoaded(true);
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        for (int beat = 0; beat < kBeats; ++beat) {
            const std::shared_ptr<QSListItem> item =
                script.CreateListItem(1, QSUUIDTools::Generate());
            item->GetAttributeValue(QSListItemKeys::kTitle)
                ->SetValue("The turn in act " + std::to_string(beat));
            auto scrap = std::make_shared<QSSPScrapText>();
            scrap->SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
            scrap->GetText()->InsertText(
                "The keeper climbs the stairs of the old lighthouse. The lamp is out, and the "
                "boats are close to the rocks. She lights the lamp by hand.",
                QSRangeSpec(0, 0), false, false);
            item->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
            script.AddListItem(board->GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(board->GetSubscriberID(),
                                         board->GetItemFactory()->GetItemType(1), board.get());
            board->PushListItemToBack(item->GetUUID());
        }
    }

    bool installed = InstallServices();
    QSScript script;
    std::shared_ptr<RuruRired> board = std::make_shared<RuruRired>();
    QSRuruRiredFindReplace engine{[this] { return &script; }};
};

void BM_FindAWordNoCardHolds(benchmark::State& state) {
    Board fixture;
    for (auto _ : state) {
        fixture.board->UnSelectAllItems();
        fixture.engine.Reset();
        benchmark::DoNotOptimize(fixture.engine.Find("zeppelin", false, false, 0, true));
    }
    state.counters["beats"] = kBeats;
}
BENCHMARK(BM_FindAWordNoCardHolds)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllOverEveryCard(benchmark::State& state) {
    Board fixture;
    bool forth = true;
    for (auto _ : state) {
        // Back and forth, so each pass replaces as many as the first.
        const int replaced = forth ? fixture.engine.ReplaceAll("lamp", "torch", false, true)
                                   : fixture.engine.ReplaceAll("torch", "lamp", false, true);
        if (replaced != 2 * kBeats) {
            state.SkipWithError("not every card's text was replaced");
            return;
        }
        forth = !forth;
    }
    state.counters["replacements"] = 2 * kBeats;
}
BENCHMARK(BM_ReplaceAllOverEveryCard)->Unit(benchmark::kMillisecond);

} // namespace
