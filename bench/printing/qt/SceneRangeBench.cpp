// A scene list typed in the print dialog turned into the pages of its scenes, over scripts of
// many scenes with numbers, lettered inserts and unnumbered scenes, each on one or two pages.
#include "printing/ranges/QSSceneRangeList.h"

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

namespace {

QSSceneRangeList Scenes(int count) {
    std::vector<std::string> numbers;
    for (int n = 1; n <= count; ++n) {
        if (n % 50 == 0)
            numbers.push_back(std::to_string(n - 1) + "A");
        else if (n % 97 == 0)
            numbers.emplace_back();
        else
            numbers.push_back(std::to_string(n));
    }
    return QSSceneRangeList(std::move(numbers), [](size_t index) {
        const int page = static_cast<int>(index / 2) + 1;
        std::set<std::string> pages{std::to_string(page)};
        if (index % 3 == 0)
            pages.insert(std::to_string(page + 1));
        return pages;
    });
}

void BM_SceneRangeToPages(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const QSSceneRangeList scenes = Scenes(count);
    const std::vector<std::string> lists = {"1-" + std::to_string(count), "3, 7-12, 49A, 97",
                                            "99-2"};
    for (auto _ : state)
        for (const std::string& list : lists)
            benchmark::DoNotOptimize(scenes.ConvertSceneRangeToPageRange(list));
}
BENCHMARK(BM_SceneRangeToPages)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
