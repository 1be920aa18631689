// A 120-page script in production: drawing and printing ask for the label of every page shown,
// pagination asks for every forced break, and every keystroke moves the page runs.
#include "script/pages/QSLockedPageMgr.h"
#include "script/pages/QSLockedPageText.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpecAccessor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 120;
// With 120 pages this makes a text of 360,000 offsets, the last page starting at 357,000.
constexpr int kPageLength = 3000;

// Pages of equal length; the accessor answers only what the manager asks.
class PagedText : public QSLockedPageText, public QSRangeSpecAccessor {
public:
    // The starts are added in ascending order, which the binary search in GetPageAt depends on.
    PagedText() {
        for (int page = 0; page < kPages; ++page)
            mStarts.push_back(page * kPageLength);
    }

    // Page 60 grows onto two new pages, as revisions do.
    void AddPagesAfter60() {
        // Page 60 starts at 177,000, so the new pages start at 178,000 and 179,000. They go in at
        // index 60, before the page at 180,000, which keeps the starts sorted. Both values are
        // computed before the insertion moves anything.
        mStarts.insert(mStarts.begin() + 60, {mStarts[59] + 1000, mStarts[59] + 2000});
        mLength += 2000;
    }

    QSRangeSpecAccessor& GetRangeAccessor() override { return *this; }
    int GetPageCount() override { return static_cast<int>(mStarts.size()); }
    int GetPageAt(int offset, bool) override {
        // The number of starts at or before the offset, less one, is the page's index from zero.
        // Offset 2,999 has one such start and gives page 0, while 3,000 has two and gives page 1.
        // A negative offset has none and is raised to 0; one past the end gives the last page.
        return std::max(0,
                        static_cast<int>(std::upper_bound(mStarts.begin(), mStarts.end(), offset) -
                                         mStarts.begin()) -
                            1);
    }
    int GetFirstPageNumber() override { return 1; }
    void CloseDualDialoguesInEdit() override {}
    void RecomputeRange(const QSRangeSpec&) override {}
    int GetHighestRevisionInRange(const QSGenericRange<int>&) override { return -1; }
    int GetRevisionIDAt(int) override { return -1; }
    int GetRevisionIndex(int) override { return -1; }

    // The paragraph, word and line of an offset are all the empty range at that offset, as this
    // text has no structure below the page.
    QSGenericRange<int> GetParagraphRange(int offset) override { return {offset, offset}; }
    QSGenericRange<int> GetWordRange(int offset) override { return {offset, offset}; }
    QSGenericRange<int> GetLineRange(int offset) override { return {offset, offset}; }
    QSGenericRange<int> GetPageRange(int page) override {
        // Tested before the conversion to size_t below, where a negative page would turn into a
        // huge index.
        if (page < 0 || page >= GetPageCount())
            return {};
        const auto index = static_cast<size_t>(page);
        // A page ends where the next one starts; the last has no next start and ends with the
        // text.
        return {mStarts[index], index + 1 < mStarts.size() ? mStarts[index + 1] : mLength};
    }
    QSGenericRange<int> GetSelection() override { return {0, 0}; }
    QSGenericRange<int> GetDocumentRange() override { return {0, mLength}; }
    int GetPosition(const QSPositionSpec& position) override { return position.Resolve(*this); }
    int GetOffsetAtPoint(const QSGenericPoint<int>&) override { return 0; }
    QSGenericRange<int> GetVisibleRange() override { return {0, 0}; }
    std::uint16_t GetCharacterAt(int) override { return 'x'; }

private:
    std::vector<int> mStarts;
    int mLength = kPages * kPageLength;
};

// Locked, then grown by two A-pages that are locked too.
struct LockedScript {
    // The manager needs its text before it can lock anything. The first lock sees 120 pages and
    // the second 122, so the manager meets the two added pages with the others already locked.
    LockedScript() {
        manager.SetText(&text);
        manager.LockPages();
        text.AddPagesAfter60();
        manager.LockPages();
    }
    // Declared before the manager, which is given its address, so that it is destroyed after it. A
    // copy of this struct would have a manager still set to the text of the original.
    PagedText text;
    QSLockedPageMgr manager;
};

void BM_PageLabelAtPosition(benchmark::State& state) {
    LockedScript script;
    // The fixed seed gives every run of the benchmark the same sequence of offsets. Drawing each
    // offset is part of the measured time.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> offset(0, kPages * kPageLength);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            script.manager.GetPageLabel(QSPositionSpec(offset(random)), false));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PageLabelAtPosition);

void BM_FindPageByLabel(benchmark::State& state) {
    LockedScript script;
    // Plain numbers and lettered labels, one of them in lower case, are looked up in turn.
    const std::string labels[] = {"12", "60A", "60b", "118"};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(script.manager.FindPageByLabel(labels[i++ % 4]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindPageByLabel);

// All the forced breaks of one pagination of the whole script.
void BM_LockedBreaksOfTheWholeScript(benchmark::State& state) {
    LockedScript script;
    // The 2,000 are what AddPagesAfter60 adds to the length, so the range covers the grown text to
    // its end.
    const QSGenericRange<int> whole(0, kPages * kPageLength + 2000);
    for (auto _ : state) {
        // Each break found is the point to search on from, beginning before the first offset,
        // until -1 says there are no more.
        for (int at = script.manager.GetNextLockedBreak(-1, whole); at != -1;
             at = script.manager.GetNextLockedBreak(at, whole))
            benchmark::DoNotOptimize(at);
    }
    // Counts one item for each of the 122 pages, a figure taken from the setup and not from the
    // breaks found.
    state.SetItemsProcessed(state.iterations() * (kPages + 2));
}
BENCHMARK(BM_LockedBreaksOfTheWholeScript);

// One character typed and one deleted at the same random place.
void BM_TypingMovesThePageRuns(benchmark::State& state) {
    LockedScript script;
    std::mt19937 random(7);
    // Both bounds are included, so the offset is never 0 or the end of the original 360,000.
    std::uniform_int_distribution<int> offset(1, kPages * kPageLength - 1);
    for (auto _ : state) {
        const int at = offset(random);
        // The two changes cancel out in length, so the runs don't drift further with each
        // iteration. Only the manager is told of them; the text itself stays as it is.
        script.manager.TextChanged(1, at);
        script.manager.TextChanged(-1, at);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_TypingMovesThePageRuns);

} // namespace
