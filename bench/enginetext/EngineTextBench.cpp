// An engine text the size of a 120-page script, built paragraph by paragraph with a style
// sheet each, the way a script is opened, and built of raw runs as a document's reader puts them
// in; then its whole text read, one walk over its style runs, the formats of a paragraph as a
// reader asks for them, the range of every paragraph, the paragraph finders that the script's
// processors run after edits, and a visit of the objects embedded in it.
#include "core/strings/QSStringUtils.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/utility/PgEngineUtility.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/text/QSRozavText.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <algorithm>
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
    std::array<QSStyleSheetID, kElements.size()> sheets;
};

Script BuildScript() {
    QSInstallHeadlessGraphics();
    Script script;
    script.text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    QSRozavText& text = *script.text;
    // The element styles, defined as a document's reader finds them.
    const engine_globals& globals = *PgEngineGetRecordGlobals(text.GetRozavRef());
    std::array<QSStyleSheetID, kElements.size()>& sheets = script.sheets;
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

// The runs of every paragraph of the script put in raw, one after another at the end, as a
// document's reader puts them: 0, each at a position made for it; 1, each at its offset.
void BM_InsertRawRuns(benchmark::State& state) {
    QSInstallHeadlessGraphics();
    std::vector<std::string> runs;
    for (const Element& element : kElements) {
        const std::string text = QSStringUtils::FromU16String(element.text);
        runs.push_back(text.substr(0, text.size() / 3));
        runs.push_back(text.substr(text.size() / 3));
    }
    const bool atOffsets = state.range(0) == 1;
    int inserted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QSRozavText text(nullptr, nullptr, nullptr, true);
        text.SuspendDrawing();
        state.ResumeTiming();
        for (inserted = 0; text.GetTextLength() < kScriptUnits; ++inserted) {
            const std::string& run = runs[size_t(inserted) % runs.size()];
            if (atOffsets)
                text.Editing().InsertRawText(run, text.GetTextLength());
            else
                text.Editing().InsertRawText(run, QSPositionSpec(text.GetTextLength()));
        }
        state.PauseTiming();
        text.ResumeDrawing(false);
        state.ResumeTiming();
    }
    state.counters["per run"] =
        benchmark::Counter(double(inserted), benchmark::Counter::kIsIterationInvariantRate |
                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertRawRuns)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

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

void BM_ReadEveryParagraphOfAStyle(benchmark::State& state) {
    const Script script = BuildScript();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        std::string cue;
        for (int at = 0; (at = script.text->Formats().FindParagraphWithStyle(
                              script.sheets[2], cue, QSPositionSpec(at))) != -1;)
            ++found;
        benchmark::DoNotOptimize(found);
    }
    state.counters["paragraphs"] = found;
}
BENCHMARK(BM_ReadEveryParagraphOfAStyle)->Unit(benchmark::kMillisecond);

// The character and paragraph format of 200 paragraphs spread over the text, as a reader asks
// for them once it has styled a paragraph: the style queries over one paragraph and its ends.
void BM_ReadParagraphFormats(benchmark::State& state) {
    const Script script = BuildScript();
    const int length = script.text->GetTextLength();
    int paragraphs = 0;
    for (auto _ : state) {
        paragraphs = 0;
        for (int at = 0; at < length; at += length / 200) {
            const QSGenericRange<int> paragraph = script.text->GetParagraphRange(at);
            benchmark::DoNotOptimize(script.text->GetFontSpec(QSRangeSpec(paragraph)));
            benchmark::DoNotOptimize(script.text->GetParagraphSpec(QSRangeSpec(paragraph)));
            ++paragraphs;
        }
    }
    state.counters["per paragraph"] =
        benchmark::Counter(double(paragraphs), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_ReadParagraphFormats)->Unit(benchmark::kMicrosecond);

// The range of every paragraph, asked from its start, as the paragraph data and the scene list
// refresh theirs after each edit.
void BM_RangeOfEveryParagraph(benchmark::State& state) {
    const Script script = BuildScript();
    const int length = script.text->GetTextLength();
    int paragraphs = 0;
    for (auto _ : state) {
        paragraphs = 0;
        for (int at = 0; at < length;) {
            const QSGenericRange<int> paragraph = script.text->GetParagraphRange(at);
            benchmark::DoNotOptimize(paragraph);
            at = std::max(paragraph.end, at + 1);
            ++paragraphs;
        }
    }
    state.counters["per paragraph"] =
        benchmark::Counter(double(paragraphs), benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}
BENCHMARK(BM_RangeOfEveryParagraph)->Unit(benchmark::kMicrosecond);

// From the start of every 50th paragraph, the next scene heading and the paragraph end of the
// last cue before it, as the scene and CONT'D processors ask.
// Asks two questions at 200 positions spread over the text, and reports the time per question.
template <typename AskTwo>
void TimeTwoQueriesAroundPositions(benchmark::State& state, const Script& script, AskTwo askTwo) {
    const int length = script.text->GetTextLength();
    int queries = 0;
    for (auto _ : state) {
        queries = 0;
        for (int at = 0; at < length; at += length / 200) {
            askTwo(at);
            queries += 2;
        }
    }
    state.counters["per query"] =
        benchmark::Counter(double(queries), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

void BM_FindParagraphsAroundPositions(benchmark::State& state) {
    const Script script = BuildScript();
    TimeTwoQueriesAroundPositions(state, script, [&script](int at) {
        bool cueFound = false;
        benchmark::DoNotOptimize(script.text->Formats().FindParagraphOfStyle(
            script.sheets[0], true, script.sheets[2], &cueFound, QSPositionSpec(at)));
        benchmark::DoNotOptimize(
            script.text->Formats().FindParagraphEndBefore(script.sheets[2], QSPositionSpec(at)));
    });
}
BENCHMARK(BM_FindParagraphsAroundPositions)->Unit(benchmark::kMicrosecond);

// The sentence start and end around positions spread over the script, as typing asks when it
// decides whether to capitalise a word.
void BM_FindSentenceAroundPositions(benchmark::State& state) {
    const Script script = BuildScript();
    TimeTwoQueriesAroundPositions(state, script, [&script](int at) {
        benchmark::DoNotOptimize(script.text->Editing().FindSentenceStart(at));
        benchmark::DoNotOptimize(script.text->Editing().FindSentenceEnd(at));
    });
    state.SetLabel("120 pages; target: no copy of the document");
}
BENCHMARK(BM_FindSentenceAroundPositions)->Unit(benchmark::kMicrosecond);

// A dual dialogue in every tenth paragraph; every object visited and read once.
void BM_VisitEmbeddedObjects(benchmark::State& state) {
    const Script script = BuildScript();
    QSRozavText& text = *script.text;
    QSEmbeddedRef object(QSEmbeddedRef::kDualDialogue);
    object.SetSize({432, 48});
    text.SuspendDrawing();
    int inserted = 0;
    for (int at = 0; at < text.GetTextLength(); at += 10 * 120) {
        text.Embedded().InsertEmbeddedRefAt(
            object, QSPositionSpec(text.GetParagraphRange(at).start), false);
        ++inserted;
    }
    text.ResumeDrawing(false);
    for (auto _ : state) {
        int kinds = 0;
        text.Embedded().VisitEmbeddedRefs(
            QSDirection::kForward, {0, text.GetTextLength()},
            [&kinds](const QSRozavEmbeddedRef& found, int) { kinds += found.GetKind(); });
        benchmark::DoNotOptimize(kinds);
    }
    state.counters["objects"] = inserted;
}
BENCHMARK(BM_VisitEmbeddedObjects)->Unit(benchmark::kMillisecond);

} // namespace
