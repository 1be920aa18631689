// What a ruler costs to paint on each move of a drag: a 1000-pixel ruler view over a paragraph
// with the most tab stops a ruler stores, drawn whole through its offscreen copy, at 100 %, at
// 300 % and at a scaling whose eighths of an inch fall between pixels.
#include "support/views/RulerBenchClient.h"
#include "support/views/qt/ShownViewBench.h"
#include "views/qt/ruler/QKRulerView.h"
#include "views/ruler/QSRuler.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void BM_RulerViewRepaint(benchmark::State& state) {
    RulerBenchClient client;
    client.mScaling = static_cast<int>(state.range(0));
    client.mDesc.SetLeftIndent(108);
    client.mDesc.SetRightIndent(540);
    for (int i = 0; i < static_cast<int>(QSRuler::kMaxStoredTabStops); ++i)
        client.mStops.emplace_back(36 + 12 * i, QSTabstop::kLeft, true);
    QKRulerView view(&client);
    view.resize(1000 * client.mScaling / 1000, QKRulerView::kDesignedHeight);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        qFatal("The ruler was never shown");
    for (auto _ : state)
        view.repaint();
}
BENCHMARK(BM_RulerViewRepaint)->Arg(1000)->Arg(3000)->Arg(952)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunShownViewBenchmarks(argc, argv); }
