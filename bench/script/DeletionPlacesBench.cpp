// A heavily revised 120-page script: thousands of places of tracked deletions, moved by every
// keystroke and normalised at every save.
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgr.h"

#include <benchmark/benchmark.h>

#include <utility>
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

// Five sets with IDs 0 to 4, listed newest first.
class FiveSets : public QSRevisionMgr {
public:
    FiveSets() {
        for (int id = 4; id >= 0; --id) {
            QSRevisionObject set;
            set.SetID(id);
            GetRevisions()->push_back(set);
        }
    }
};

// What drawing asks of every line of a page near the end of the script: the newest set of its
// places, and whether one of them belongs to a given set.
void BM_LineAsksForItsPlaces(benchmark::State& state) {
    const QSDeletionMgr manager = Places(static_cast<int>(state.range(0)));
    const FiveSets sets;
    const QSGenericRange<int> line(kTextLength - 5000, kTextLength - 4940);
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.GetHighestRevisionIndexInRange(sets, line));
        benchmark::DoNotOptimize(manager.HasDeletionOfRevisionIndex(sets, line, 2));
    }
}
BENCHMARK(BM_LineAsksForItsPlaces)->Arg(100)->Arg(5000);

// Reading a file's places: each is checked against the script text it belongs to.
void BM_ReadingAddsThePlaces(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QSDeletionMgr::OwningText owner{kTextLength, true};
    for (auto _ : state) {
        QSDeletionMgr manager;
        for (int n = 0; n < count; ++n)
            manager.AddDeletion(n % 5, n * (kTextLength / count), owner);
        benchmark::DoNotOptimize(manager.GetRuns().data());
    }
}
BENCHMARK(BM_ReadingAddsThePlaces)->Arg(5000);

} // namespace
