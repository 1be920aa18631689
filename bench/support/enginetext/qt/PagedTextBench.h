// What the benchmarks of paged texts share: a text of about 120 script pages, and the main that
// starts an offscreen Qt application with the engine texts on it before the benchmarks run.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/ranges/QSRangeConstants.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

// About 120 script pages of headings and long action paragraphs.
inline std::string BenchPagedContent() {
    constexpr int kParagraphs = 3900;
    std::string content;
    for (int i = 0; i < kParagraphs; ++i)
        content += i % 3 == 0 ? "INT. KITCHEN - NIGHT\r"
                              : "She pours the coffee, looks at the clock over the sink and waits "
                                "for the phone to ring, which it does not.\r";
    return content;
}

inline std::unique_ptr<QSMultiPageText> BuildBenchPagedText() {
    auto text = std::make_unique<QSMultiPageText>(nullptr, nullptr);
    text->InsertText(BenchPagedContent(), qs::textinterface::range::DOCUMENT, false, false);
    return text;
}

// The queries each benchmark of a paged text asks per iteration.
inline constexpr int kBenchQueries = 10000;

// kBenchQueries offsets drawn evenly from first to last, the same for each seed.
inline std::vector<int> BenchRandomOffsets(unsigned seed, int first, int last) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> offsets(first, last);
    std::vector<int> queries(kBenchQueries);
    for (int& offset : queries)
        offset = offsets(random);
    return queries;
}

// Reports the time of one query beside the time of the iteration.
inline void SetTimePerQuery(benchmark::State& state) {
    state.counters["time_per_query"] = benchmark::Counter(
        kBenchQueries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

inline int RunPagedTextBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSInstallHeadlessGraphics();
    QSAbstractSingleton<QSFontFamilyProvider>::Install(std::make_unique<QKFontFamilyProvider>());
    QKInstallRozavServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
