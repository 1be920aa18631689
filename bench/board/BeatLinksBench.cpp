// A Ruru Rired of 500 cards and 200 connectors between neighbours: 20 cards moved by a step and
// back as one drag does it, each card walking the connectors to lay out again those it touches;
// the colour the connectors of 20 cards share, read as the context menu reads it; 20 selected
// cards moved by the arrow keys; and the context menu of 20 selected cards built.
#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <vector>

namespace {

constexpr int kCards = 500;
constexpr int kLinks = 200;
constexpr int kMoved = 20;

class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// The cards in rows of 25; connector n joins card n to card n + 1.
struct LinkedBoard {
    LinkedBoard() {
        script.SetLoaded(true);
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        for (int n = 0; n < kCards; ++n) {
            const auto item = std::make_shared<QSListItem>(1, QSUUIDTools::Generate());
            const QSGenericRect<int> frame{(n % 25) * 300, (n / 25) * 150, 240, 100};
            board->CreateDefaultItem(item, &frame);
            cards.push_back(item->GetUUID());
        }
        for (int n = 0; n < kLinks; ++n) {
            const auto link = std::make_shared<QSListItem>(6, QSUUIDTools::Generate());
            link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({cards[n], cards[n + 1]});
            board->CreateDefaultItem(link, nullptr);
        }
    }
    QSScript script;
    std::shared_ptr<RuruRired> board = std::make_shared<RuruRired>();
    std::vector<QSUUID> cards;
};

void BM_Move20LinkedCardsAmong200Connectors(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LinkedBoard linked;
    const std::list<QSUUID> moved(linked.cards.begin(), linked.cards.begin() + kMoved);
    for (auto _ : state) {
        linked.board->MoveItemsBy(moved, 10, 0, {0, 0});
        linked.board->MoveItemsBy(moved, -10, 0, {0, 0});
    }
    state.counters["items"] = linked.board->GetItemCount();
}
BENCHMARK(BM_Move20LinkedCardsAmong200Connectors)->Unit(benchmark::kMillisecond);

void BM_ConnectionColorOf20Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LinkedBoard linked;
    const std::list<QSUUID> group(linked.cards.begin(), linked.cards.begin() + kMoved);
    for (auto _ : state)
        benchmark::DoNotOptimize(linked.board->GetConnectionColorForPeerLinksInGroup(group));
}
BENCHMARK(BM_ConnectionColorOf20Cards)->Unit(benchmark::kMicrosecond);

void BM_ArrowKeysMove20SelectedLinkedCards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LinkedBoard linked;
    linked.board->SetSnapToGrid(false);
    for (int n = 0; n < kMoved; ++n)
        linked.board->SelectItemByID(linked.cards[n]);
    const QSKeyEvent right(QSKey(QSKeyMap::kRightArrow));
    const QSKeyEvent left(QSKey(QSKeyMap::kLeftArrow));
    for (auto _ : state) {
        linked.board->KeyDown(right);
        linked.board->KeyDown(left);
    }
}
BENCHMARK(BM_ArrowKeysMove20SelectedLinkedCards)->Unit(benchmark::kMillisecond);

void BM_ContextMenuOf20SelectedLinkedCards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LinkedBoard linked;
    for (int n = 0; n < kMoved; ++n)
        linked.board->SelectItemByID(linked.cards[n]);
    for (auto _ : state)
        benchmark::DoNotOptimize(linked.board->GetAdditionalContextMenuItems(nullptr));
}
BENCHMARK(BM_ContextMenuOf20SelectedLinkedCards)->Unit(benchmark::kMicrosecond);

} // namespace
