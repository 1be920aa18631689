// Delayed events arrive in bursts (a view asks again on every keystroke or scroll step), so
// filing and coalescing them must stay cheap however many are pending.
#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSDelayedEventQueueMgr.h"
#include "core/events/QSPeriodicActionFactory.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
// Timers that never turn: the benchmark drives the manager by hand.
class IdleTimers : public QSPeriodicActionFactory {
    class Invoker : public QSPeriodicActionInvoker {};

public:
    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction&,
                                                                  double) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction&,
                                                                 int32_t) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction&,
                                                                   double) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingActionMs(QSPeriodicAction&,
                                                                     int32_t) override {
        return std::make_unique<Invoker>();
    }
};

class ReplacingEvent : public QSDelayedEvent {
public:
    using QSDelayedEvent::QSDelayedEvent;
    std::unique_ptr<QSDelayedEventQueue> CreateQueue() const override {
        return std::make_unique<QSDelayedOneAndReplaceEventQueue>();
    }
};

void InstallTimers() {
    if (!QSAbstractSingleton<QSPeriodicActionFactory>::IsInstalled())
        QSAbstractSingleton<QSPeriodicActionFactory>::Install(std::make_unique<IdleTimers>());
}

// Events of a plain queue pile up: the heap keeps filing logarithmic.
void BM_AddToPlainQueue(benchmark::State& state) {
    InstallTimers();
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
    InstallTimers();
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
