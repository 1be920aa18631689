// The Rozov Edo after a pause in typing in a long script written like a real one (120 and 2,400
// pages, laid out as its window lays it out): the strip measures its scenes down their pages in
// slices and then lays itself out. The figure is the longest turn of that work, which is what a
// key typed meanwhile waits for; the whole refresh of the same strip is timed beside it. The
// strip's measuring just after an open, beside the window's layout, is timed as a whole.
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

// A realistic script of about that many pages read and laid out (or only read, as a window
// first shows it), with its strip.
struct StripOfScript {
    explicit StripOfScript(int pages, bool laidOut = true) {
        const QSFile file(QSFileSpec(folder.File("script.qsx")));
        qs::bench::WriteRealisticScript(file, pages);
        document.Get().ReadXMLFile(file);
        QSScript& script = document.Get().GetScript();
        script.SetLoaded(true);
        script.AddBoard(QSScriptBoardFactory::kRozovEdo, strip);
        strip->SetNeedsRefresh();
        if (!laidOut)
            return;
        document.Get().GetSPText()->Pages().GetPageCount(true);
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

// Just after a long script is opened: the strip measures its scenes in its slices while the
// window lays the pages out ahead in its own slices of 4 ms, turn and turn about, as the main
// loop runs them. The figure is the main thread's work until both are done; the counters say
// how many turns each took.
void BM_RozovEdoMeasuringWhileTheWindowLaysOut(benchmark::State& state) {
    QSAbstractSingleton<QSPeriodicActionFactory>::Install(std::make_unique<TurnedTimers>());
    auto& timers = static_cast<TurnedTimers&>(QSAbstractSingleton<QSPeriodicActionFactory>::The());
    double stripTurns = 0;
    double windowSlices = 0;
    int pages = 0;
    for (auto _ : state) {
        StripOfScript fixture(static_cast<int>(state.range(0)), false);
        QSSPText& text = *fixture.document.Get().GetSPText();
        const auto start = std::chrono::steady_clock::now();
        fixture.strip->RefreshItemsInSlices(true);
        for (bool laidOut = false; !laidOut || fixture.strip->IsMeasuringInSlices();) {
            if (fixture.strip->IsMeasuringInSlices()) {
                timers.mLastOneShot->Perform();
                ++stripTurns;
            }
            if (!laidOut) {
                laidOut = text.LayOutAhead(std::chrono::steady_clock::now() +
                                           std::chrono::microseconds(4000));
                ++windowSlices;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        pages = fixture.Pages();
    }
    state.counters["pages"] = pages;
    state.counters["strip turns"] =
        benchmark::Counter(stripTurns, benchmark::Counter::kAvgIterations);
    state.counters["window slices"] =
        benchmark::Counter(windowSlices, benchmark::Counter::kAvgIterations);
    QSAbstractSingleton<QSPeriodicActionFactory>::Reset();
}
BENCHMARK(BM_RozovEdoMeasuringWhileTheWindowLaysOut)
    ->Arg(600)
    ->Arg(2400)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_RozovEdoWholeRefresh(benchmark::State& state) {
    StripOfScript fixture(static_cast<int>(state.range(0)));
    for (auto _ : state)
        fixture.strip->RefreshItems();
    state.counters["pages"] = fixture.Pages();
}
BENCHMARK(BM_RozovEdoWholeRefresh)->Arg(120)->Arg(2400)->Unit(benchmark::kMillisecond);

} // namespace
