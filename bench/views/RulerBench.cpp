// The ruler on every keystroke: a "Selection Changed" whose paragraph format is unchanged, and
// one that lands in another paragraph with the most tab stops a ruler stores, which re-places
// the markers and rebuilds the tabs.
#include "core/notify/QSNotificationCenter.h"
#include "support/views/RulerBenchClient.h"
#include "views/ruler/QSRuler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class BenchRuler : public QSRuler {
public:
    bool IsVisible() override { return true; }
    int GetOrigin() override { return 0; }
    QSGenericRect<int> GetRulerRect() override { return {0, 0, 800, 30}; }
    void Redraw() override {}
    int ToViewX(int x) override { return x; }
};

void BM_RulerSelectionChangedSameFormat(benchmark::State& state) {
    RulerBenchClient client;
    client.mDesc.SetLeftIndent(108);
    client.mDesc.SetRightIndent(468);
    BenchRuler ruler;
    ruler.SetClient(&client, true);
    QSNotificationCenter& center = QSNotificationCenter::The();
    for (auto _ : state)
        center.PostNotification("Selection Changed", &client);
}
BENCHMARK(BM_RulerSelectionChangedSameFormat);

void BM_RulerSelectionChangedOtherParagraph(benchmark::State& state) {
    RulerBenchClient client;
    for (int i = 0; i < static_cast<int>(QSRuler::kMaxStoredTabStops); ++i)
        client.mStops.emplace_back(36 + 18 * i, QSTabstop::kLeft, true);
    BenchRuler ruler;
    ruler.SetClient(&client, true);
    QSNotificationCenter& center = QSNotificationCenter::The();
    int step = 0;
    for (auto _ : state) {
        // Each turn the caret lands in a paragraph with other indents and shifted tab stops.
        ++step;
        client.mDesc.SetLeftIndent(72 + step % 2 * 36);
        for (QSTabstop& stop : client.mStops)
            stop.SetPosition(stop.GetPosition() + (step % 2 ? 1 : -1));
        center.PostNotification("Selection Changed", &client);
    }
}
BENCHMARK(BM_RulerSelectionChangedOtherParagraph);

} // namespace
