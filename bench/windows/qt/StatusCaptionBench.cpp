// What a script window's status caption costs each time its timer fires while the window is
// key: with no key held (the hint of the selection's element) and with Command held (the element
// shortcuts), over the sample script.
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/events/QSPlatformInput.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "script/text/QSSPText.h"
#include "windows/qt/controllers/QKScriptWindowController.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// Replaces the platform's input with an object whose modifier flags the benchmarks set, then times
// direct calls that refresh the caption, with no timer involved. The benchmarks reach that object
// through gKeys and write its flags before their loops. The document and its window controller are
// built once, on first use, and shared by both benchmarks, so main installs the services, the
// element template and the input before running them.
class HeldKeys : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override { return mFlags; }
    double GetDoubleClickInterval() const override { return 0.5; }
    uint32_t GetPressedMouseButtons() const override { return 0; }

    uint32_t mFlags = 0;
};

class SampleWindow {
public:
    SampleWindow() : mPlatform(new QSSPDocument(&mPlatform)) {
        Document().ReadXMLFile(
            QSFile(QSFileSpec(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx")));
        // Start and end are equal, so this is a caret at 400 with nothing selected.
        Document().GetSPText()->Selection().SetSelection(QSRangeSpec(400, 400), false);
        mController = std::make_unique<QKScriptWindowController>(Document());
    }
    // The cast is unchecked; it holds because the constructor puts a QSSPDocument into mPlatform.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QKScriptWindowController& Controller() { return *mController; }

private:
    QSFlagPlatformDocument mPlatform;
    std::unique_ptr<QKScriptWindowController> mController;
};

// Does not own the object, which main hands to the singleton. It is null until main sets it, so no
// benchmark may run earlier.
HeldKeys* gKeys = nullptr;

SampleWindow& Sample() {
    static SampleWindow* const sample = new SampleWindow();
    return *sample;
}

void BM_StatusCaptionNoKeyHeld(benchmark::State& state) {
    // Written on every run, because the other benchmark leaves the Command flag set in the shared
    // object.
    gKeys->mFlags = 0;
    for (auto _ : state)
        Sample().Controller().updateShortcutTitle();
}
BENCHMARK(BM_StatusCaptionNoKeyHeld)->Unit(benchmark::kMicrosecond);

void BM_StatusCaptionCommandHeld(benchmark::State& state) {
    gKeys->mFlags = QSPlatformInput::kCommandFlag;
    for (auto _ : state)
        Sample().Controller().updateShortcutTitle();
}
BENCHMARK(BM_StatusCaptionCommandHeld)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QUILLSTONE_DATA_DIR", QS_SOURCE_DIR "/resources");
    QApplication application(argc, argv);
    QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QSAbstractSingleton<QSDefaultElementsSource>::Install(
        std::make_unique<QSXMLScriptTemplate>(QSFileSpec(
            std::filesystem::path(QS_SOURCE_DIR) / "resources/Templates/Script/Screenplay.qsxt")));
    // The platform's input reports the real keyboard; the benchmark holds its keys itself.
    auto keys = std::make_unique<HeldKeys>();
    // Taken before the move below, which leaves keys null.
    gKeys = keys.get();
    // Clears the slot for the Install that follows; Remove is skipped when nothing is installed.
    if (QSAbstractSingleton<QSPlatformInput>::IsInstalled())
        (void)QSAbstractSingleton<QSPlatformInput>::Remove();
    QSAbstractSingleton<QSPlatformInput>::Install(std::move(keys));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
