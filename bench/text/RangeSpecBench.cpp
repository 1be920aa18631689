// Resolving text-unit ranges around positions of a long script: every command,
// finder and navigator asks for the word, sentence or paragraph around the selection.
#include "support/text/ReadOnlyText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSRangeSpecAccessor.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"
#include "text/textinterface/QSParagraphIterator.h"
#include "text/textinterface/QSTrimEndRangeSpec.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cwctype>
#include <random>
#include <string>
#include <vector>

namespace {

// A script held in memory with its paragraph starts indexed, the way an engine text
// finds paragraphs without scanning.
class ScriptText : public QSRangeSpecAccessor, public qs::bench::ReadOnlyText {
public:
    explicit ScriptText(std::u16string text) : mText(std::move(text)) {
        // Offset 0 is in the list even for an empty text, so the lookup in GetParagraphRange finds
        // a start at or before whatever offset it is given.
        mStarts.push_back(0);
        // A paragraph owns the return that ends it, so the next one starts just past it: "AB\rC"
        // gives the starts 0 and 3. A text that ends in a return gets a last start equal to
        // Length(), which stands for an empty final paragraph.
        for (int i = 0; i < Length(); ++i)
            if (mText[i] == u'\r')
                mStarts.push_back(i + 1);
    }

    int Length() const { return int(mText.size()); }
    void Select(int start, int end) { mSelection = {start, end}; }

    // Offsets out of range are clamped, so a position before the text answers with the first
    // paragraph and one past it with the last.
    QSGenericRange<int> GetParagraphRange(int offset) override {
        const int at = std::clamp(offset, 0, Length());
        // The search finds the first start greater than the offset, so an offset that is itself a
        // start belongs to the paragraph it opens. With starts 0 and 3 in "AB\rC", offset 2 gives
        // {0, 3}, and offset 3 finds no later start and gives {3, 4}.
        const auto next = std::upper_bound(mStarts.begin(), mStarts.end(), at);
        const int start = *(next - 1);
        const int end = next == mStarts.end() ? Length() : *next;
        return {start, end};
    }
    // Grows both ways from the offset over letters and digits. An offset just after a word still
    // takes that word, and one with no letter or digit on either side gives an empty range. An
    // apostrophe ends a word: in "Who's", offset 1 gives {0, 3}.
    QSGenericRange<int> GetWordRange(int offset) override {
        int start = std::clamp(offset, 0, Length());
        int end = start;
        while (start > 0 && std::iswalnum(mText[start - 1]))
            --start;
        while (end < Length() && std::iswalnum(mText[end]))
            ++end;
        return {start, end};
    }
    // There is no layout here, so a line is the whole paragraph with its return;
    // BM_EndOfTrimmedLine therefore works on paragraph ends.
    QSGenericRange<int> GetLineRange(int offset) override { return GetParagraphRange(offset); }
    QSGenericRange<int> GetPageRange(int) override { return {}; }
    QSGenericRange<int> GetSelection() override { return mSelection; }
    QSGenericRange<int> GetDocumentRange() override { return {0, Length()}; }
    // The position receives this text as its accessor, so whatever it asks for is answered by the
    // overrides of this class.
    int GetPosition(const QSPositionSpec& position) override { return position.Resolve(*this); }
    int GetOffsetAtPoint(const QSGenericPoint<int>&) override { return 0; }
    QSGenericRange<int> GetVisibleRange() override { return {}; }
    std::uint16_t GetCharacterAt(int offset) override {
        return offset >= 0 && offset < Length() ? mText[offset] : 0;
    }

