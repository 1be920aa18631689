// A dual dialogue open for editing in the middle of a synthetic 120-page script: a key typed in
// its speeches, which rebuilds the open range from the paragraphs; a selection change inside
// it, which every caret move asks about closing; and opening and closing it again.
#include "support/script/SyntheticScript.h"

#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kParagraphs = 3000;

struct OpenScript {
    std::unique_ptr<QSScript> script;
    int start = 0;
};

// Two speeches after the middle paragraph, joined and opened in place.
OpenScript BuildOpenScript() {
    OpenScript built{qs::bench::BuildScript(kParagraphs)};
    QSSPText& text = *built.script->GetSPText();
    const int middle = text.GetParagraphRange(text.GetTextLength() / 2).end;
    const struct {
        int32_t type;
        const char16_t* text;
    } speeches[] = {{QSElement::kCharacter, u"JOHN\r"},
                    {QSElement::kDialogue, u"You heard it too.\r"},
                    {QSElement::kCharacter, u"MARY\r"},
                    {QSElement::kDialogue, u"It was only the storm.\r"}};
    int at = middle;
    for (const auto& speech : speeches) {
        const int start = at;
        text.QSRozavText::InsertText16(speech.text, QSRangeSpec(start), false, false);
        at = text.GetParagraphRange(start).end;
        const QSElement* element = built.script->GetElementList().GetElementOfType(speech.type);
        text.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                          QSRangeSpec(start, at));
    }
    built.start = text.DualDialogues().InsertDualDialogue(QSPositionSpec(middle), false, 0, false);
    text.DualDialogues().BeginEditDualDialogue(QSPositionSpec(built.start), 0, nullptr);
    return built;
}

void BM_KeyTypedInAnOpenDualDialogue(benchmark::State& state) {
    const OpenScript built = BuildOpenScript();
    QSSPText& text = *built.script->GetSPText();
    const int at = built.start + 2;
    for (auto _ : state) {
        text.InsertText16(u"x", QSRangeSpec(at, at), false, false);
        text.Editing().RemoveText(QSRangeSpec(at, at + 1));
    }
    state.counters["open units"] =
        double(text.DualDialogues().GetOpenDualDialogueRange().GetLength());
}
BENCHMARK(BM_KeyTypedInAnOpenDualDialogue)->Unit(benchmark::kMicrosecond);

void BM_SelectionChangeInsideAnOpenDualDialogue(benchmark::State& state) {
    const OpenScript built = BuildOpenScript();
    QSSPText& text = *built.script->GetSPText();
    // The text's own delegate is what keeps the dual dialogue open around the caret.
    QSSPTextLocalCommandDelegate delegate;
    text.SetCommandDelegate(&delegate);
    int offset = 0;
    for (auto _ : state) {
        const int at = built.start + 1 + (offset++ % 8);
        text.SetSelectionRange(QSRangeSpec(at, at), false);
        text.NotifySelectionChanged();
    }
    state.counters["still open"] = text.DualDialogues().IsDualDialogueOpen() ? 1 : 0;
    text.SetCommandDelegate(nullptr);
}
BENCHMARK(BM_SelectionChangeInsideAnOpenDualDialogue)->Unit(benchmark::kMicrosecond);

void BM_CloseAndOpenADualDialogue(benchmark::State& state) {
    const OpenScript built = BuildOpenScript();
    QSSPText& text = *built.script->GetSPText();
    for (auto _ : state) {
        text.SetSelectionRange(QSRangeSpec(0, 0), false);
        text.DualDialogues().CloseDDsInEdit(true, false);
        text.DualDialogues().BeginEditDualDialogue(QSPositionSpec(built.start), 0, nullptr);
    }
    state.counters["still open"] = text.DualDialogues().IsDualDialogueOpen() ? 1 : 0;
}
BENCHMARK(BM_CloseAndOpenADualDialogue)->Unit(benchmark::kMicrosecond);

} // namespace
