// Character-set detection over a 100 KB script-like text in Latin with Cyrillic, CJK and
// Devanagari lines, the way a pasted or imported text is detected, beside the UTF-16
// conversion alone that the detection begins with.
#include "core/strings/QSCharsetDetector.h"
#include "core/strings/QSStringUtils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string& MixedText() {
    static const std::string text = [] {
        std::string script;
        while (script.size() < 100 * 1024) {
            script += "INT. STATION CAF\xC3\x89 \xE2\x80\x93 NIGHT\n\n";
            script += "Snow against the glass. ANNA (30s) reads the departures board.\n\n";
            script += "ANNA\n\xD0\x9F\xD0\xBE\xD0\xB5\xD0\xB7\xD0\xB4 \xD0\xB2 9:40?\n\n";
            script += "KENJI\n\xE6\x9D\xB1\xE4\xBA\xAC\xE8\xA1\x8C\xE3\x81\x8D\xE3\x81\xAF 3 "
                      "\xE7\x95\xAA\xE7\xB7\x9A\xE3\x81\xA7\xE3\x81\x99\xE3\x80\x82\n\n";
            script += "RAVI\n\xE0\xA4\xA8\xE0\xA4\xAE\xE0\xA4\xB8\xE0\xA5\x8D\xE0\xA4\xA4\xE0\xA5"
                      "\x87! \xF0\x9F\x98\x80 Right on time.\n\n";
        }
        return script;
    }();
    return text;
}

void SetBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * MixedText().size()));
}

void BM_ToUTF16(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringUtils::ToUTF16(MixedText()));
    SetBytes(state);
}
BENCHMARK(BM_ToUTF16);

// The argument is the mask: without Latin (the scene heading's), and with the script font.
void BM_Detect(benchmark::State& state) {
    QSCharsetDetector detector(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(detector.Detect(MixedText()).mRuns.size());
    SetBytes(state);
}
BENCHMARK(BM_Detect)
    ->Arg(QSCharsetDetector::kNoLatin)
    ->Arg(QSCharsetDetector::kAllButLatinInterface);

} // namespace
