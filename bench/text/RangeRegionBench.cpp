// Collecting edited ranges in a range region and asking whether a range touches it, as
// the spelling checker and the idle-time text processors do while the user types.
#include "text/regions/QSRangeRegion.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

std::vector<QSGenericRange<int>> EditedRanges(int count) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> start(0, 400000);
    std::uniform_int_distribution<int> length(1, 40);
    std::vector<QSGenericRange<int>> ranges;
    for (int i = 0; i < count; ++i) {
        const int s = start(random);
        ranges.emplace_back(s, s + length(random));
    }
    return ranges;
}

void BM_AddEditedRanges(benchmark::State& state) {
    const std::vector<QSGenericRange<int>> ranges = EditedRanges(int(state.range(0)));
    for (auto _ : state) {
        QSRangeRegion region;
        for (const QSGenericRange<int>& r : ranges)
            region.Add(r);
        benchmark::DoNotOptimize(region.GetRanges().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AddEditedRanges)->Arg(100)->Arg(2000);

void BM_IntersectsWord(benchmark::State& state) {
    QSRangeRegion region;
    for (const QSGenericRange<int>& r : EditedRanges(2000))
        region.Add(r);
    const std::vector<QSGenericRange<int>> words = EditedRanges(4096);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(region.Intersects(words[i++ % words.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IntersectsWord);

} // namespace
