// Opening the font window over a realistic script of about 120 pages, as the Font command makes
// one each time: its rows read, the first row shown in the controls and its sample laid out and
// drawn once the window shows.
#include "core/files/QSFile.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "dialogs/qt/fonts/QKFontDialog.h"
#include "document/QSSPDocument.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "support/core/BenchFolder.h"
#include "support/script/ScriptTemplate.h"
#include "support/xml/SyntheticScriptFile.h"
#include "xml/QSDocumentServices.h"

#include <QApplication>
#include <QDialog>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_OpenTheFontWindowOnA120PageScript(benchmark::State& state) {
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    qs::bench::WriteRealisticScript(file, 120);
    qs::bench::WindowlessScriptDocument document;
    document.Get().ReadXMLFile(file);
    const std::shared_ptr<QSDocument> shared = document.Get().shared_from_this();
    for (auto _ : state) {
        QKFontDialog dialog(std::make_shared<QSFontDialogDataSource>(
            shared, QSFontDialogDataSource::kAllRows, nullptr, nullptr));
        dialog.GetWindow().show();
        QApplication::processEvents();
        dialog.GetWindow().hide();
    }
}
BENCHMARK(BM_OpenTheFontWindowOnA120PageScript)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    InstallScriptTemplate();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
