// What espeak-ng costs to turn one speech of 60 words (about 19 seconds spoken) into samples,
// synthesised into memory as the tests do, with no sound device.
#include "platform/speech/QKTextToSpeechEngineImp.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times one SpeakText call per turn on an engine that is made once, with voice, rate and pitch set
// before the loop. The engine's callback ignores the sample data and only adds up the counts.
constexpr const char* kSpeech =
    "I have walked this shore every morning for thirty years, and I have never once seen the "
    "lamp go dark before tonight. Something is wrong out there, past the rocks, where the old "
    "channel bends toward the harbour. Bring the rope and the lantern, and tell your brother to "
    "wake the others and the dogs before the cold tide turns.";

void SynthesiseASpeech(benchmark::State& state) {
    // Captured by reference in the callback, so it is declared before the engine and outlives it.
    int64_t samples = 0;
    const std::unique_ptr<QKTextToSpeechEngineImp> speech = QKTextToSpeechEngineImp::CreateInMemory(
        [&samples](const int16_t*, int count) { samples += count; });
    const std::vector<std::string> voices = speech->ListVoices();
    // SkipWithError marks the case as failed, and the return keeps voices.front() from being
    // called on an empty list.
    if (voices.empty()) {
        state.SkipWithError("espeak-ng lists no voice");
        return;
    }
    speech->SelectVoice(voices.front());
    speech->SetWordsPerMinute(175);
    speech->SetPitch(50);
    uint64_t utterance = 0;
    for (auto _ : state) {
        samples = 0;
        speech->SpeakText(kSpeech, ++utterance);
        benchmark::DoNotOptimize(samples);
    }
    // Uses the count since the last reset: 418950 samples at 22050 a second would be 19 seconds.
    state.counters["seconds spoken"] =
        static_cast<double>(samples) / static_cast<double>(speech->GetSampleRate());
}

BENCHMARK(SynthesiseASpeech)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
