// A board of 500 cards on a script: all of them moved as one undo step, the step undone and
// redone, each card going back and forth through its "SetItemRect"; and all of them removed as
// one step, which undo puts back at their places and redo removes again. And the goals of 300
// beats moved as one step, undone and redone.
#include "board/undo/QSBoardUndoMakers.h"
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

// Times board and script changes together with their undo and redo. Three benchmarks build a
// loaded script with a board, make one group of changes per pass, then undo and redo that group
// through the script's own QSUndoMgr. The history is cleared with the clock paused, so a pass
// begins with no steps left from the one before. Template, headless texts and undo makers are
// installed ahead of the script and of the first recorded change.
constexpr int kColumns = 25;
constexpr int kRows = 20;

void BM_MoveUndoRedo500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSInstallBoardUndoMakers();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(1, board);
    // With snapping off, the move of 20 by 20 is not subject to the grid.
    board->SetSnapToGrid(false);
    const std::list<QSUUID> cards = qs::bench::AddCardGrid(script, *board, kColumns, kRows);
    QSUndoMgr& history = script.GetUndoMgr();
    for (auto _ : state) {
        // Redo leaves the cards moved, so they drift from pass to pass: 20 right and down after
        // the first, 40 after the second.
        board->MoveItemsBy(cards, 20, 20, {0, 0});
        history.Undo();
        history.Redo();
        state.PauseTiming();
        // Without this the history would gain a step per pass, and later passes would run against
        // a longer one than earlier passes.
        history.Clear();
        state.ResumeTiming();
    }
    state.counters["cards moved"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_MoveUndoRedo500Cards)->Unit(benchmark::kMillisecond);

void BM_RemoveUndoRedo500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSInstallBoardUndoMakers();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(1, board);
    const std::list<QSUUID> cards = qs::bench::AddCardGrid(script, *board, kColumns, kRows);
    QSUndoMgr& history = script.GetUndoMgr();
    constexpr std::int32_t kDeleteAction = 1048;
    for (auto _ : state) {
        {
            // The recording scope gathers the 500 removals into one step. The inner braces matter:
            // the scope has to end before Undo runs, so that the step is complete by then.
            const QSUndoRecordingScope recording(*board, kDeleteAction);
            // Walks the benchmark's own list of IDs, which stays intact while the board loses its
            // items.
            for (const QSUUID& id : cards)
                board->RemoveItemByID(id);
        }
        history.Undo();
        history.Redo();
        state.PauseTiming();
        // Redo has just removed the cards again, so a second, untimed undo puts them back.
        // Otherwise the next pass would have nothing to remove. The count check also shows that
        // undo really restored all 500.
        history.Undo();
        if (board->GetItemCount() != static_cast<int>(cards.size()))
            state.SkipWithError("the undo lost cards");
        history.Clear();
        state.ResumeTiming();
    }
    state.counters["cards removed"] = static_cast<double>(cards.size());
}
BENCHMARK(BM_RemoveUndoRedo500Cards)->Unit(benchmark::kMillisecond);

void BM_PageGoalsUndoRedo300Beats(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSInstallBoardUndoMakers();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(0, board);
    constexpr int kBeats = 300;
    std::list<QSUUID> beats;
    for (int n = 0; n < kBeats; ++n) {
        beats.push_back(script.CreateListItem(4, QSUUIDTools::Generate())->GetUUID());
        // Gives the beats their starting goals outside any recording scope and before the loop,
        // with n running from 0 to 299, so the first undo has differing goals to go back to.
        script.SetListItemPageGoal(beats.back(), 8, nullptr, n);
    }
    QSUndoMgr& history = script.GetUndoMgr();
    constexpr std::int32_t kGoalsAction = 1053;
    for (auto _ : state) {
        {
            const QSUndoRecordingScope recording(*board, kGoalsAction);
            for (const QSUUID& id : beats)
                script.SetListItemPageGoal(id, 16, nullptr, 400);
        }
        history.Undo();
        history.Redo();
        state.PauseTiming();
        history.Clear();
        state.ResumeTiming();
    }
    state.counters["goals"] = static_cast<double>(kBeats);
}
BENCHMARK(BM_PageGoalsUndoRedo300Beats)->Unit(benchmark::kMillisecond);

} // namespace
