// The string tables and the names database are read line by line when they load.
#include "core/bytestreams/QSMemObject.h"
#include "core/textstreams/QSITextStream.h"

#include <benchmark/benchmark.h>

#include <string>

// Fills a memory object once with numbered CR LF lines, then on each pass reads them all back
// through a new text stream until it reports its end.
static void BM_ReadLinesOfAMegabyte(benchmark::State& state) {
    std::string text;
    // Stops at the first line that brings the text to 1,048,576 bytes or more.
    for (int i = 0; text.size() < (1u << 20); ++i)
        text += "Line " + std::to_string(i) + " of names and other entries\r\n";
    QSMemObject memory(0, 256);
    memory.Write(text.data(), static_cast<int>(text.size()));
    for (auto _ : state) {
        QSITextStream stream(&memory);
        int lines = 0;
        while (!stream.AtEnd()) {
            benchmark::DoNotOptimize(stream.ReadLine());
            ++lines;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadLinesOfAMegabyte);
