// Formatted text leaves and enters text objects as attributed strings: built run by run and
// streamed whole into notes, summaries and undo records.
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "text/formats/QSAttributedString.h"

#include <benchmark/benchmark.h>

namespace {

QSAttributedString Build(int runs) {
    QSAttributedString text("", {});
    const QSFontDesc bold = QSFontDesc::MakeAddStyle(0x1);
    for (int i = 0; i < runs; i++)
        text.Append("A line of dialogue, ", bold);
    return text;
}

} // namespace

static void BM_AppendRuns(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Build(static_cast<int>(state.range(0))).GetLength());
}
BENCHMARK(BM_AppendRuns)->Arg(10)->Arg(200);

static void BM_StreamRoundTrip(benchmark::State& state) {
    const QSAttributedString text = Build(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        QSMemObject memory(0, 256);
        {
            QSOStream output(&memory);
            text.Write(output);
        }
        QSAttributedString read;
        QSIStream input(&memory);
        read.Read(input);
        benchmark::DoNotOptimize(read.GetRuns().size());
    }
}
BENCHMARK(BM_StreamRoundTrip)->Arg(200);
