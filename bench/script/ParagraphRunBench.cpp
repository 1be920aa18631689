// Paragraph runs are copied whenever their manager reorganises the paragraphs of an edit and
// whenever script text goes to the clipboard, where they are stored in their keyed form; and
// looked up by offset wherever the script asks what a paragraph holds.
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "text/ranges/QSPositionSpec.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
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

// About 38 paragraphs fill a page; every one holds a run here, the most a script can hold.
constexpr int kParagraphsPerPage = 38;

// One run per paragraph of a script of the given pages, the paragraphs from 1 to 240
// characters long, with an empty one now and then; the offsets to look up spread over it.
struct RunsOfAScript {
    QSSPParagraphDataMgr manager;
    std::vector<int> offsets;
};

void FillRuns(RunsOfAScript& script, int pages) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(0, 240);
    std::vector<QSSPParagraphRun> runs;
    int start = 0;
    for (int n = 0; n < pages * kParagraphsPerPage; ++n) {
        const int end = start + length(random);
        runs.emplace_back(QSGenericRange<int>(start, end), "", "", "", 0, "",
                          QSAttributedString());
        start = end == start ? end : end + 1;
    }
    script.manager.SetRuns(std::move(runs));
    std::uniform_int_distribution<int> offset(0, start);
    for (int n = 0; n < 1024; ++n)
        script.offsets.push_back(offset(random));
}

void BM_FindRunAt(benchmark::State& state) {
    RunsOfAScript script;
    FillRuns(script, int(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        const int offset = script.offsets[next++ % script.offsets.size()];
        benchmark::DoNotOptimize(script.manager.FindRunAt(QSPositionSpec(offset)));
        benchmark::DoNotOptimize(script.manager.GetRunIndexAt(QSPositionSpec(offset), true));
    }
    state.SetLabel("target: FindRunAt at most 1 us at 480 pages");
}
BENCHMARK(BM_FindRunAt)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kNanosecond);

} // namespace
