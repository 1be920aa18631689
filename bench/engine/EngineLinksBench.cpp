// Typing in a script-sized text that carries hyperlinks: every insertion and deletion moves the
// links after it, and a deletion looks for the links whose whole text it took.
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineLinks.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr int kOperations = 10000;
constexpr int64_t kLinks = 500;

// A link every 500 units, each with a web address for a name.
void AddLinks(mem_reference record) {
    const std::u16string name = u"https://example.com/scene";
    for (int64_t i = 0; i < kLinks; ++i) {
        const select_pair range{i * 500, i * 500 + 20};
        PgEngineAddSourceLink(record, &range, reinterpret_cast<const uint16_t*>(name.c_str()),
                              nullptr, nullptr, 0, 0, 0, false);
    }
}

void BM_TypeAndDeleteAmongLinks(benchmark::State& state) {
    ScriptSizedRecord script;
    AddLinks(script.Record());
    std::mt19937 random(17);
    PgEngineRecordLock rec(script.Record());
    const uint16_t unit = 'x';
    for (auto _ : state) {
        const int64_t offset =
            std::uniform_int_distribution<int64_t>(0, rec->text_size - 1)(random);
        PgEngineInsertInBlock(rec.Get(), &unit, 1, offset, nullptr, 2);
        int64_t end = offset + 1;
        benchmark::DoNotOptimize(PgEngineDeleteInBlock(rec.Get(), offset, &end, 1, nullptr));
    }
    state.counters["links"] = double(PgEngineGetMemorySize(rec->link_sources) - 1);
}
BENCHMARK(BM_TypeAndDeleteAmongLinks)->Iterations(kOperations)->Unit(benchmark::kMicrosecond);

} // namespace
