// The RTF of a synthetic 120-page script, with the names of its elements: written from the
// script text, and read back into an attributed string, as Copy and Paste between programs do;
// and what was read laid out as the lines an RTF file opened as a script is imported from.
#include "script/document/QSScript.h"
#include "script/qt/QKAttributedString.h"
#include "support/script/SyntheticScript.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// About 3,000 paragraphs of the cycle fill 120 pages.
constexpr int kParagraphs = 3000;

QSScript& Script() {
    static const std::unique_ptr<QSScript> sScript = qs::bench::BuildScript(kParagraphs);
    return *sScript;
}

std::string ScriptRTF() {
    QSScript& script = Script();
    return QKAttributedString::StringWithRozavText(*script.GetSPText(), &script.GetElementList())
        .RTFData();
}

void BM_WriteRTFOf120Pages(benchmark::State& state) {
    QSScript& script = Script();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string rtf = QKAttributedString::StringWithRozavText(
                                    *script.GetSPText(), &script.GetElementList())
                                    .RTFData();
        bytes = rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.counters["bytes"] = double(bytes);
    state.SetLabel("target <= 150 ms");
}
BENCHMARK(BM_WriteRTFOf120Pages)->Unit(benchmark::kMillisecond);

void BM_ReadRTFOf120Pages(benchmark::State& state) {
    const std::string rtf = ScriptRTF();
    int length = 0;
    for (auto _ : state) {
        const QKAttributedString read = QKAttributedString::StringWithRTF(rtf);
        length = read.GetLength();
        benchmark::DoNotOptimize(length);
    }
    state.counters["units"] = length;
    state.SetLabel("target <= 150 ms");
}
BENCHMARK(BM_ReadRTFOf120Pages)->Unit(benchmark::kMillisecond);

void BM_LayOutLinesOf120Pages(benchmark::State& state) {
    const QKAttributedString read = QKAttributedString::StringWithRTF(ScriptRTF());
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string lines = read.GetIndentedText();
        bytes = lines.size();
        benchmark::DoNotOptimize(lines.data());
    }
    state.counters["bytes"] = double(bytes);
    state.SetLabel("target <= 50 ms");
}
BENCHMARK(BM_LayOutLinesOf120Pages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
