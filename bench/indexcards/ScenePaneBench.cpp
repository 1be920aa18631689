// The scene pane over the synthetic script of 2,000 scenes: a "Script Changed" that rebuilds the
// scene list and restores the selection, a step of the arrow keys, and the heading rectangle an
// in-place edit opens over.
#include "indexcards/QSIndexCardPane.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"
#include "support/script/SyntheticScript.h"
#include "views/edit/QSRozavTextEdit.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Runs a QSIndexCardPane with no window behind it. GridPane answers the base class's questions
// about layout, selection and scrolling from fixed sizes, a vector and one offset, which leaves
// the pane's own logic as the main cost. Each benchmark builds its own PaneOfScript, so no
// selection or scroll position carries over from one to another, and then calls the pane's
// handlers directly in the loop.
constexpr int kParagraphs = 10000; // five a scene

// A grid of four columns in memory; the selection is an ordered list.
class GridPane : public QSIndexCardPane {
public:
    using QSIndexCardPane::QSIndexCardPane;

    int GetColumnCount() override { return 4; }
    void RefreshCells() override {}
    // Replaces the selection with both ends included; a last index below the first leaves it
    // empty.
    void SelectSceneRange(int first, int last) override {
        mSelection.clear();
        for (int index = first; index <= last; ++index)
            mSelection.push_back(index);
    }
    void DeselectAllScenes() override { mSelection.clear(); }
    int GetCurrentSelectedScene() override { return GetCurrentSceneIndex(); }
    std::vector<int> GetSelectedSceneIndices() override { return mSelection; }
    // At 200 by 150 a card, the 800 by 600 view shows four rows of four, 16 cards in all. The
    // offset is taken as given, with no clamping to the ends of the list.
    QSGenericRect<int> GetVisibleRect() override { return {0, mTop, 800, 600}; }
    QSGenericRect<int> GetCellRect(int index) override {
        // Cards fill each row from left to right: index 6 is column 2 of row 1, so its rectangle
        // starts at 400, 150.
        return {(index % 4) * 200, (index / 4) * 150, 200, 150};
    }
    void ScrollTo(int y) override { mTop = y; }
    void ScrollBy(int delta) override { mTop += delta; }
    QSRozavTextEdit* GetEditor() override { return nullptr; }
    QSGenericPoint<int> GetEmptySpacePoint() override { return {}; }
    void AddSceneToSelection(int index) override { mSelection.push_back(index); }
    // Drops every entry equal to the index, which matters because AddSceneToSelection and
    // ExtendSelectionTo append without looking for duplicates.
    void RemoveSceneFromSelection(int index) override {
        mSelection.erase(std::remove(mSelection.begin(), mSelection.end(), index),
                         mSelection.end());
    }
    void SelectScene(int index) override { mSelection = {index}; }
    void ExtendSelectionTo(int index) override { mSelection.push_back(index); }
    int GetDropIndex() override { return -1; }
    void SetDropIndex(int) override {}
    QSGraphics CreateGraphics() override { return QSGraphics(); }
    void ReloadData() override {}
    int GetScrollMargin() override { return 2; }
    QSGenericPoint<int> GetCellSize() override { return {200, 150}; }
    void SetColumnCount(int) override {}
    int GetCardsAcross() override { return 4; }
    void ConvertSummaryFrame(QSGenericRect<int>&) override {}
    void AdjustSummaryFrame(QSGenericRect<int>&) override {}

    std::vector<int> mSelection;
    int mTop = 0;
};

struct PaneOfScript {
    PaneOfScript() : script(qs::bench::BuildScript(kParagraphs)), pane(script.get()) {}
    // Must stay declared before the pane, which is constructed from its raw pointer; members are
    // destroyed in reverse order, so the script also outlives the pane.
    std::unique_ptr<QSScript> script;
    GridPane pane;
};

void BM_ScenePaneScriptChanged(benchmark::State& state) {
    PaneOfScript fixture;
    fixture.pane.mSelection = {10, 1500, 1999};
    for (auto _ : state) {
        // Marked again on every pass, so that each notification finds a scene list to rebuild and
        // not just the first.
        fixture.script->SetSceneListNeedsRebuild();
        fixture.pane.HandleScriptChanged(QSNotificationNames::kScriptChanged);
        benchmark::DoNotOptimize(fixture.pane.GetCurrentSceneIndex());
    }
    state.counters["scenes"] = fixture.script->GetSceneCount();
}
BENCHMARK(BM_ScenePaneScriptChanged)->Unit(benchmark::kMillisecond);

void BM_ScenePaneArrowKeys(benchmark::State& state) {
    PaneOfScript fixture;
    const QSKeyEvent down(QSKey(QSKeyMap::kDownArrow));
    const QSKeyEvent up(QSKey(QSKeyMap::kUpArrow));
    fixture.pane.SelectScene(0);
    bool goingDown = true;
    for (auto _ : state) {
        // With 2000 cards at four across, 1996 is the first card of the last row and indices below
        // 4 make up the top row. Turning round there keeps each key press a real step, since there
        // is always a row to move to.
        if (fixture.pane.GetCurrentSceneIndex() >= 1996)
            goingDown = false;
        else if (fixture.pane.GetCurrentSceneIndex() < 4)
            goingDown = true;
        benchmark::DoNotOptimize(fixture.pane.HandleKey(goingDown ? down : up));
    }
}
BENCHMARK(BM_ScenePaneArrowKeys)->Unit(benchmark::kMicrosecond);

void BM_ScenePaneHeadingRect(benchmark::State& state) {
    PaneOfScript fixture;
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.pane.GetHeadingTextRect(index));
        // 37 and 2000 share no factor, so all 2000 scenes are visited before one repeats, and
        // neighbouring passes land on distant scenes: 1998 is followed by 35.
        index = (index + 37) % 2000;
    }
}
BENCHMARK(BM_ScenePaneHeadingRect)->Unit(benchmark::kMicrosecond);

} // namespace
