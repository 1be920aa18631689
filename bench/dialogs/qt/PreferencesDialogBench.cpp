// Opening the preferences dialog: its window made with its three tabs filled from the stored
// settings, and shown, each turn a new dialog as Edit ▸ Preferences… makes one.
#include "core/base/QSAbstractSingleton.h"
#include "core/prefs/QSAppPrefs.h"
#include "dialogs/qt/preferences/QKAppPreferencesDialogController.h"
#include "platform/QSInstallPlatformServices.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

#include <optional>

namespace {

void BM_OpenAndShowThePreferencesDialog(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<QKAppPreferencesDialogController> controller;
        controller.emplace();
        controller->window()->show();
        QApplication::processEvents();
        controller->window()->hide();
    }
}
BENCHMARK(BM_OpenAndShowThePreferencesDialog)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
