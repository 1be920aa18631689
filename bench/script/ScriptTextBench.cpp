// A synthetic 120-page script of about 3,000 paragraphs with a paragraph run on every scene
// heading and cue: one-character insertions at random offsets with the bookkeeping that
// follows every keystroke, and one walk over the paragraphs by element.
#include "../enginetext/HeadlessGraphics.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kParagraphs = 3000;
constexpr int kInsertions = 1000;

struct Paragraph {
    int32_t type;
    std::u16string text;
};

const std::array<Paragraph, 5> kCycle = {{
    {QSElement::kSceneHeading, u"INT. KITCHEN - NIGHT\r"},
    {QSElement::kAction, u"She pours the coffee, looks at the clock over the sink and waits for "
                         u"the phone to ring, which it does not.\r"},
    {QSElement::kCharacter, u"MARGARET\r"},
    {QSElement::kDialogue, u"If he calls, tell him I left an hour ago and that I am not coming "
                           u"back tonight.\r"},
    {QSElement::kAction, u"The rain keeps on against the window.\r"},
}};

// The elements' style sheets defined straight in the engine, as a document's reader finds
// them, so that no fonts need measuring.
void DefineElementStyles(QSScript& script) {
    QSSPText& text = *script.GetSPText();
    const engine_globals& globals = *PgEngineGetRecordGlobals(text.GetRozavRef());
    for (QSElement& element : script.GetElementList().GetElements()) {
        style_info style = globals.default_style;
        font_record font = globals.default_font;
        SetFontNameOf(font, "Courier Quillstone");
        par_info format = globals.default_par;
        format.left_indent = element.GetParagraphSpec().GetLeftIndent();
        element.GetParagraphSpec().SetStyleSheetID(
            QSStyleSheetID(int(PgEngineAddNamedStyle(text.GetRozavRef(), &style, &font)),
                           int(PgEngineAddNamedParInfo(text.GetRozavRef(), &format)), true));
    }
    script.GetElementList().RebuildLookups();
}

std::unique_ptr<QSScript> BuildScript() {
    QSInstallHeadlessGraphics();
    auto script = std::make_unique<QSScript>();
    QSScriptUtils::MakeDefaultElements(script->GetElementList());
    DefineElementStyles(*script);
    QSSPText& text = *script->GetSPText();
    text.SetCommandDelegate(nullptr);
    text.SuspendDrawing();
    for (int n = 0; n < kParagraphs; ++n) {
        const Paragraph& paragraph = kCycle[size_t(n) % kCycle.size()];
        const int start = text.GetTextLength();
        text.QSRozavText::InsertText16(paragraph.text, QSRangeSpec(start), false, false);
        const QSElement* element = script->GetElementList().GetElementOfType(paragraph.type);
        text.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                          QSRangeSpec(start, text.GetTextLength()));
        if (paragraph.type == QSElement::kSceneHeading || paragraph.type == QSElement::kCharacter)
            text.GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), start);
    }
    text.ResumeDrawing(false);
    return script;
}

void BM_TypingWithParagraphRunUpdates(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    std::mt19937 random(7);
    for (auto _ : state) {
        for (int n = 0; n < kInsertions; ++n) {
            const int at = int(random() % unsigned(text.GetTextLength()));
            text.QSRozavText::InsertText16(u"x", QSRangeSpec(at, at), false, false);
            text.InsertDelete(at, 1, text.GetRozavRef());
        }
    }
    state.counters["runs"] = double(text.GetParagraphDataMgr().GetRuns().size());
    state.counters["per insertion"] = benchmark::Counter(
        kInsertions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TypingWithParagraphRunUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UpdateArrayAlone(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    QSSPParagraphDataMgr& runs = text.GetParagraphDataMgr();
    std::mt19937 random(7);
    for (auto _ : state) {
        // An insertion and its deletion, so that the runs stay where they were.
        const int at = int(random() % unsigned(text.GetTextLength()));
        text.QSRozavText::InsertText16(u"x", QSRangeSpec(at, at), false, false);
        runs.UpdateArray(1, QSPositionSpec(at));
        text.QSRozavText::RemoveText(QSRangeSpec(at, at + 1));
        runs.UpdateArray(-1, QSPositionSpec(at));
    }
}
BENCHMARK(BM_UpdateArrayAlone)->Unit(benchmark::kMicrosecond);

void BM_VisitElementsOverTheScript(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    int visited = 0;
    for (auto _ : state) {
        visited = 0;
        text.VisitElements(QSDirection::kForward, {0, text.GetTextLength()},
                           [&](const QSGenericRange<int>&, int32_t, const QSElement&) {
                               ++visited;
                               return kVisitContinue;
                           });
        benchmark::DoNotOptimize(visited);
    }
    state.counters["paragraphs"] = visited;
    state.counters["per paragraph"] = benchmark::Counter(
        visited, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VisitElementsOverTheScript)->Unit(benchmark::kMillisecond);

} // namespace
