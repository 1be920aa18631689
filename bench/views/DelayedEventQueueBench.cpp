// Delayed events arrive in bursts (a view asks again on every keystroke or scroll step), so
// filing and coalescing them must stay cheap however many are pending.
#include "core/base/QSAbstractSingleton.h"
#include "support/core/IdleTimers.h"
#include "views/ruler/QSDelayedEventQueueMgr.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
class ReplacingEvent : public QSDelayedEvent {
public:
    using QSDelayedEvent::QSDelayedEvent;
    std::unique_ptr<QSDelayedEventQueue> CreateQueue() const override {
        return std::make_unique<QSDelayedOneAndReplaceEventQueue>();
    }
};

// Events of a plain queue pile up: the heap keeps filing logarithmic.
void BM_AddToPlainQueue(benchmark::State& state) {
    qs::bench::InstallIdleTimers();
    const auto pending = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        QSDelayedEventQueueMgr mgr;
        state.ResumeTiming();
        for (int i = 0; i < pending; ++i) {
            std::unique_ptr<QSDelayedEvent> event =
                std::make_unique<QSDelayedEvent>("Ruler Event", 1000.0 + (i * 7919 % 1000));
            mgr.AddEvent(event);
        }
        benchmark::DoNotOptimize(mgr);
    }
    state.SetItemsProcessed(state.iterations() * pending);
}
BENCHMARK(BM_AddToPlainQueue)->Arg(100)->Arg(10000);

// A burst into a replacing queue keeps one event pending however long it runs.
void BM_CoalesceBurst(benchmark::State& state) {
    qs::bench::InstallIdleTimers();
    QSDelayedEventQueueMgr mgr;
    for (auto _ : state) {
        std::unique_ptr<QSDelayedEvent> event =
            std::make_unique<ReplacingEvent>("Ruler Event", 1000.0);
        mgr.AddEvent(event);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CoalesceBurst);
} // namespace
