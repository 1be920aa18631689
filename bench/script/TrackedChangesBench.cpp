// Accepting and rejecting every tracked change of a synthetic 120-page script, undoing the
// accept, and the popover's Next and showing a change: 500 changes by three writers, ten of
// them whole dual dialogues whose columns are each one change.
#include "support/script/SyntheticScript.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/trackchanges/QSTrackChangesPopoverController.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphs = 3000;
constexpr int kChanges = 500;
constexpr int kDualDialogues = 10;
constexpr int kWriters = 3;

// Tracking, with three writers.
class ThreeWriterTracker : public QSChangeTracker {
public:
    ThreeWriterTracker() {
        for (int n = 1; n <= kWriters; ++n)
            mWriters.AddWriter(QSWriter("Writer " + std::to_string(n), QSColor::Black(),
                                        "writer-" + std::to_string(n)));
        mState = 1;
    }
    QSWriterManager* GetWriterManager() override { return &mWriters; }

private:
    QSWriterManager mWriters{this};
};

void Mark(QSRozavText& text, const QSGenericRange<int>& range, int writer, bool deletion) {
    if (deletion) {
        QSFontDesc desc = QSFontDesc::MakeTrackedDeletionNumber(writer);
        desc.SetTrackedDeletionTimestamp(1000 + writer);
        text.SetFontSpec(desc, QSRangeSpec(range), false);
    } else {
        text.SetFontSpec(QSFontDesc::MakeTrackedAddition(writer, 1000 + writer), QSRangeSpec(range),
                         false);
    }
}

struct TrackedScript {
    std::unique_ptr<QSScript> script;
    std::unique_ptr<ThreeWriterTracker> tracker = std::make_unique<ThreeWriterTracker>();
};

TrackedScript BuildTrackedScript() {
    TrackedScript built{qs::bench::BuildScript(kParagraphs)};
    QSSPText& text = *built.script->GetSPText();
    // Dual dialogues spread over the script, each from two speeches typed in.
    for (int n = 0; n < kDualDialogues; ++n) {
        const int after =
            text.GetParagraphRange(text.GetTextLength() * (n + 1) / (kDualDialogues + 1)).end;
        int at = after;
        for (const auto& [type, line] : {std::pair{QSElement::kCharacter, u"JOHN\r"},
                                         std::pair{QSElement::kDialogue, u"Now.\r"},
                                         std::pair{QSElement::kCharacter, u"MARY\r"},
                                         std::pair{QSElement::kDialogue, u"Later.\r"}}) {
            const int start = at;
            text.QSRozavText::InsertText16(line, QSRangeSpec(start), false, false);
            at = text.GetParagraphRange(start).end;
            const QSElement* element = built.script->GetElementList().GetElementOfType(type);
            text.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                              QSRangeSpec(start, at));
        }
        const int object =
            text.DualDialogues().InsertDualDialogue(QSPositionSpec(after), false, 0, false);
        if (object < 0)
            continue;
        QSEmbeddedDualDialogue dualDialogue(&text, text.Embedded().GetEmbedRecordAt(object));
        for (QSRozavText* column : {dualDialogue.GetLeftText(), dualDialogue.GetRightText()})
            Mark(*column, {0, column->GetTextLength()}, n % kWriters + 1, n % 2 == 1);
        dualDialogue.WriteToEmbed();
    }
    // Five-unit changes spread evenly, additions and deletions by turns.
    const int step = text.GetTextLength() / (kChanges - kDualDialogues + 1);
    for (int n = 1; n <= kChanges - kDualDialogues; ++n) {
        int at = n * step;
        if (text.Embedded().GetEmbeddedRefAt(at).GetKind() != QSEmbeddedRef::kNone)
            at += 3;
        Mark(text, {at, at + 5}, n % kWriters + 1, n % 2 == 0);
    }
    // Tracked from here on: the steps of accepting or rejecting keep the tracking state.
    text.Changes().SetChangeTracker(built.tracker.get());
    return built;
}

