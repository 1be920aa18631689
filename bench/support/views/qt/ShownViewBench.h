// The main of the benchmarks that show widgets: an offscreen Qt application with the platform's
// services and the engine texts on it, then what the benchmark's own program installs.
#pragma once

#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>

inline int RunShownViewBenchmarks(int argc, char** argv,
                                  const std::function<void()>& install = {}) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    if (install)
        install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
