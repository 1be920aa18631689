// The ruler on every keystroke: a "Selection Changed" whose paragraph format is unchanged, and
// one that lands in another paragraph with the most tab stops a ruler stores, which re-places
// the markers and rebuilds the tabs.
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSSubject.h"
#include "views/panes/QSRulerClient.h"
#include "views/ruler/QSRuler.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class BenchClient : public QSRulerClient, public QSSubject {
public:
    int GetScaling() override { return 1000; }
    int GetBaseScaling() override { return 1000; }
    QSParagraphDesc GetParagraphDesc(const QSRangeSpec&) override { return mDesc; }
    void SetParagraphDesc(const QSParagraphDesc&, const QSRangeSpec&) override {}
    QSGenericRect<int> GetPageRect() override { return {0, 0, 612, 792}; }
    std::vector<QSTabstop> GetTabStops(const QSRangeSpec&) override { return mStops; }
    void SetTabStop(const QSTabstop&, const QSRangeSpec&) override {}
    double GetDefaultTabSpacing(const QSRangeSpec&) override { return 0.5; }
    QSGenericPoint<int> GetLeftOffset() override { return {}; }
    void ShowGuide(int) override {}
    void HideGuide() override {}
    void RulerDoubleClicked(int) override {}
    bool IsSelectionShown() override { return true; }
    bool IsReadOnly() override { return false; }

    QSParagraphDesc mDesc = QSParagraphDesc(QSParagraphSpec());
    std::vector<QSTabstop> mStops;
};

class BenchRuler : public QSRuler {
public:
    bool IsVisible() override { return true; }
    int GetOrigin() override { return 0; }
    QSGenericRect<int> GetRulerRect() override { return {0, 0, 800, 30}; }
    void Redraw() override {}
    int ToViewX(int x) override { return x; }
};

void BM_RulerSelectionChangedSameFormat(benchmark::State& state) {
    BenchClient client;
    client.mDesc.SetLeftIndent(108);
    client.mDesc.SetRightIndent(468);
    BenchRuler ruler;
    ruler.SetClient(&client, true);
    QSNotificationCenter& center = QSNotificationCenter::Instance();
    for (auto _ : state)
        center.PostNotification("Selection Changed", &client);
}
BENCHMARK(BM_RulerSelectionChangedSameFormat);

void BM_RulerSelectionChangedOtherParagraph(benchmark::State& state) {
    BenchClient client;
    for (int i = 0; i < static_cast<int>(QSRuler::kMaxStoredTabStops); ++i)
        client.mStops.emplace_back(36 + 18 * i, QSTabstop::kLeft, true);
    BenchRuler ruler;
    ruler.SetClient(&client, true);
    QSNotificationCenter& center = QSNotificationCenter::Instance();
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
