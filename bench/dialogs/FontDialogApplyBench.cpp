// The font window's OK on a 120-page script with every element row changed, written as one
// undo step, and the undo of that step; and the rows read as the window opens them.
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/SyntheticScript.h"
#include "support/views/FakeTextDisplay.h"
#include "support/xml/HeadlessDocuments.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoMgr.h"
#include "dialogs/fonts/QSFontDialogDataSource.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "windows/display/QSDisplayMgr.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphs = 3000;

// The script's display is the one the benchmark gives.
class OneDisplay : public QSDisplayMgr {
public:
    // Every question about a display gets the same pointer, whichever document is asked about,
    // while documents and split views are answered with null.
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return mDisplay; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }
    // Not owned. It points at the display inside the Script built last, so it holds good only
    // while that Script lives.
    QSTextDisplay* mDisplay = nullptr;
};

// The services a script document needs, installed before it is made.
struct Services {
    Services() {
        QSInstallHeadlessGraphics();
        QSInstallHeadlessDocuments();
    }
};

// Services is a base class because bases are constructed before members, so both installs have run
// when the initializer of document makes the script.
struct Script : Services {
    Script() {
        QSSPText& text = *document->GetSPText();
        text.SuspendDrawing();
        for (int n = 0; n < kParagraphs; ++n) {
            const qs::bench::Paragraph& paragraph =
                qs::bench::kCycle[size_t(n) % qs::bench::kCycle.size()];
            // The range is built from the text length read anew each turn, so each paragraph lands
            // after the one before. The qualified name calls the QSRozavText version directly,
            // even if QSSPText overrides it.
            text.QSRozavText::InsertText16(paragraph.text, QSRangeSpec(text.GetTextLength()),
                                           false, false);
        }
        text.ResumeDrawing(false);
        // Drops whatever filling the text recorded, so that an Undo in a benchmark meets the step
        // of Apply and not an insertion.
        text.GetUndoMgr()->ClearUndo();
        text.Selection().SetSelection(QSRangeSpec(0, 200), false);
        // The manager is installed once per process, but each Script has its own display, so a
        // later Script keeps the manager and only repoints it. The cast requires that the
        // installed manager is a OneDisplay.
        if (!QSAbstractSingleton<QSDisplayMgr>::IsInstalled())
            QSAbstractSingleton<QSDisplayMgr>::Install(std::make_unique<OneDisplay>());
        static_cast<OneDisplay&>(QSAbstractSingleton<QSDisplayMgr>::The()).mDisplay = &display;
    }
    std::shared_ptr<QSSPDocument> document = std::make_shared<QSSPDocument>(nullptr);
    qs::test::ScopedPaneTimers timers;
    // Declared after document because its initializer reads the document's text; members are
    // initialized in order of declaration.
    qs::test::FakeTextDisplay display{document->GetSPText()};
};

void BM_OpenTheRows(benchmark::State& state) {
    Script script;
    for (auto _ : state) {
        QSFontDialogDataSource source(script.document, QSFontDialogDataSource::kSelectedText,
                                      nullptr, &script.display);
        benchmark::DoNotOptimize(source.GetItem(1).GetFontDesc());
    }
}
BENCHMARK(BM_OpenTheRows)->Unit(benchmark::kMicrosecond);

void BM_OkOnEveryElementAndItsUndo(benchmark::State& state) {
    Script script;
    int32_t size = 12;
    size_t rows = 0;
    for (auto _ : state) {
        // Flips before use: the first turn asks for 13, the second for 12, the third for 13 again.
        size = size == 12 ? 13 : 12;
        QSFontDialogDataSource source(script.document, QSFontDialogDataSource::kSelectedText,
                                      nullptr, &script.display);
        for (size_t index = 0; index < source.GetItemCount(); ++index) {
            QSFontDialogItem& row = source.GetItem(index);
            // Rows that come before the elements or can't be edited keep their font.
            if (row.GetIdentifier() < QSFontDialogDataSource::kFirstElement ||
                row.GetType() != QSFontDialogItemType::Editable)
                continue;
            // Works on a copy of the row's font, so everything but the size goes back as it was
            // read.
            QSFontDesc desc = row.GetFontDesc();
            desc.SetSize(size);
            row.SetFontDesc(desc);
        }
        source.Apply();
        // Runs inside the timed loop, so the result covers reading the rows, applying and undoing
        // together. It also returns the text to its starting state for the next turn.
        script.document->GetSPText()->GetUndoMgr()->Undo();
        // Counts all the rows of the source, including those skipped above.
        rows = source.GetItemCount();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_OkOnEveryElementAndItsUndo)->Unit(benchmark::kMillisecond);

} // namespace
