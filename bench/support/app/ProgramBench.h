// Runs the benchmarks of a program-level bench inside the program's own start, with the
// preferences kept in memory and without its dialogs; the documents the benchmarks opened are
// discarded before the program goes.
#pragma once

#include "app/QKProgramServices.h"
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKQuillstoneApp.h"
#include "app/shell/QKQuillstoneApplication.h"
#include "core/base/QSAbstractSingleton.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"

#include <QByteArray>

#include <benchmark/benchmark.h>

#include <memory>

inline int RunBenchmarksInTheProgram(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    const QKQuillstoneApplication application(argc, argv);
    QSAbstractSingleton<QKDocumentController>::Install(std::make_unique<QKDocumentController>());
    QKDocumentController& documents = QKDocumentController::The();
    QKInstallProgramServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallDisplayMgr();
    QSAbstractSingleton<QSApp>::Install(std::make_unique<QKQuillstoneApp>(documents));
    QKQuillstoneApp::Get()->Startup();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    documents.DiscardDocuments();
    QSAbstractSingleton<QSApp>::Reset();
    QSAbstractSingleton<QKDocumentController>::Reset();
    return 0;
}
