// What opening the Format menu costs: the menu and each of its submenus validated as their
// opening does, every item through the focused script view's rows over a selection of the
// sample script, opened into its window by the program's own start. The counter says how many
// items the last opening enabled: all of them, when each reached the script view. The Script
// menu the same, with the caret in a cue: its items reach the script document's table.
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKSPDocument.h"
#include "core/files/QSFileSpec.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/app/ProgramBench.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/view/QKRozavTextView.h"
#include "windows/qt/wrappers/QKQuillstoneDocumentWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

class SampleWindow {
public:
    // The selection over the script's characters from `from` to `to`.
    SampleWindow(int32_t menuTag, int from, int to) {
        const QSFileSpec sample(std::filesystem::path(QS_SOURCE_DIR) / "examples/sample.qsx");
        mDocument =
            QKDocumentController::The().OpenDocumentWithContentsOfURL(sample, true, nullptr);
        if (mDocument == nullptr)
            return;
        mWindow = qobject_cast<QKQuillstoneDocumentWindow*>(mDocument->GetQtWindow());
        if (mWindow == nullptr)
            return;
        const QDeadlineTimer deadline(std::chrono::seconds(10));
        while (!deadline.hasExpired() &&
               qobject_cast<QKRozavTextView*>(mWindow->focusWidget()) == nullptr)
            QCoreApplication::processEvents();
        dynamic_cast<QKSPDocument&>(*mDocument)
            .GetSPDocument()
            .GetSPText()
            ->Selection()
            .SetSelection(QSRangeSpec(from, to), false);
        QMenu* menu = mWindow->menuWithTag(menuTag);
        mMenus.push_back(menu);
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr)
                mMenus.push_back(item->menu());
        }
    }
    bool IsOpen() const { return mWindow != nullptr; }
    void OpenEveryMenu() {
        for (QMenu* menu : mMenus)
            QKMenuValidation::ValidateMenu(*menu, mWindow);
    }
    int EnabledItems() const {
        int enabled = 0;
        for (const QMenu* menu : mMenus) {
            for (const QAction* item : menu->actions())
                enabled += item->menu() == nullptr && !item->isSeparator() && item->isEnabled();
        }
        return enabled;
    }

private:
    QKRozavDocument* mDocument = nullptr;
    QKQuillstoneDocumentWindow* mWindow = nullptr;
    std::vector<QMenu*> mMenus;
};

void ValidateEveryItem(benchmark::State& state, SampleWindow* sample) {
    if (!sample->IsOpen()) {
        state.SkipWithError("the sample did not open into a window");
        return;
    }
    for (auto _ : state)
        sample->OpenEveryMenu();
    state.counters["enabled"] = sample->EnabledItems();
    state.SetLabel("target <= 1 ms");
}

void BM_ValidateEveryFormatMenuItem(benchmark::State& state) {
    static SampleWindow* const sample =
        new SampleWindow(QKQuillstoneDocumentWindow::kFormatMenuTag, 400, 700);
    ValidateEveryItem(state, sample);
}
BENCHMARK(BM_ValidateEveryFormatMenuItem)->Unit(benchmark::kMicrosecond);

// The caret in the first cue, "MARA".
void BM_ValidateEveryScriptMenuItem(benchmark::State& state) {
    static SampleWindow* const sample =
        new SampleWindow(QKQuillstoneDocumentWindow::kScriptMenuTag, 92, 92);
    ValidateEveryItem(state, sample);
}
BENCHMARK(BM_ValidateEveryScriptMenuItem)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarksInTheProgram(argc, argv);
}
