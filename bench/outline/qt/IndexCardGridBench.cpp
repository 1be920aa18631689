// The index cards on screen over the synthetic script of 2,000 scenes at 4 across, offscreen:
// the grid reloaded and painted, and one page scrolled with recycled cards.
#include "outline/qt/QKIndexCardPane.h"
#include "outline/qt/QKSceneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScript.h"
#include "support/script/SyntheticScript.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the index card grid as it reloads and as it scrolls. CardsOnScreen builds the script,
// shows the controller's view and lays the card pane over its collection view; both benchmarks
// then drive the grid directly. Repainting is forced in each pass, so the painting falls inside
// the timed loop.
constexpr int kParagraphs = 10000; // five a scene

class CardsOnScreen {
public:
    CardsOnScreen() : mScript(qs::bench::BuildScript(kParagraphs)), mController(mScript.get()) {
        mController.view()->resize(800, 600);
        mController.view()->show();
        // Lets the view settle at its size before the pane is made; the second call below does the
        // same after the change to 4 across.
        QApplication::processEvents();
        mPane = std::make_unique<QKIndexCardPane>(mController.collectionView(), mScript.get());
        mPane->SetCardsAcross(4);
        QApplication::processEvents();
    }
    ~CardsOnScreen() { mPane.reset(); }

    VZCollectionView& Grid() { return *mController.collectionView(); }
    QScrollBar& Scroller() { return *Grid().enclosingScrollArea()->verticalScrollBar(); }

private:
    // The order of these members matters: the controller is constructed from the script's pointer,
    // and the script, declared first, is destroyed last.
    std::unique_ptr<QSScript> mScript;
    QKSceneViewController mController;
    std::unique_ptr<QKIndexCardPane> mPane;
};

void BM_IndexCardsReloadAndPaint(benchmark::State& state) {
    CardsOnScreen cards;
    for (auto _ : state) {
        cards.Grid().reloadData();
        // Paints at once, where an update would only queue a paint event that this loop never
        // processes.
        cards.Grid().repaint();
    }
    state.counters["scenes"] = double(cards.Grid().numberOfCells());
    state.counters["cards alive"] = double(cards.Grid().visibleCells().size());
}
BENCHMARK(BM_IndexCardsReloadAndPaint)->Unit(benchmark::kMillisecond);

void BM_IndexCardsScrollOnePage(benchmark::State& state) {
    CardsOnScreen cards;
    QScrollBar& scroller = cards.Scroller();
    scroller.setValue(0);
    // The step is the visible height, read once because the view keeps its size during the loop.
    const int page = cards.Grid().enclosingScrollArea()->viewport()->height();
    for (auto _ : state) {
        const int next = scroller.value() + page;
        // Returns to the top when another whole page would pass the end, so the loop can run for
        // as many passes as the library asks.
        scroller.setValue(next > scroller.maximum() ? 0 : next);
        cards.Grid().repaint();
    }
    state.counters["cards alive"] = double(cards.Grid().visibleCells().size());
}
BENCHMARK(BM_IndexCardsScrollOnePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
