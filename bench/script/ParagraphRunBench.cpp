// Paragraph runs are copied whenever their manager reorganises the paragraphs of an edit and
// whenever script text goes to the clipboard, where they are stored in their keyed form.
#include "script/runs/QSSPParagraphRun.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The run of a scene heading with its number, summary and a cast of three.
QSSPParagraphRun SceneRun() {
    QSSPParagraphRun run({1200, 1236}, "42", "", "", 0, "", QSAttributedString());
    run.SetTitle("The Diner");
    run.SetColor(QSColor::kBlue);
    run.SetSummaryText("Anna and Ben meet for the first time since the accident.");
    QSCastList cast;
    for (const char* name : {"ANNA", "BEN", "WAITRESS"})
        cast.Append(QSCastMember(name, QSAttributedString(), true));
    run.SetCastList(cast);
    return run;
}

void BM_CopySceneRun(benchmark::State& state) {
    const QSSPParagraphRun run = SceneRun();
    for (auto _ : state) {
        QSSPParagraphRun copy(run);
        benchmark::DoNotOptimize(copy);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CopySceneRun);

void BM_WriteAndReadSceneRun(benchmark::State& state) {
    const QSSPParagraphRun run = SceneRun();
    QSMemObject memory(0, 1024);
    for (auto _ : state) {
        memory.SetLength(0);
        {
            QSOStream output(&memory);
            run.Write(output);
        }
        memory.SetPosition(0);
        QSIStream input(&memory);
        QSSPParagraphRun read;
        read.Read(input);
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteAndReadSceneRun);

} // namespace
