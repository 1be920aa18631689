// A card's summary field finds the web and mail addresses of its text each time the whole text
// is set (a card is shown, a collaborator's edit arrives), and grows as a single line is typed
// into. The summary here is 2,000 characters with ten addresses in it.
#include "core/events/QSKey.h"
#include "support/core/IdleTimers.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "views/edit/QSEditLinks.h"
#include "views/edit/QSRozavTextEdit.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string CardSummary() {
    std::string summary;
    for (int n = 0; summary.size() < 2000; ++n) {
        summary += "Maya leaves the ferry terminal and walks into the rain, looking back twice. ";
        if (n % 2 == 0)
            summary += n % 4 == 0 ? "See www.example.org/notes/" + std::to_string(n) + " "
                                  : "Mail MAILTO:editor@example.org ";
    }
    return summary;
}

// An edit shown by nothing: measuring and surfaces come from the headless graphics.
class HeadlessEdit : public QSRozavTextEdit {
public:
    QSGenericRect<int> GetBounds() override { return {0, 0, 400, 20}; }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return {}; }

protected:
    void AttachToView(void*, bool) override {}
    void SetFrame(const QSGenericRect<int>&) override {}
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface MakePaintSurface() override { return {}; }
};

void BM_FindLinksInCardSummary(benchmark::State& state) {
    const std::string summary = CardSummary();
    size_t found = 0;
    for (auto _ : state)
        found = QSFindEditLinks(summary).size();
    state.counters["links"] = static_cast<double>(found);
}
BENCHMARK(BM_FindLinksInCardSummary)->Unit(benchmark::kMicrosecond);

void BM_SetCardSummary(benchmark::State& state) {
    qs::bench::InstallIdleTimers();
    QSInstallHeadlessEngineTexts();
    const std::string summary = CardSummary();
    HeadlessEdit edit;
    for (auto _ : state)
        edit.SetText(summary);
}
BENCHMARK(BM_SetCardSummary)->Unit(benchmark::kMicrosecond);

void BM_TypeIntoSingleLineField(benchmark::State& state) {
    qs::bench::InstallIdleTimers();
    QSInstallHeadlessEngineTexts();
    HeadlessEdit edit;
    edit.AttachString(nullptr, "INT. FERRY TERMINAL - NIGHT", false, true);
    edit.SetBounds(edit.GetBounds());
    const QSKey key('x', 0);
    for (auto _ : state) {
        state.PauseTiming();
        if (edit.GetText().size() > 200)
            edit.SetText("INT. FERRY TERMINAL - NIGHT");
        state.ResumeTiming();
        edit.HandleKey(key);
    }
}
BENCHMARK(BM_TypeIntoSingleLineField)->Unit(benchmark::kMicrosecond);

} // namespace
