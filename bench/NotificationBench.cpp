// Posting one notification to 1,000 observers, next to a plain std::function loop making the
// same 1,000 calls, so that the ratio shows the centre's own cost.
#include "core/QSNotification.h"
#include "core/QSNotificationCenter.h"
#include "core/QSObserver.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Compares two ways of reaching the same thousand observers, with all registration done before
// timing starts. Both cases end in the same virtual Notify and report through the same counter, so
// their per_call figures can be set side by side.
constexpr int kObservers = 1000;

class CountingObserver : public QSObserver {
public:
    // DoNotOptimize keeps the increment from being optimized away, which would leave the loops
    // nothing to measure.
    void Notify(const QSNotification&) override { benchmark::DoNotOptimize(++mCount); }
    long mCount = 0;
};

// Turns the time of an iteration into time per call: an iteration of 5 microseconds over 1,000
// calls shows as 5 ns.
void PerCall(benchmark::State& state) {
    state.counters["per_call"] = benchmark::Counter(
        kObservers, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PostToObservers(benchmark::State& state) {
    QSNotificationCenter center;
    std::vector<std::unique_ptr<CountingObserver>> observers;
    for (int i = 0; i < kObservers; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        center.AddObserver(observers.back().get(), "Text Changed", nullptr);
        // A second name that is never posted, so the centre holds 2,000 registrations while a post
        // concerns 1,000.
        center.AddObserver(observers.back().get(), "Selection Changed", nullptr);
    }
    for (auto _ : state)
        center.PostNotification("Text Changed", nullptr);
    PerCall(state);
}
BENCHMARK(BM_PostToObservers);

void BM_StdFunctionLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<CountingObserver>> observers;
    std::vector<std::function<void(const QSNotification&)>> calls;
    for (int i = 0; i < kObservers; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        // The lambda keeps this raw pointer, which stays valid when the vector grows because the
        // observer itself lives on the heap.
        QSObserver* observer = observers.back().get();
        calls.emplace_back([observer](const QSNotification& n) { observer->Notify(n); });
    }
    const QSNotification notification;
    for (auto _ : state)
        for (auto& call : calls)
            call(notification);
    PerCall(state);
}
BENCHMARK(BM_StdFunctionLoop);

} // namespace
