// Reading every word of a long script, as the spelling checker does on a full pass.
#include "support/text/ReadOnlyText.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/spelling/QSWordScanner.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// A plain text that answers only what the scanner asks.
class FlatText : public qs::bench::ReadOnlyText {
public:
    explicit FlatText(std::u16string text) : mText(std::move(text)) {}

    int GetTextLength() override { return static_cast<int>(mText.size()); }
    std::string GetText(const QSRangeSpec&, int) override { return {}; }
    // The size argument is ignored; the text returned depends on the range alone.
    std::u16string GetText16(const QSRangeSpec& range, int) override {
        const QSGenericRange<int> r = ResolveRange(range);
        // The start is clamped first and then serves as the lower bound of the end, so the length
        // passed to substr is never negative. In a text of 10 characters {8, 20} reads 2
        // characters, and {12, 15} becomes {10, 10} and reads nothing.
        const int start = std::clamp(r.start, 0, GetTextLength());
        const int end = std::clamp(r.end, start, GetTextLength());
        return mText.substr(start, end - start);
    }
    std::uint16_t GetCharAtPosition(const QSPositionSpec&) override { return u' '; }
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override {
        // A range that did ask the accessor would get the default answers below, not ones drawn
        // from mText, so only ranges with fixed offsets suit this text.
        return range.GetRange(mNoAccessor);
    }

private:
    // Fixed ranges resolve without asking the accessor.
    struct NoAccessor : QSRangeSpecAccessor {
        QSGenericRange<int> GetParagraphRange(int) override { return {}; }
        QSGenericRange<int> GetWordRange(int) override { return {}; }
        QSGenericRange<int> GetLineRange(int) override { return {}; }
        QSGenericRange<int> GetPageRange(int) override { return {}; }
        QSGenericRange<int> GetSelection() override { return {}; }
        QSGenericRange<int> GetDocumentRange() override { return {}; }
        int GetPosition(const QSPositionSpec&) override { return 0; }
        int GetOffsetAtPoint(const QSGenericPoint<int>&) override { return 0; }
        QSGenericRange<int> GetVisibleRange() override { return {}; }
        std::uint16_t GetCharacterAt(int) override { return 0; }
    } mNoAccessor;
    std::u16string mText;
};

// About 120 pages of script: headings, action and dialogue with curly quotes.
std::u16string MakeScript() {
    const std::u16string page =
        u"INT. KITCHEN \u2013 NIGHT\r"
        u"Mara pours coffee (slowly) into a chipped mug. It\u2019s 3 a.m.\r"
        u"MARA\r\u201CYou said twelve-thirty\u2026 didn\u2019t you?\u201D\r";
    std::u16string script;
    while (script.size() < 400000)
        script += page;
    return script;
}

void BM_ScanAllWords(benchmark::State& state) {
    FlatText text(MakeScript());
    // The scanner is given a pointer to the text, so the text is declared first and destroyed
    // last.
    QSWordScanner scanner(&text);
    for (auto _ : state) {
        int words = 0;
        // Each search resumes at the end of the word before, and the walk stops at the first
        // result without mFound. It relies on mEnd moving forward; an end that stayed put would
        // repeat the same search forever.
        for (QSScannedWord word = scanner.GetNextWord(0); word.mFound;
             word = scanner.GetNextWord(word.mEnd))
            ++words;
        benchmark::DoNotOptimize(words);
    }
    // Throughput is given in characters of the script, so it doesn't depend on how many words the
    // scanner makes of them.
    state.SetItemsProcessed(state.iterations() * text.GetTextLength());
}
BENCHMARK(BM_ScanAllWords)->Unit(benchmark::kMillisecond);

} // namespace
