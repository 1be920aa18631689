// The main that the PDF writer's benchmarks share: an offscreen Qt application on the main
// thread, with the font families the script faces come from.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSMainThread.h"
#include "text/qt/QKFontFamilyProvider.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

inline int RunPDFBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSRecordMainThread();
    QSAbstractSingleton<QSFontFamilyProvider>::Install(std::make_unique<QKFontFamilyProvider>());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
