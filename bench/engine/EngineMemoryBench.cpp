// A scratch text made and released while a long script is open: the script's arrays fill the
// memory registry that every text shares (20,000 references, about what a 120-page script with
// its paragraph data holds), and each step makes a default record and disposes of it again.
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordLife.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_ScratchRecordBesideALongScript(benchmark::State& state) {
    mem_globals memory;
    PgEngineInitMemory(&memory, 0);
    engine_globals globals;
    PgEngineInitGlobals(&globals, &memory);
    std::vector<mem_reference> script;
    for (int n = 0; n < 20000; ++n)
        script.push_back(PgEngineAllocMemory(&memory, 16, 4, 0, false));
    for (auto _ : state)
        PgEngineDisposeRecord(PgEngineNewDefaultRecord(&globals));
    for (mem_reference ref : script)
        PgEngineDisposeMemory(ref);
    PgEngineDisposeGlobals(&globals);
    PgEngineShutdownMemory(&memory);
}
BENCHMARK(BM_ScratchRecordBesideALongScript)->Unit(benchmark::kMicrosecond);

} // namespace
