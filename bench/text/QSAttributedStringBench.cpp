// Formatted text leaves and enters text objects as attributed strings: built run by run and
// streamed whole into notes, summaries and undo records, and copied with the paragraph data.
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

// A string copied, as paragraph data and undo steps copy summaries, and the copy's runs changed,
// which takes the copy's own runs first.
static void BM_CopyAndChangeTheCopy(benchmark::State& state) {
    const QSAttributedString text = Build(static_cast<int>(state.range(0)));
    const QSFontDesc italic = QSFontDesc::MakeAddStyle(0x2);
    for (auto _ : state) {
        QSAttributedString copy = text;
        benchmark::DoNotOptimize(copy.GetLength());
        copy.Append("x", italic);
        benchmark::DoNotOptimize(copy.GetRuns().size());
    }
}
BENCHMARK(BM_CopyAndChangeTheCopy)->Arg(0)->Arg(10);

// A default string copied: the empty summary every paragraph run carries.
static void BM_CopyADefaultString(benchmark::State& state) {
    const QSAttributedString text;
    for (auto _ : state) {
        const QSAttributedString copy = text;
        benchmark::DoNotOptimize(copy.GetRuns().size());
    }
}
BENCHMARK(BM_CopyADefaultString);
