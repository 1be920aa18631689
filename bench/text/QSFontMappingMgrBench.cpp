// Every font object the drawing layer builds, and every font description a text applies, asks
// the substitution manager for an installed name.
#include "text/formats/QSFontMappingMgr.h"
#include "text/formats/QSFontTable.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Times font name lookups against a table of a chosen size, and the building of that table. The
// numbered families come first and two fixed names last, so an argument of 50 gives 52 names. The
// lookup benchmarks build their table and manager before the timed loop, leaving only the lookup
// measured.
QSFontTable MakeTable(int families) {
    std::vector<std::string> names;
    for (int i = 0; i < families; i++)
        names.push_back("Family " + std::to_string(i));
    names.push_back("Courier Quillstone");
    names.push_back("Arial");
    return QSFontTable(names);
}

} // namespace

static void BM_MappedInstalledName(benchmark::State& state) {
    const QSFontTable table = MakeTable(static_cast<int>(state.range(0)));
    // Declared after the table, so the manager is destroyed first.
    QSFontMappingMgr manager(table);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetMappedFontName("Arial-BoldMT"));
}
BENCHMARK(BM_MappedInstalledName)->Arg(50)->Arg(2000);

static void BM_MappedThroughSubstitution(benchmark::State& state) {
    const QSFontTable table = MakeTable(static_cast<int>(state.range(0)));
    QSFontMappingMgr manager(table);
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetMappedFontName("VTScreenplayCourier"));
}
BENCHMARK(BM_MappedThroughSubstitution)->Arg(2000);

// Each iteration also pays for making the name strings and destroying the table.
static void BM_BuildFontTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(MakeTable(static_cast<int>(state.range(0))).GetCount());
}
BENCHMARK(BM_BuildFontTable)->Arg(2000);
