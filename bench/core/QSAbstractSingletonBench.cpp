// Every post, look-up and stream reaches its service through a holder, many times per
// keystroke, so reaching an installed or default-made service must cost next to nothing.
#include "core/base/QSAbstractSingleton.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct DefaultMade {
    int mValue = 1;
};

struct Service {
    virtual ~Service() = default;
    virtual int Value() const = 0;
};
struct InstalledService : Service {
    int Value() const override { return 2; }
};

void BM_InstanceOfADefaultMadeService(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QSAbstractSingleton<DefaultMade>::Instance());
}
BENCHMARK(BM_InstanceOfADefaultMadeService);

void BM_TheOfAnInstalledService(benchmark::State& state) {
    if (!QSAbstractSingleton<Service>::IsInstalled())
        QSAbstractSingleton<Service>::Install(std::make_unique<InstalledService>());
    for (auto _ : state)
        benchmark::DoNotOptimize(QSAbstractSingleton<Service>::The().Value());
}
BENCHMARK(BM_TheOfAnInstalledService);

} // namespace
