// What the benchmarks of paged texts share: a text of about 120 script pages, and the main that
// starts an offscreen Qt application with the engine texts on it before the benchmarks run.
#pragma once

#include "../HeadlessGraphics.h"
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "text/qt/QKFontFamilyProvider.h"
#include "text/ranges/QSRangeConstants.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
