// A heavily revised 120-page script: thousands of places of tracked deletions, moved by every
// keystroke and normalised at every save.
#include "script/deletions/QSDeletionMgr.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTextLength = 250000;

QSDeletionMgr Places(int count) {
    QSDeletionMgr manager;
    std::vector<QSDeletionRun> runs;
    for (int n = 0; n < count; ++n)
        runs.emplace_back(n * (kTextLength / count), n % 5);
    manager.SetRuns(runs);
    return manager;
}

// A character typed and taken away again in the middle of the script.
void BM_KeystrokeMovesThePlaces(benchmark::State& state) {
    QSDeletionMgr manager = Places(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        manager.AdjustForEdit(1, kTextLength / 2);
        manager.AdjustForEdit(-1, kTextLength / 2);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_KeystrokeMovesThePlaces)->Arg(100)->Arg(5000);

void BM_SavingNormalizesThePlaces(benchmark::State& state) {
    const QSDeletionMgr places = Places(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QSDeletionMgr manager = places;
        manager.Normalize();
        benchmark::DoNotOptimize(manager.GetRuns().data());
    }
}
BENCHMARK(BM_SavingNormalizesThePlaces)->Arg(5000);

} // namespace
