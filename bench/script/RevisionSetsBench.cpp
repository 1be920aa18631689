// A script revised through its whole life: every drawn line asks for the rank of its set, and
// switching to speed view links a copy through the sets' stream form.
#include "script/revisions/QSRevisionMgr.h"

#include <benchmark/benchmark.h>

namespace {

void Fill(QSRevisionMgr& manager, int count) {
    for (int n = 0; n < count; ++n)
        manager.AddRevision(QSRevisionObject());
}

// The newest of two sets, as the line hook picks the mark of a line.
void BM_TheLaterOfTwoSets(benchmark::State& state) {
    QSRevisionMgr manager;
    Fill(manager, static_cast<int>(state.range(0)));
    const int32_t newest = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(manager.FindRevisionIndex(newest));
        benchmark::DoNotOptimize(manager.GetLaterRevisionID(1, newest));
    }
}
BENCHMARK(BM_TheLaterOfTwoSets)->Arg(10)->Arg(200);

void BM_LinkingACopy(benchmark::State& state) {
    QSRevisionMgr manager;
    Fill(manager, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QSRevisionMgr copy;
        manager.LinkTo(&copy);
        manager.LinkTo(nullptr);
        benchmark::DoNotOptimize(copy.GetRevisions().get());
    }
}
BENCHMARK(BM_LinkingACopy)->Arg(10)->Arg(200);

} // namespace
