// Opening (parse and read) and saving a script document of 30, 120 and 480 pages: the file is
// made once by the program's own writer from a synthetic script of scenes, and the cost of its
// open and save should grow with its length and no faster. The same at 120 pages with a dual
// dialogue every two pages shows what its objects add, each read and written through a script of
// its own. Opening for a window also pays the layout of every page, so the same opens are timed
// again with the pagination that follows, at 120 and 960 pages.
#include "../core/BenchFolder.h"
#include "HeadlessDocuments.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Laid out in 12-point monospace on US Letter with the elements of a new script, about 22
// paragraphs of the cycle fill a page.
constexpr int kParagraphsPerPage = 22;

const char* const kParagraphs[] = {
    "<Paragraph Type=\"Scene Heading\"><Text>INT. KITCHEN - NIGHT</Text></Paragraph>",
    "<Paragraph Type=\"Action\"><Text>She pours the coffee, looks at the clock over the sink "
    "and waits for the phone to ring, which it does not.</Text></Paragraph>",
    "<Paragraph Type=\"Character\"><Text>MARGARET</Text></Paragraph>",
    "<Paragraph Type=\"Dialogue\"><Text>If he calls, tell him I left an hour ago and that I am "
    "not coming back tonight.</Text></Paragraph>",
    "<Paragraph Type=\"Action\"><Text>The rain keeps on against the window.</Text></Paragraph>",
};

// Two speeches side by side.
constexpr const char* kDualDialogue =
    "<Paragraph Type=\"General\"><DualDialogue>"
    "<Paragraph Type=\"Character\"><Text>MARGARET</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Not tonight.</Text></Paragraph>"
    "<Paragraph Type=\"Character\"><Text>HAROLD</Text></Paragraph>"
    "<Paragraph Type=\"Dialogue\"><Text>Then when?</Text></Paragraph>"
    "</DualDialogue></Paragraph>";

struct OpenDocument {
    OpenDocument() : mPlatform(new QSSPDocument(&mPlatform)) {
        Get().GetSPText()->SetPageAreaBounds({0, 0, 612, 792});
    }
    QSSPDocument& Get() { return static_cast<QSSPDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

// The script read from its paragraphs alone and saved by the program, so that the file holds
// every section a saved script has.
void WriteSyntheticScript(const QSFile& file, int pages, bool dualDialogues) {
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                        "DocumentType=\"Script\" Template=\"No\" Version=\"5\"><Content>";
    for (int n = 0; n < pages * kParagraphsPerPage; ++n) {
        bytes += kParagraphs[size_t(n) % std::size(kParagraphs)];
        // After an action, once every two pages.
        if (dualDialogues && n % (2 * kParagraphsPerPage) == kParagraphsPerPage + 2)
            bytes += kDualDialogue;
    }
    bytes += "</Content></Quillstone>\n";
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary) << bytes;
    OpenDocument document;
    document.Get().ReadXMLFile(file);
    document.Get().SaveToFile(file);
}

void OpenScript(benchmark::State& state, bool dualDialogues, bool paginated) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    WriteSyntheticScript(file, int(state.range(0)), dualDialogues);
    int pages = 0;
    for (auto _ : state) {
        OpenDocument document;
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
    OpenDocument document;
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
