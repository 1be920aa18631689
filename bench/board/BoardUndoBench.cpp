// A board of 500 cards on a script: all of them moved as one undo step, the step undone and
// redone, each card going back and forth through its "SetItemRect".
#include "core/commands/QSUndoMgr.h"
#include "script/document/QSScript.h"
#include "support/board/CardGridBoard.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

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

} // namespace
