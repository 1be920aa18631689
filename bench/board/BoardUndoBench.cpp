// A board of 500 cards on a script: all of them moved as one undo step, the step undone and
// redone, each card going back and forth through its "SetItemRect"; and all of them removed as
// one step, which undo puts back at their places and redo removes again.
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "script/document/QSScript.h"
#include "support/board/CardGridBoard.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <list>
#include <memory>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;

void BM_MoveUndoRedo500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(1, board);
    board->SetSnapToGrid(false);
    const std::list<QSUUID> cards = qs::bench::AddCardGrid(script, *board, kColumns, kRows);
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
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(1, board);
    const std::list<QSUUID> cards = qs::bench::AddCardGrid(script, *board, kColumns, kRows);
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
