// The outline on screen over the synthetic script of 2,000 scenes, offscreen: the grid reloaded
// and painted, one page scrolled with recycled rows, and the rows made again after one scene's
// heading changed, and two scenes moved by a drop.
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "outline/qt/QKOutlinePane.h"
#include "outline/qt/QKOutlinePaneViewController.h"
#include "script/text/QSSPText.h"
#include "support/outline/qt/ScenePaneOnScreen.h"

#include <QMimeData>

#include <string>

namespace {

using OutlineOnScreen = qs::bench::ScenePaneOnScreen<QKOutlinePane>;

void BM_OutlineReloadAndPaint(benchmark::State& state) {
    OutlineOnScreen outline;
    for (auto _ : state) {
        outline.Grid().reloadData();
        outline.Grid().repaint();
    }
    state.counters["scenes"] = double(outline.Grid().numberOfCells());
    state.counters["rows alive"] = double(outline.Grid().visibleCells().size());
}
BENCHMARK(BM_OutlineReloadAndPaint)->Unit(benchmark::kMillisecond);

void BM_OutlineScrollOnePage(benchmark::State& state) {
    OutlineOnScreen outline;
    QScrollBar& scroller = outline.Scroller();
    scroller.setValue(0);
    const int page = outline.Grid().visibleRect().height();
    for (auto _ : state) {
        const int next = scroller.value() + page;
        scroller.setValue(next > scroller.maximum() ? 0 : next);
        outline.Grid().repaint();
    }
    state.counters["rows alive"] = double(outline.Grid().visibleCells().size());
}
BENCHMARK(BM_OutlineScrollOnePage)->Unit(benchmark::kMillisecond);

void BM_OutlineScriptChangedAfterAnEdit(benchmark::State& state) {
    OutlineOnScreen outline;
    QSScript& script = outline.Script();
    outline.Grid().selectCellAtIndex(1000, true);
    outline.Grid().scrollToCellAtIndex(1000);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        script.GetScene(1000).SetSceneHeading("INT. ROOM " + std::to_string(round++) + " - DAY");
        script.SetSceneListNeedsRebuild();
        state.ResumeTiming();
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged,
                                                     script.GetSPText()->AsSubject());
        outline.Grid().repaint();
    }
}
BENCHMARK(BM_OutlineScriptChangedAfterAnEdit)->Unit(benchmark::kMillisecond);

// Scenes 100 and 900 dragged before scene 1500: the scrap read, both scenes moved in one undo
// step, the rows rebuilt and repainted. The undo that puts them back is not timed.
void BM_OutlineTwoScenesMovedByADrop(benchmark::State& state) {
    OutlineOnScreen outline;
    VZCollectionView& grid = outline.Grid();
    QKOutlinePaneViewController& controller = *outline.GetPane().GetOutlineController();
    grid.scrollToCellAtIndex(1500);
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        grid.selectCellAtIndex(100, true);
        grid.selectCellAtIndex(900, false);
        const std::unique_ptr<QMimeData> data = controller.startDrag(grid);
        controller.setDropCellIndex(1500);
        state.ResumeTiming();
        controller.receiveDrag(grid, *data, VZCollectionView::kSceneDragType);
        grid.repaint();
        state.PauseTiming();
        outline.Script().GetUndoMgr().Undo();
        state.ResumeTiming();
    }
    state.counters["scenes"] = double(grid.numberOfCells());
}
BENCHMARK(BM_OutlineTwoScenesMovedByADrop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return qs::bench::RunOffscreenBenchmarks(argc, argv);
}
