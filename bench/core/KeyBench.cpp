// Every keystroke builds a QSKey from the platform's character and key code, and key
// handlers compare keys against their bindings.
#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {
void BM_ClassifyTypedKeys(benchmark::State& state) {
    // Letters, a keypad digit, Return and an arrow: the mix of typing a script.
    const struct {
        unsigned short character;
        int32_t platformKeyCode;
    } typed[] = {{'s', 0x01}, {'5', 0x57}, {0x0D, 0x24}, {0x1E, 0x7E}, {0xE9, 0x0E}};
    for (auto _ : state)
        for (const auto& key : typed)
            benchmark::DoNotOptimize(QSKey(key.character, key.platformKeyCode));
    state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_ClassifyTypedKeys);

void BM_KeyFromName(benchmark::State& state) {
    const std::string names[] = {"F12", "Tab", "PageDown", "hello"};
    for (auto _ : state)
        for (const std::string& name : names)
            benchmark::DoNotOptimize(QSKey(name));
    state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_KeyFromName);

void BM_CompareWithBinding(benchmark::State& state) {
    const QSKey binding(QSKeyMap::kEnter);
    const QSKey typed(std::string("\r"));
    for (auto _ : state)
        benchmark::DoNotOptimize(typed == binding);
}
BENCHMARK(BM_CompareWithBinding);
} // namespace
