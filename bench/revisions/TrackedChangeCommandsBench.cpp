// Accepting the tracked change at the caret of a 120-page script with 500 changes, as the
// Revisions menu runs it, and validating the menu's tracking items there.
#include "support/script/SyntheticScript.h"
#include "support/xml/HeadlessDocuments.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriter.h"
#include "document/QSSPDocument.h"
#include "revisions/QSAcceptTrackedChangeCommand.h"
#include "revisions/QSTrackedChangeCommandFactory.h"
#include "text/formats/QSFontDesc.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 3000;
constexpr int kChanges = 500;

// A menu item that keeps nothing.
class Item : public QSCommandUIObjectImp {
public:
    explicit Item(int32_t tag) : mTag(tag) {}
    void SetTitle(const std::string&) override {}
    std::string GetTitle() const override { return {}; }
    // Hands the validated state to the benchmark library as a used value, so that the compiler
    // cannot drop the work that led to it.
    void SetEnabled(bool enabled) override { benchmark::DoNotOptimize(enabled); }
    void SetChecked(bool) override {}
    void SetMenuChecked(bool) override {}
    int32_t GetTag() const override { return mTag; }

private:
    int32_t mTag;
};

// The synthetic script's paragraphs in a script document, with five-unit changes spread
// evenly, additions and deletions of three writers by turns; tracking on.
std::unique_ptr<QSSPDocument> BuildTrackedDocument() {
    // The whole build runs again at every call of a benchmark function, and the library may call
    // one several times, so the writer's install below is guarded.
    QSInstallHeadlessDocuments();
    // The writer at the keyboard, whom tracking adds to the writers, without preferences.
    if (!QSAbstractSingleton<QSWriter>::IsInstalled())
        QSAbstractSingleton<QSWriter>::Install(
            std::make_unique<QSWriter>("Writer", QSColor::Black(), "writer-at-the-keyboard"));
    auto document = std::make_unique<QSSPDocument>(nullptr);
    QSSPText& text = *document->GetSPText();
    text.SuspendDrawing();
    for (int n = 0; n < kParagraphs; ++n) {
        const qs::bench::Paragraph& paragraph =
            qs::bench::kCycle[size_t(n) % qs::bench::kCycle.size()];
        // The qualified name calls the base class's insertion directly, past any override in
        // QSSPText. Each insertion goes at the current text length, so the paragraphs keep the
        // cycle's order.
        text.QSRozavText::InsertText16(paragraph.text, QSRangeSpec(text.GetTextLength()), false,
                                       false);
    }
    // Dividing by one more than the number of changes leaves a whole step after the last one:
    // change 500 starts at 500 * step, and 501 * step is at most the text length.
    const int step = text.GetTextLength() / (kChanges + 1);
    for (int n = 1; n <= kChanges; ++n) {
        // Change 250, where the caret ends up, gets writer 250 % 3 + 1 = 2 and, being even, is a
        // deletion, so the accept benchmark measures accepting a deletion.
        const int writer = n % 3 + 1;
        QSFontDesc desc = QSFontDesc::MakeTrackedAddition(writer, 1000);
        if (n % 2 == 0) {
            desc = QSFontDesc::MakeTrackedDeletionNumber(writer);
            desc.SetTrackedDeletionTimestamp(1000);
        }
        text.SetFontSpec(desc, QSRangeSpec(n * step, n * step + 5), false);
    }
    text.ResumeDrawing(false);
    // Turned on only once the paragraphs and changes are in place, so the build itself runs before
    // tracking starts.
    document->SetTrackingState(QSChangeTracker::kTracking);
    // Whatever the build recorded is dropped, so that the accept benchmark's Undo cannot reach
    // back into it.
    text.GetUndoMgr()->ClearUndo();
    // The caret before the change in the middle.
    text.Selection().SetSelection(QSRangeSpec(kChanges / 2 * step), false);
    return document;
}

void BM_AcceptTheChangeAtTheCaret(benchmark::State& state) {
    const std::unique_ptr<QSSPDocument> document = BuildTrackedDocument();
    QSSPText& text = *document->GetSPText();
    const QSGenericRange<int> caret = text.GetSelection();
    bool accepted = true;
    for (auto _ : state) {
        // Execute stands left of the &&, so it still runs after an earlier failure, and one
        // failure keeps the result false to the end.
        accepted = QSAcceptTrackedChangeCommand(document.get(), false, nullptr, &text).Execute() &&
                   accepted;
        // Undo brings the change back and the caret is set after it, untimed, so that every
        // iteration starts from the same place.
        state.PauseTiming();
        text.GetUndoMgr()->Undo();
        text.Selection().SetSelection(QSRangeSpec(caret.start), false);
        state.ResumeTiming();
    }
    state.counters["accepted"] = accepted ? 1 : 0;
}
BENCHMARK(BM_AcceptTheChangeAtTheCaret)->Unit(benchmark::kMicrosecond);

void BM_ValidateTheTrackingItems(benchmark::State& state) {
    const std::unique_ptr<QSSPDocument> document = BuildTrackedDocument();
    constexpr std::array<int32_t, 5> kItems = {kQSTrackChangesMenuCommand, kQSAcceptChangeCommand,
                                               kQSRejectChangeCommand, kQSAcceptAllChangesCommand,
                                               kQSRejectAllChangesCommand};
    for (auto _ : state) {
        for (const int32_t tag : kItems) {
            // One iteration covers all five items, and its time includes making each item and its
            // command.
            QSCommandUIObject item(std::make_shared<Item>(tag));
            QSTrackedChangeCommandFactory::CreateCommand(document.get(), tag).Update(item);
        }
    }
}
BENCHMARK(BM_ValidateTheTrackingItems)->Unit(benchmark::kMicrosecond);

} // namespace
