// Views ask for the themed colour of every item they draw, and document readers parse a colour
// text for every note, scene and list-item colour they meet.
#include "core/prefs/QSColor.h"
#include "core/prefs/QSThemes.h"

#include <benchmark/benchmark.h>

static void BM_ThemedColor(benchmark::State& state) {
    const QSColor color = QSColor::kRed;
    for (auto _ : state)
        benchmark::DoNotOptimize(color.GetThemedColor());
}
BENCHMARK(BM_ThemedColor);

static void BM_ThemeColorLookup(benchmark::State& state) {
    QSThemes& themes = QSThemes::The();
    for (auto _ : state)
        benchmark::DoNotOptimize(themes.GetColor(nullptr, QSThemes::kPageColor));
}
BENCHMARK(BM_ThemeColorLookup);

static void BM_FromHexString(benchmark::State& state) {
    const std::string text = "#EBEB62627B7B";
    for (auto _ : state)
        benchmark::DoNotOptimize(QSColor::FromHexString(text));
}
BENCHMARK(BM_FromHexString);

static void BM_ToHexString(benchmark::State& state) {
    const QSColor color(1234, 5678, 9012);
    for (auto _ : state)
        benchmark::DoNotOptimize(color.ToHexString());
}
BENCHMARK(BM_ToHexString);
