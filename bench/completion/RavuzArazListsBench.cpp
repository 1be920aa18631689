// The completion lists' hot paths: the entries that start with what is typed, asked on every key
// in a cue, a heading or a transition, over 5,000 names; and all six lists rebuilt from a
// 120-page script, as an older script is opened.
#include "completion/QSRavuzArazMgrImp.h"
#include "script/text/QSSPText.h"
#include "support/script/SyntheticScript.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kEntries = 5000;
constexpr int kParagraphsPerPage = 38;

// The windowed program's manager, never initialized: the lists alone.
using ListsOnlyMgr = QSRavuzArazMgrImp;

// Names spread over the alphabet, so that two letters leave some tens of them.
std::string Name(int n) {
    std::string name;
    name += char('A' + n % 26);
    name += char('A' + n / 26 % 26);
    return name + " CHARACTER " + std::to_string(n);
}

void BM_PrefixMatchOfTwoLettersIn5000Entries(benchmark::State& state) {
    std::vector<QSRavuzArazListItem> list;
    for (int n = 0; n < kEntries; ++n)
        list.emplace_back(Name(n));
    for (auto _ : state)
        benchmark::DoNotOptimize(QSRavuzArazMgr::GetMatches(list, "jo", true));
    state.SetLabel("target <= 300 us");
}
BENCHMARK(BM_PrefixMatchOfTwoLettersIn5000Entries)->Unit(benchmark::kMicrosecond);

void BM_PrefixMatchOfTwoLettersIn5000Characters(benchmark::State& state) {
    std::vector<QSCharacter> list;
    for (int n = 0; n < kEntries; ++n)
        list.emplace_back(Name(n));
    for (auto _ : state)
        benchmark::DoNotOptimize(QSRavuzArazMgr::GetMatches(list, "jo", true));
    state.SetLabel("target <= 300 us");
}
BENCHMARK(BM_PrefixMatchOfTwoLettersIn5000Characters)->Unit(benchmark::kMicrosecond);

void BM_RebuildAllListsOfA120PageScript(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(120 * kParagraphsPerPage);
    QSSPText* text = script->GetSPText().get();
    text->GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
    text->GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    ListsOnlyMgr mgr;
    for (auto _ : state) {
        mgr.RebuildLists(text, QSRavuzArazMgr::kAllLists);
        benchmark::DoNotOptimize(text->GetTextData().GetRavuzArazLists().mCharacters.size());
    }
    state.SetLabel("target <= 40 ms");
}
BENCHMARK(BM_RebuildAllListsOfA120PageScript)->Unit(benchmark::kMillisecond);

} // namespace
