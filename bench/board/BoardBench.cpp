// A board of 500 cards on a script: a lasso drawn across all of them in 100 steps, each step
// toggling the cards it reaches and telling the other boards of the selection.
#include "board/items/QSItem.h"
#include "board/model/QSDisplayBoard.h"
#include "script/document/QSScript.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class LassoCard : public QSItem {
public:
    using QSItem::QSItem;
    bool IsLassoSelectable() const override { return true; }
};

class LassoCardFactory : public QSDisplayItemFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<LassoCard>(kind);
    }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
};

class CardBoard : public QSDisplayBoard {
public:
    CardBoard() {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<LassoCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kSteps = 100;

void BM_LassoAcross500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<CardBoard>();
    script.AddBoard(1, board);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::shared_ptr<QSListItem> item =
                script.CreateListItem(1, QSUUIDTools::Generate());
            script.AddListItem(board->GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(board->GetSubscriberID(), 1, board.get());
            board->FindItem(item->GetUUID())->SetRect({column * 300, row * 150, 240, 100});
            board->PushListItemToBack(item->GetUUID());
        }
    }
    const QSGenericPoint<int> far{kColumns * 300, kRows * 150};
    for (auto _ : state) {
        board->BeginLassoSelection({-10, -10});
        for (int step = 1; step <= kSteps; ++step)
            board->UpdateLasso({far.x * step / kSteps, far.y * step / kSteps});
        board->EndLassoSelection();
        state.PauseTiming();
        board->ClearSelection();
        state.ResumeTiming();
    }
    state.counters["cards selected"] = static_cast<double>(kColumns * kRows);
}
BENCHMARK(BM_LassoAcross500Cards)->Unit(benchmark::kMillisecond);

} // namespace