// Accepts or rejects everything as the commands do: one undo step of the whole script.
void ResolveAll(QSSPText& text, bool accept) {
    const QSUndoRecordingScope recording(text, accept ? QSSPTextTrackedChanges::kAcceptAllAction
                                                      : QSSPTextTrackedChanges::kRejectAllAction);
    if (accept)
        text.AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
    else
        text.RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
}

void BM_ResolveAllTrackedChanges(benchmark::State& state) {
    const bool accept = state.range(0) == 1;
    TrackedScript built = BuildTrackedScript();
    QSSPText& text = *built.script->GetSPText();
    for (auto _ : state) {
        ResolveAll(text, accept);
        state.PauseTiming();
        text.GetUndoMgr()->Undo();
        state.ResumeTiming();
    }
    state.counters["tracked"] = text.Tracking().HasTrackedChanges() ? 1 : 0;
    text.Changes().SetChangeTracker(nullptr);
}
BENCHMARK(BM_ResolveAllTrackedChanges)
    ->ArgName("accept")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

void BM_UndoAcceptAll(benchmark::State& state) {
    TrackedScript built = BuildTrackedScript();
    QSSPText& text = *built.script->GetSPText();
    for (auto _ : state) {
        state.PauseTiming();
        ResolveAll(text, true);
        state.ResumeTiming();
        text.GetUndoMgr()->Undo();
    }
    state.counters["tracked"] = text.Tracking().HasTrackedChanges() ? 1 : 0;
    text.Changes().SetChangeTracker(nullptr);
}
BENCHMARK(BM_UndoAcceptAll)->Unit(benchmark::kMillisecond)->Iterations(10);

// The popover's Next from a caret in the middle of the script: the search, the selection, the
// scroll and the popover's data, shown by a popover that only counts.
class CountingPopover : public QSTrackChangesPopoverController {
public:
    void HidePopover() override {}
    bool IsPopoverShown() override { return false; }
    void ScrollPositionChanged(const QSGenericPoint<int>&) override {}
    bool ShowPopoverView(const QSTrackChangesPopoverData&, bool) override {
        ++mShown;
        return true;
    }
    int mShown = 0;
};

void BM_NextTrackedChangeFromMiddle(benchmark::State& state) {
    TrackedScript built = BuildTrackedScript();
    QSSPText& text = *built.script->GetSPText();
    const int middle = text.GetTextLength() / 2;
    CountingPopover popover;
    for (auto _ : state) {
        text.Selection().SetSelection(QSRangeSpec(middle, middle), false);
        popover.SetTrackedRange(QSGenericRange<int>::Invalid());
        popover.PerformNavigation(text, false);
    }
    state.counters["shown"] = popover.mShown;
    text.Changes().SetChangeTracker(nullptr);
}
BENCHMARK(BM_NextTrackedChangeFromMiddle)->Unit(benchmark::kMillisecond);

// What a hover asks of the popover once it knows the unit under the pointer: the change after
// the middle, found from its first unit, its text and its rectangle.
void BM_ShowChangeInMiddle(benchmark::State& state) {
    TrackedScript built = BuildTrackedScript();
    QSSPText& text = *built.script->GetSPText();
    const int middle = text.GetTextLength() / 2;
    CountingPopover popover;
    text.Selection().SetSelection(QSRangeSpec(middle, middle), false);
    style_info style{};
    const QSGenericRange<int> change = popover.GetNextTrackedRange(&text, style).outer;
    const QSGenericRange<int> unit(change.start, change.start + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(popover.ShowPopover(text, std::nullopt, unit, std::nullopt, true));
    state.counters["shown"] = popover.mShown;
    text.Changes().SetChangeTracker(nullptr);
}
BENCHMARK(BM_ShowChangeInMiddle)->Unit(benchmark::kMillisecond);

} // namespace