    int GetTextLength() override { return Length(); }
    std::string GetText(const QSRangeSpec&, int) override { return {}; }
    std::u16string GetText16(const QSRangeSpec&, int) override { return {}; }
    std::uint16_t GetCharAtPosition(const QSPositionSpec& position) override {
        const int offset = GetPosition(position);
        // The end of the text reads as a space, while other offsets outside the text read as 0
        // through GetCharacterAt.
        return offset == Length() ? u' ' : GetCharacterAt(offset);
    }
    QSGenericRange<int> ResolveRange(const QSRangeSpec& range) override { return GetRange(range); }

private:
    std::u16string mText;
    // Ascending, as the binary search needs, and filled once from mText in the constructor; a
    // change to mText would have to rebuild it.
    std::vector<int> mStarts;
    QSGenericRange<int> mSelection{0, 0};
};

// About 120 pages: headings, action paragraphs of several sentences, and dialogue.
std::u16string MakeScript() {
    const std::u16string page =
        u"INT. LIGHTHOUSE - NIGHT\r"
        u"Rain hammers the glass. Tomas climbs the last steps, soaked. He stops. The lamp "
        u"is dark! Somewhere below, a door bangs open and shut, open and shut.\r"
        u"TOMAS\r"
        u"Who's there? I know you came up the north path. Answer me.\r"
        u"A long silence. Then footsteps, slow and even, coming closer.\r";
    std::u16string script;
    // Whole pages are appended, so the script may run past 400,000 characters by less than a page,
    // and it ends in a return.
    while (script.size() < 400000)
        script += page;
    return script;
}

std::vector<int> Positions(int length) {
    // The constant seed repeats the same sequence of positions from run to run, which keeps
    // timings comparable.
    std::mt19937 random(42);
    // Both bounds are inclusive, so a caret at the very end of the text can be drawn too.
    std::uniform_int_distribution<int> offset(0, length);
    std::vector<int> positions(4096);
    for (int& p : positions)
        p = offset(random);
    return positions;
}

// The spec is made anew inside the timed loop, so building it is part of the cost. Where make
// returns by value, the temporary lives until the whole GetRange expression is done.
template <typename Make> void ResolveAround(benchmark::State& state, Make make) {
    ScriptText text(MakeScript());
    const std::vector<int> positions = Positions(text.Length());
    size_t i = 0;
    for (auto _ : state) {
        // The positions are reused in a cycle: turn 4096 takes the first one again.
        const int p = positions[i++ % positions.size()];
        text.Select(p, p);
        benchmark::DoNotOptimize(text.GetRange(make()));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_WordAround(benchmark::State& state) {
    ResolveAround(state, [] { return QSWordRangeSpec(qs::textinterface::range::SELECTION, true); });
}
BENCHMARK(BM_WordAround);

void BM_SentenceAround(benchmark::State& state) {
    // The return type is spelled out because a plain lambda would deduce a value and drop the
    // reference to the shared constant.
    ResolveAround(state, []() -> const QSRangeSpec& { return qs::textinterface::range::SENTENCE; });
}
BENCHMARK(BM_SentenceAround);

void BM_ParagraphAround(benchmark::State& state) {
    ResolveAround(state,
                  []() -> const QSRangeSpec& { return qs::textinterface::range::PARAGRAPH; });
}
BENCHMARK(BM_ParagraphAround);

void BM_ParagraphTextAround(benchmark::State& state) {
    ResolveAround(state,
                  []() -> const QSRangeSpec& { return qs::textinterface::range::PARAGRAPH_TEXT; });
}
BENCHMARK(BM_ParagraphTextAround);

void BM_SmartExtendWord(benchmark::State& state) {
    ResolveAround(state, [] {
        return QSSmartExtendRangeSpec(QSWordRangeSpec(qs::textinterface::range::SELECTION, false),
                                      true);
    });
}
BENCHMARK(BM_SmartExtendWord);

void BM_EndOfTrimmedLine(benchmark::State& state) {
    using namespace qs::textinterface::range;
    ResolveAround(state, [] { return END_OF<TRIM_END<QSLineRangeSpec>>(SELECTION); });
}
BENCHMARK(BM_EndOfTrimmedLine);

// A full walk of the script's paragraphs, as the script's paragraph visitors make.
void BM_WalkAllParagraphs(benchmark::State& state) {
    ScriptText text(MakeScript());
    for (auto _ : state) {
        int paragraphs = 0;
        // The end iterator is made once per walk, inside the timing but outside the inner loop.
        const QSParagraphIterator end = QSParagraphIterator::End(&text);
        for (QSParagraphIterator it(&text, QSPositionSpec(0)); it != end; ++it)
            ++paragraphs;
        benchmark::DoNotOptimize(paragraphs);
    }
    // The rate counts characters walked over, not paragraphs.
    state.SetItemsProcessed(state.iterations() * text.Length());
}
BENCHMARK(BM_WalkAllParagraphs)->Unit(benchmark::kMillisecond);

} // namespace
