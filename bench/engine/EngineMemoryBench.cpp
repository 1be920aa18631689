// A scratch text made and released while a long script is open: the script's arrays fill the
// memory registry that every text shares (20,000 references, about what a 120-page script with
// its paragraph data holds), and each step makes a default record and disposes of it again. The
// same registry with a free slot ahead of the script's references: each step makes one small
// block, as an edit of the script does, and disposes of it, so that the free slot after it has
// to be found past the whole script.
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"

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

void BM_SmallBlockBeforeALongScript(benchmark::State& state) {
    mem_globals memory;
    PgEngineInitMemory(&memory, 0);
    std::vector<mem_reference> script;
    for (int n = 0; n < 20001; ++n)
        script.push_back(PgEngineAllocMemory(&memory, 16, 4, 0, false));
    PgEngineDisposeMemory(script.front());
    script.erase(script.begin());
    for (auto _ : state)
        PgEngineDisposeMemory(PgEngineAllocMemory(&memory, 16, 1, 0, false));
    for (mem_reference ref : script)
        PgEngineDisposeMemory(ref);
    PgEngineShutdownMemory(&memory);
}
BENCHMARK(BM_SmallBlockBeforeALongScript)->Unit(benchmark::kMicrosecond);

} // namespace
