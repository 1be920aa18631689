// An engine text the size of a 120-page script, built paragraph by paragraph with a style
// sheet each, the way a script is opened; then its whole text read, and one walk over its
// style runs.
#include "HeadlessGraphics.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// About 120 pages of screenplay text.
constexpr int kScriptUnits = 250000;

struct Element {
    std::u16string text;
    int leftIndent;
    int rightIndent;
    uint64_t style;
};

const std::array<Element, 4> kElements = {{
    {u"INT. KITCHEN - NIGHT\r", 108, 540, QSFontSpec::kAllCaps},
    {u"She pours the coffee, looks at the clock over the sink and waits for the phone to ring, "
     u"which it does not. The rain keeps on against the window.\r",
     108, 540, 0},
    {u"MARGARET\r", 252, 540, QSFontSpec::kAllCaps},
    {u"If he calls, tell him I left an hour ago and that I am not coming back tonight.\r", 180, 432,
     0},
}};

struct Script {
    std::shared_ptr<QSRozavText> text;
    int paragraphs = 0;
};

Script BuildScript() {
    QSInstallHeadlessGraphics();
    Script script{std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true)};
    QSRozavText& text = *script.text;
    // The element styles, defined as a document's reader finds them.
    const engine_globals& globals = *PgEngineGetRecordGlobals(text.GetRozavRef());
    std::array<QSStyleSheetID, kElements.size()> sheets;
    for (size_t i = 0; i < kElements.size(); ++i) {
        style_info style = globals.default_style;
        PgEngineBitsToStyleEntries(kElements[i].style, &style);
        font_record font = globals.default_font;
        SetFontNameOf(font, "Courier Quillstone");
        par_info format = globals.default_par;
        format.left_indent = kElements[i].leftIndent;
        format.right_indent = 612 - kElements[i].rightIndent;
        sheets[i] = QSStyleSheetID(int(PgEngineAddNamedStyle(text.GetRozavRef(), &style, &font)),
                                   int(PgEngineAddNamedParInfo(text.GetRozavRef(), &format)), true);
    }
    text.SuspendDrawing();
    while (text.GetTextLength() < kScriptUnits) {
        const size_t kind = size_t(script.paragraphs) % kElements.size();
        const int start = text.GetTextLength();
        text.InsertText16(kElements[kind].text, QSRangeSpec(start), false, false);
        text.ApplyStyleSheet(sheets[kind], QSRangeSpec(start, text.GetTextLength()));
        ++script.paragraphs;
    }
    text.ResumeDrawing(false);
    return script;
}

void BM_BuildScriptByParagraphs(benchmark::State& state) {
    int paragraphs = 0;
    for (auto _ : state) {
        Script script = BuildScript();
        paragraphs = script.paragraphs;
        benchmark::DoNotOptimize(script.text->GetTextLength());
    }
    state.counters["paragraphs"] = paragraphs;
    state.counters["per paragraph"] =
        benchmark::Counter(double(paragraphs), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildScriptByParagraphs)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GetWholeText16(benchmark::State& state) {
    const Script script = BuildScript();
    for (auto _ : state)
        benchmark::DoNotOptimize(script.text->GetText16(qs::textinterface::range::DOCUMENT, 0));
    state.SetBytesProcessed(int64_t(state.iterations()) * script.text->GetTextLength() * 2);
}
BENCHMARK(BM_GetWholeText16)->Unit(benchmark::kMicrosecond);

void BM_StyleWalkOverTheWholeText(benchmark::State& state) {
    const Script script = BuildScript();
    int runs = 0;
    for (auto _ : state) {
        QSRozavStyleWalker walker(*script.text, qs::textinterface::range::DOCUMENT, true);
        runs = 0;
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
            runs += run.GetLength() > 0;
        benchmark::DoNotOptimize(runs);
    }
    state.counters["runs"] = runs;
}
BENCHMARK(BM_StyleWalkOverTheWholeText)->Unit(benchmark::kMicrosecond);

} // namespace
