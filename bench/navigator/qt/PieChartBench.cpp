// The Characters pane's three pie charts painted offscreen: two of two nested series with
// labels, and one ring of a single value.
#include "navigator/qt/QKPieChartView.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

// Times the painting of pie chart widgets that are never shown. This helper makes the test slices,
// the benchmark loads them into three charts before the timed loop, and each pass renders the
// charts one after another.
QSPieChartSeries Series(int slices) {
    QSPieChartSeries series;
    // Values grow as 1, 2, 3 and so on while red rises and blue falls; up to 16 slices keep blue
    // from going below zero.
    for (int n = 0; n < slices; ++n)
        series.emplace_back(1 + n, QSColor(4000 * n, 30000, 60000 - 4000 * n),
                            "Value " + std::to_string(n));
    return series;
}

void BM_PaintThreePieCharts(benchmark::State& state) {
    std::array<QKPieChartView, 3> charts;
    charts[0].SetValues({Series(8), Series(12)});
    charts[1].SetValues({Series(6), Series(9)});
    charts[2].SetValues({{QSPieChartValue(37.6, QSColor::kBlue, "Appearances")}});
    QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
    for (QKPieChartView& chart : charts)
        chart.resize(image.size());
    for (auto _ : state) {
        // The charts share one image, each painting over the one before.
        for (QKPieChartView& chart : charts)
            chart.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PaintThreePieCharts)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
