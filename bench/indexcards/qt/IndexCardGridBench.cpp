// The index cards on screen over the synthetic script of 2,000 scenes at 4 across, offscreen:
// the grid reloaded and painted, and one page scrolled with recycled cards.
#include "indexcards/qt/QKIndexCardPane.h"
#include "support/outline/qt/ScenePaneOnScreen.h"

namespace {

// Shows a real card pane offscreen and times it either reloaded and repainted in place or scrolled
// by the height of its viewport. Each benchmark builds its own instance, which sets four cards
// across and lets Qt handle its pending events, so that work does not fall into the first timed
// pass.
class CardsOnScreen : public qs::bench::ScenePaneOnScreen<QKIndexCardPane> {
public:
    CardsOnScreen() {
        GetPane().SetCardsAcross(4);
        QApplication::processEvents();
    }
};

void BM_IndexCardsReloadAndPaint(benchmark::State& state) {
    CardsOnScreen cards;
    for (auto _ : state) {
        cards.Grid().reloadData();
        // repaint() paints at once, where update() would only queue the painting and leave it
        // outside the timing.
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
    const int page = cards.Grid().enclosingScrollArea()->viewport()->height();
    for (auto _ : state) {
        const int next = scroller.value() + page;
        // A step beyond the maximum starts again from the top: with a page of 600 and a maximum of
        // 1000, the values go 0, 600, 0.
        scroller.setValue(next > scroller.maximum() ? 0 : next);
        cards.Grid().repaint();
    }
    state.counters["cards alive"] = double(cards.Grid().visibleCells().size());
}
BENCHMARK(BM_IndexCardsScrollOnePage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return qs::bench::RunOffscreenBenchmarks(argc, argv);
}
