// What the idle-time text processors cost while the writer types in a 120-page script: every
// keystroke moves the queues and queues its paragraph, and an idle turn works one slice.
#include "script/processors/QSTextProcessor.h"
#include "support/text/ReadOnlyText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kParagraphLength = 60;
constexpr int kLength = 120 * 54 * kParagraphLength;

// Paragraphs of equal length, all of them in view.
class ScriptLikeText : public qs::bench::ReadOnlyText, public QSRangeSpecAccessor {
public:
    int GetTextLength() override { return kLength; }
    std::string GetText(const QSRangeSpec&, int) override { return {}; }
    std::u16string GetText16(const QSRangeSpec&, int) override { return {}; }
    std::uint16_t GetCharAtPosition(const QSPositionSpec&) override { return 'x'; }
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override { return GetRange(range); }

    QSGenericRange<int> GetParagraphRange(int offset) override {
        const int start = offset / kParagraphLength * kParagraphLength;
        return {start, start + kParagraphLength};
    }
    QSGenericRange<int> GetWordRange(int offset) override { return {offset, offset}; }
    QSGenericRange<int> GetLineRange(int offset) override { return GetParagraphRange(offset); }
    QSGenericRange<int> GetPageRange(int) override { return {}; }
    QSGenericRange<int> GetSelection() override { return {0, 0}; }
    QSGenericRange<int> GetDocumentRange() override { return {0, kLength}; }
    int GetPosition(const QSPositionSpec& position) override { return position.Resolve(*this); }
    int GetOffsetAtPoint(const QSGenericPoint<int>&) override { return 0; }
    QSGenericRange<int> GetVisibleRange() override { return {0, kLength}; }
    std::uint16_t GetCharacterAt(int) override { return 'x'; }
};

class CountingProcessor : public QSTextProcessor {
public:
    explicit CountingProcessor(QSTextInterface* text) : QSTextProcessor(text, true) {
        SetEnabled(true);
    }
    long mUnits = 0;

protected:
    void ProcessText(const Range& range, std::vector<Range>&) override {
        mUnits += range.GetLength();
    }
};

// One typed character at page 60, with a queue of earlier edits spread over the script.
void BM_KeystrokeNotifiesTheProcessors(benchmark::State& state) {
    ScriptLikeText text;
    CountingProcessor processor(&text);
    for (int i = 0; i < state.range(0); ++i)
        processor.AddRange({i * 3000, i * 3000 + 20}, false);
    int position = kLength / 2;
    for (auto _ : state) {
        QSTextProcessor::NotifyTextChanged(&text, position, 1);
        position += 1;
    }
    benchmark::DoNotOptimize(processor.GetPriorityRanges().GetRanges().size());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeystrokeNotifiesTheProcessors)->Arg(10)->Arg(100);

// An idle turn over the whole script queued after loading: one 600-unit slice per turn.
void BM_IdleTurnOverAWholeScript(benchmark::State& state) {
    ScriptLikeText text;
    CountingProcessor processor(&text);
    for (auto _ : state) {
        if (!processor.HasWork())
            QSTextProcessor::NotifyWholeTextChanged(&text);
        processor.Perform();
    }
    benchmark::DoNotOptimize(processor.mUnits);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_IdleTurnOverAWholeScript);

} // namespace
