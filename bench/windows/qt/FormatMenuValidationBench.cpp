// What opening the Format menu costs: the menu and each of its submenus validated as their
// opening does, every item through the script view's Format rows over a selection of the sample
// script.
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "script/text/QSSPText.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextView.h"
#include "windows/qt/controllers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Loads the sample script into a document, opens it in a shown window and gathers the Format menu
// with its direct submenus; the timed loop then validates that list over and over without popping
// a menu up. The window is built when the benchmark first runs, so main must have the application,
// the services and the element template in place before it starts the benchmarks.
class SampleWindow {
public:
    // The address of mPlatform is taken before its constructor has run, so the document's
    // constructor may store the pointer but must not call through it.
    SampleWindow() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        Document().GetSPText()->SetSelection(QSRangeSpec(400, 700), false);
        mController = std::make_unique<QKScriptWindowController>(Document());
        QKQuillstoneDocumentWindow& window = mController->window();
        window.show();
        if (auto* view = window.findChild<QKRozavTextView*>())
            view->setFocus();
        QMenu* format = window.menuWithTag(QKQuillstoneDocumentWindow::kFormatMenuTag);
        mMenus.push_back(format);
        // Goes one level down: an item that opens a submenu adds it, while a menu nested inside
        // that submenu would not be added.
        for (QAction* item : format->actions()) {
            if (item->menu() != nullptr)
                mMenus.push_back(item->menu());
        }
    }
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    void OpenEveryMenu() {
        for (QMenu* menu : mMenus)
            QKMenuValidation::ValidateMenu(*menu, &mController->window());
    }

private:
    QSFlagPlatformDocument mPlatform;
    std::unique_ptr<QKScriptWindowController> mController;
    std::vector<QMenu*> mMenus;
};

void BM_ValidateEveryFormatMenuItem(benchmark::State& state) {
    // Built before the timing starts and kept for later runs, since the library may call this
    // function several times. It is never deleted, so no widget is destroyed after the application
    // in main.
    static SampleWindow* const sample = new SampleWindow();
    for (auto _ : state)
        sample->OpenEveryMenu();
}
BENCHMARK(BM_ValidateEveryFormatMenuItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this must be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(QSFileSpec(
            std::filesystem::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
