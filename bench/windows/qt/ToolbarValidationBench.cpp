// What a script window's toolbar costs each time it refreshes while shown (four times a
// second): every item validated, the segmented items through the focused text view, over the
// sample script; and switching distraction-free mode on and off.
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "core/notify/QSNotificationCenter.h"
#include "document/QSSPDocument.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "script/text/QSSPText.h"
#include "views/qt/controller/QKRozavTextViewController.h"
#include "views/qt/controller/QKView.h"
#include "views/qt/view/QKRozavTextView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitViewState.h"
#include "windows/qt/controllers/QKScriptPaneViewFactory.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "windows/qt/display/QKSPSplitView.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"
#include "windows/qt/wrappers/QKSPWindow.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Opens the sample script in a shown window with the focus in its text view, and times a
// validation pass over the toolbar and a pair of distraction-free switches. The document's
// platform object answers GetWindow with a wrapper around the controller's window; SampleWindow
// makes that wrapper last and then hands it back to the platform object. Both benchmarks share one
// window, built on first use before their loops, so each has to leave it as it found it.
class WindowedDocument : public QSFlagPlatformDocument {
public:
    using QSFlagPlatformDocument::QSFlagPlatformDocument;
    QSWindow* GetWindow() override { return mWindow; }
    // Not owned. It is null until SampleWindow has made its wrapper, so GetWindow returns null
    // while the script is read and the controller is built.
    QSWindow* mWindow = nullptr;
};

class SampleWindow {
public:
    SampleWindow() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        Document().GetSPText()->Selection().SetSelection(QSRangeSpec(400, 400), false);
        mController = std::make_unique<QKScriptWindowController>(Document());
        mWrapper = std::make_unique<QKSPWindow>(
            &mController->window(), &mPlatform, mController->splitView(),
            std::make_unique<QKScriptPaneViewFactory>(Document()));
        // Set before Initialize, so that code reached from there can already get the window from
        // the document. It cannot be set sooner, as the wrapper needs the controller's window and
        // split view.
        mPlatform.mWindow = mWrapper.get();
        mWrapper->Initialize();
        mWrapper->SetSplitViewState(QSSplitViewState());
        mController->window().show();
        mController->window().activateWindow();
        // Delivers the events that showing and activating have posted before the focus is moved;
        // main never enters Qt's event loop.
        QApplication::processEvents();
        auto* pane = dynamic_cast<QKView*>(mController->splitViewModel()->GetFirstView());
        // The cast to a reference throws std::bad_cast when the first pane's controller is of
        // another type, so the setup stops there.
        dynamic_cast<QKRozavTextViewController&>(*pane->GetViewController())
            .rozavTextView()
            ->setFocus();
        QApplication::processEvents();
    }
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QKScriptWindowController& Controller() { return *mController; }

private:
    WindowedDocument mPlatform;
    std::unique_ptr<QKScriptWindowController> mController;
    // Declared after the controller so that it would be destroyed before the window and split view
    // it was given.
    std::unique_ptr<QKSPWindow> mWrapper;
};

SampleWindow& Sample() {
    static SampleWindow* const sample = new SampleWindow();
    return *sample;
}

void BM_ToolbarValidation(benchmark::State& state) {
    QKDocumentToolbar& toolbar = Sample().Controller().toolbar();
    for (auto _ : state)
        toolbar.validateItems();
}
BENCHMARK(BM_ToolbarValidation)->Unit(benchmark::kMicrosecond);

void BM_DistractionFreeOnAndOff(benchmark::State& state) {
    QKScriptWindowController& controller = Sample().Controller();
    for (auto _ : state) {
        // Two toggles bring the mode back to where it started, so the reported time covers both
        // switches: 800 us would mean 400 us for one on average.
        controller.toggleDistractionFreeMode();
        controller.toggleDistractionFreeMode();
    }
}
BENCHMARK(BM_DistractionFreeOnAndOff)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QKInstallDisplayMgr();
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(QSFileSpec(
            std::filesystem::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt")));
    // Comes after QApplication, which takes the Qt options it knows out of argc and argv, so the
    // library sees what is left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
