// The main of the views' benchmarks: an offscreen Qt application with the platform's services
// and the engine texts on it, in which the benchmarks show their windows.
#pragma once

#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"

#include <QApplication>

#include <benchmark/benchmark.h>

inline int RunShownViewBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
