// A board of 500 cards on a script: all of them moved as one undo step, the step undone and
// redone, each card going back and forth through its "SetItemRect"; and all of them removed as
// one step, which undo puts back at their places and redo removes again.
#include "board/items/QSItem.h"
#include "board/model/QSDisplayBoard.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "script/document/QSScript.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <list>
#include <memory>

namespace {

class PlainCardFactory : public QSDisplayItemFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<QSItem>(kind);
    }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
};

class PlainBoard : public QSDisplayBoard {
public:
    PlainBoard() {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<PlainCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

constexpr int kColumns = 25;
constexpr int kRows = 20;

// Puts 500 cards on the script's board, in rows.
std::list<QSUUID> AddCards(QSScript& script, PlainBoard& board) {
    std::list<QSUUID> cards;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::shared_ptr<QSListItem> item =
                script.CreateListItem(1, QSUUIDTools::Generate());
            script.AddListItem(board.GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(board.GetSubscriberID(), 1, &board);
            board.FindItem(item->GetUUID())->SetRect({column * 300, row * 150, 240, 100});
            board.PushListItemToBack(item->GetUUID());
            cards.push_back(item->GetUUID());
        }
    }
    return cards;
}

void BM_MoveUndoRedo500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<PlainBoard>();
    script.AddBoard(1, board);
    board->SetSnapToGrid(false);
    const std::list<QSUUID> cards = AddCards(script, *board);
    QSUndoMgr& history = script.GetUndoMgr();
    for (auto _ : state) {
        board->MoveItemsBy(cards, 20, 20, {0, 0});
        history.Undo();
        history.Redo();
        state.PauseTiming();
        history.Clear();
        state.ResumeTiming();
    }
    state.counters["cards moved"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_MoveUndoRedo500Cards)->Unit(benchmark::kMillisecond);

void BM_RemoveUndoRedo500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<PlainBoard>();
    script.AddBoard(1, board);
    const std::list<QSUUID> cards = AddCards(script, *board);
    QSUndoMgr& history = script.GetUndoMgr();
    constexpr std::int32_t kDeleteAction = 1048;
    for (auto _ : state) {
        {
            const QSUndoRecordingScope recording(*board, kDeleteAction);
            for (const QSUUID& id : cards)
                board->RemoveItemByID(id);
        }
        history.Undo();
        history.Redo();
        state.PauseTiming();
        history.Undo();
        if (board->GetItemCount() != static_cast<int>(cards.size()))
            state.SkipWithError("the undo lost cards");
        history.Clear();
        state.ResumeTiming();
    }
    state.counters["cards removed"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_RemoveUndoRedo500Cards)->Unit(benchmark::kMillisecond);

} // namespace
