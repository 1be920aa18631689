// A synthetic 120-page script of about 3,000 paragraphs with a paragraph run on every scene
// heading and cue: one-character insertions at random offsets with the bookkeeping that
// follows every keystroke, and one walk over the paragraphs by element.
#include "support/script/SyntheticScript.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kParagraphs = 3000;
constexpr int kInsertions = 1000;

std::unique_ptr<QSScript> BuildScript() {
    return qs::bench::BuildScript(kParagraphs);
}

void BM_TypingWithParagraphRunUpdates(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    // The fixed seed makes each run draw the same sequence of random numbers, so results can be
    // compared between runs.
    std::mt19937 random(7);
    for (auto _ : state) {
        for (int n = 0; n < kInsertions; ++n) {
            // The length is read again for each insertion because the text grows; the remainder
            // keeps the offset between 0 and length - 1, so the text must not be empty.
            const int at = int(random() % unsigned(text.GetTextLength()));
            // The qualified name calls the base class's insertion directly, without virtual
            // dispatch; the call after it passes on the same offset and a length of 1.
            text.QSRozavText::InsertText16(u"x", QSRangeSpec(at, at), false, false);
            text.InsertDelete(at, 1, text.GetRozavRef());
        }
    }
    state.counters["runs"] = double(text.GetTextData().GetParagraphDataMgr().GetRuns().size());
    // Inverted, the rate becomes time per insertion: iterations of 500 ms over 1,000 insertions
    // show as 500 microseconds.
    state.counters["per insertion"] = benchmark::Counter(
        kInsertions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
// The insertions are not taken out again, so the fixed count limits how far the script grows while
// it is timed.
BENCHMARK(BM_TypingWithParagraphRunUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_UpdateArrayAlone(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    QSSPParagraphDataMgr& runs = text.GetTextData().GetParagraphDataMgr();
    std::mt19937 random(7);
    // One timed iteration covers the insertion, the removal and both run updates.
    for (auto _ : state) {
        // An insertion and its deletion, so that the runs stay where they were.
        const int at = int(random() % unsigned(text.GetTextLength()));
        text.QSRozavText::InsertText16(u"x", QSRangeSpec(at, at), false, false);
        runs.UpdateArray(1, QSPositionSpec(at));
        text.Editing().RemoveText(QSRangeSpec(at, at + 1));
        runs.UpdateArray(-1, QSPositionSpec(at));
    }
}
BENCHMARK(BM_UpdateArrayAlone)->Unit(benchmark::kMicrosecond);

void BM_VisitElementsOverTheScript(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = BuildScript();
    QSSPText& text = *script->GetSPText();
    int visited = 0;
    for (auto _ : state) {
        // Starting from zero on each walk leaves the count of a single walk for the counters
        // below.
        visited = 0;
        text.Elements().VisitElements(QSDirection::kForward, {0, text.GetTextLength()},
                                      [&](const QSGenericRange<int>&, int32_t, const QSElement&) {
                                          ++visited;
                                          return kVisitContinue;
                                      });
        benchmark::DoNotOptimize(visited);
    }
    state.counters["paragraphs"] = visited;
    // The count is that of one walk, which the flag multiplies by the iterations before dividing
    // by the time.
    state.counters["per paragraph"] = benchmark::Counter(
        visited, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_VisitElementsOverTheScript)->Unit(benchmark::kMillisecond);

} // namespace
