// Posting one notification to 1,000 observers, next to a plain std::function loop making the
// same 1,000 calls, so that the ratio shows the centre's own cost.
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "core/notify/QSSubject.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kObservers = 1000;

class CountingObserver : public QSObserver {
public:
    void Notify(const QSNotification&) override { benchmark::DoNotOptimize(++mCount); }
    long mCount = 0;
};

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

// List items observe each of their own attribute values: many registrations under one name,
// each for its own subject. A post about one of them should not pay for the others.
void BM_PostAboutOneOfManySubjects(benchmark::State& state) {
    QSNotificationCenter center;
    std::vector<std::unique_ptr<CountingObserver>> observers;
    std::vector<std::unique_ptr<QSSubject>> subjects;
    for (int i = 0; i < 10 * kObservers; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        subjects.push_back(std::make_unique<QSSubject>());
        center.AddObserver(observers.back().get(), "Attribute Value Changed",
                           subjects.back().get());
    }
    QSSubject* subject = subjects[subjects.size() / 2].get();
    for (auto _ : state)
        center.PostNotification("Attribute Value Changed", subject);
}
BENCHMARK(BM_PostAboutOneOfManySubjects);

// Observers that come and go: each registers for a few names and leaves with one call.
void BM_RegisterAndRemoveObservers(benchmark::State& state) {
    QSNotificationCenter center;
    std::vector<std::unique_ptr<CountingObserver>> observers;
    std::vector<std::unique_ptr<QSSubject>> subjects;
    for (int i = 0; i < kObservers; ++i) {
        observers.push_back(std::make_unique<CountingObserver>());
        subjects.push_back(std::make_unique<QSSubject>());
    }
    for (auto _ : state) {
        for (int i = 0; i < kObservers; ++i) {
            center.AddObserver(observers[i].get(), "Text Changed", nullptr);
            center.AddObserver(observers[i].get(), "Attribute Value Changed", subjects[i].get());
        }
        for (auto& observer : observers)
            center.RemoveObserver(observer.get(), "");
    }
    PerCall(state);
}
BENCHMARK(BM_RegisterAndRemoveObservers);

} // namespace
