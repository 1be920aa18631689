// Opening (parse and read) and saving a script document of 30, 120 and 480 pages: the file is
// made once by the program's own writer from a synthetic script of scenes, and the cost of its
// open and save should grow with its length and no faster. The same at 120 pages with a dual
// dialogue every two pages shows what its objects add, each read and written through a script of
// its own. Opening for a window also pays the layout of every page, so the same opens are timed
// again with the pagination that follows, at 120 and 960 pages.
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using qs::bench::WindowlessScriptDocument;
using qs::bench::WriteSyntheticScript;

void OpenScript(benchmark::State& state, bool dualDialogues, bool paginated) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    WriteSyntheticScript(file, int(state.range(0)), dualDialogues);
    int pages = 0;
    for (auto _ : state) {
        WindowlessScriptDocument document;
        document.Get().ReadXMLFile(file);
        benchmark::DoNotOptimize(document.Get().GetSPText()->GetTextLength());
        if (!paginated)
            state.PauseTiming();
        pages = document.Get().GetSPText()->GetPageCount(true);
        if (!paginated)
            state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file bytes"] = double(std::filesystem::file_size(file.GetSpec().GetPath()));
}

void SaveScript(benchmark::State& state, bool dualDialogues) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile source(QSFileSpec(folder.File("source.qsx")));
    WriteSyntheticScript(source, int(state.range(0)), dualDialogues);
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(source);
    const QSFile saved(QSFileSpec(folder.File("saved.qsx")));
    for (auto _ : state)
        document.Get().SaveToFile(saved);
    state.counters["pages"] = document.Get().GetSPText()->GetPageCount(true);
    state.counters["file bytes"] = double(std::filesystem::file_size(saved.GetSpec().GetPath()));
}

void BM_OpenScriptDocument(benchmark::State& state) {
    OpenScript(state, false, false);
}
BENCHMARK(BM_OpenScriptDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_OpenAndPaginateScript(benchmark::State& state) {
    OpenScript(state, false, true);
}
BENCHMARK(BM_OpenAndPaginateScript)->Arg(120)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_SaveScriptDocument(benchmark::State& state) {
    SaveScript(state, false);
}
BENCHMARK(BM_SaveScriptDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_OpenScriptWithDualDialogues(benchmark::State& state) {
    OpenScript(state, true, false);
}
BENCHMARK(BM_OpenScriptWithDualDialogues)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_OpenAndPaginateWithDualDialogues(benchmark::State& state) {
    OpenScript(state, true, true);
}
BENCHMARK(BM_OpenAndPaginateWithDualDialogues)->Arg(120)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_SaveScriptWithDualDialogues(benchmark::State& state) {
    SaveScript(state, true);
}
BENCHMARK(BM_SaveScriptWithDualDialogues)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
