// Decimal text of integers is the most used formatting of the core; lengths are read from
// every element and page setting of a document.
#include "core/strings/QSMeasurement.h"
#include "core/strings/QSStringUtilsNumbers.h"

#include <benchmark/benchmark.h>

static void BM_FromInt(benchmark::State& state) {
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(QSStringUtils::FromInt(value));
        value = (value + 7919) % 1000000007;
    }
}
BENCHMARK(BM_FromInt);

static void BM_ToInt(benchmark::State& state) {
    const std::string text = "  -123456 trailing";
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::ToInt(text));
}
BENCHMARK(BM_ToInt);

static void BM_MeasurementFromText(benchmark::State& state) {
    const std::string text = "2.54 cm";
    for (auto _ : state)
        benchmark::DoNotOptimize(QSMeasurement(text, QSMeasurement::kInches).GetInches());
}
BENCHMARK(BM_MeasurementFromText);
