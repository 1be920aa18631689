// The Rozov Edo after a pause in typing in a long script written like a real one (120 and 2,400
// pages, laid out as its window lays it out): the strip measures its scenes down their pages in
// slices and then lays itself out. The figure is the longest turn of that work, which is what a
// key typed meanwhile waits for; the whole refresh of the same strip is timed beside it.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicAction.h"
#include "core/events/QSPeriodicActionFactory.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

// Timers that never fire by themselves: the benchmark turns the one-shot timer set last, which
// is the strip's for its next slice.
class TurnedTimers : public QSPeriodicActionFactory {
public:
    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction&,
                                                                  double) override {
        return std::make_unique<QSPeriodicActionInvoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction& action,
                                                                 int32_t) override {
        mLastOneShot = &action;
        return std::make_unique<QSPeriodicActionInvoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction&,
                                                                   double) override {
        return std::make_unique<QSPeriodicActionInvoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingActionMs(QSPeriodicAction&,
                                                                     int32_t) override {
        return std::make_unique<QSPeriodicActionInvoker>();
    }
    QSPeriodicAction* mLastOneShot = nullptr;
};

// A realistic script of about that many pages read and laid out, with its strip.
struct StripOfScript {
    explicit StripOfScript(int pages) {
        const QSFile file(QSFileSpec(folder.File("script.qsx")));
        qs::bench::WriteRealisticScript(file, pages);
        document.Get().ReadXMLFile(file);
        QSScript& script = document.Get().GetScript();
        script.SetLoaded(true);
        document.Get().GetSPText()->Pages().GetPageCount(true);
        script.AddBoard(QSScriptBoardFactory::kRozovEdo, strip);
        strip->SetNeedsRefresh();
        strip->RefreshItems();
    }
    int Pages() { return document.Get().GetSPText()->Pages().GetPageCount(false); }

    // Before the document.
    struct Headless {
        Headless() {
            QSInstallHeadlessGraphics();
            QSInstallHeadlessDocuments();
        }
    } headless;
    const BenchFolder folder;
    qs::bench::WindowlessScriptDocument document;
    std::shared_ptr<QSRozovEdoDisplayBoard> strip = std::make_shared<QSRozovEdoDisplayBoard>();
};

void BM_RozovEdoLongestSliceAfterAPause(benchmark::State& state) {
    QSAbstractSingleton<QSPeriodicActionFactory>::Install(std::make_unique<TurnedTimers>());
    auto& timers = static_cast<TurnedTimers&>(QSAbstractSingleton<QSPeriodicActionFactory>::The());
    {
        StripOfScript fixture(static_cast<int>(state.range(0)));
        double turns = 0;
        for (auto _ : state) {
            fixture.strip->RefreshItemsInSlices(true);
            std::chrono::duration<double> longest{0};
            while (fixture.strip->IsMeasuringInSlices()) {
                const auto start = std::chrono::steady_clock::now();
                timers.mLastOneShot->Perform();
                longest = std::max<std::chrono::duration<double>>(
                    longest, std::chrono::steady_clock::now() - start);
                ++turns;
            }
            state.SetIterationTime(longest.count());
        }
        state.counters["pages"] = fixture.Pages();
        state.counters["turns"] = benchmark::Counter(turns, benchmark::Counter::kAvgIterations);
    }
    QSAbstractSingleton<QSPeriodicActionFactory>::Reset();
}
BENCHMARK(BM_RozovEdoLongestSliceAfterAPause)
    ->Arg(120)
    ->Arg(2400)
    ->UseManualTime()
    // The turns of one pass are many and short: a fixed count keeps the run short.
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

void BM_RozovEdoWholeRefresh(benchmark::State& state) {
    StripOfScript fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fixture.strip->RefreshItems();
    state.counters["pages"] = fixture.Pages();
}
BENCHMARK(BM_RozovEdoWholeRefresh)->Arg(120)->Arg(2400)->Unit(benchmark::kMillisecond);

} // namespace
