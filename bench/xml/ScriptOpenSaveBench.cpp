// Opening (parse and read) and saving a script document of 30, 120 and 480 pages: the file is
// made once by the program's own writer from a synthetic script of scenes, and the cost of its
// open and save should grow with its length and no faster. The same at 120 pages with a dual
// dialogue every two pages shows what its objects add, each read and written through a script of
// its own. Opening for a window also pays the layout of every page, so the same opens are timed
// again with the pagination that follows, at 120 and 960 pages. And a script of 120 pages with a
// scene every half page, 60 alternate lines and 200 beats, beside the same scenes without them.
// The script written like a real one, whose every scene has a summary and an arc beat, is opened
// at 120, 600 and 5,000 pages: what an open costs each paragraph must not grow with the script.
// And 2,000 scenes whose every heading has a summary and an arc beat, of one plain run, of one
// run with a format, or of two paragraphs, each read into a text of its own but the plain ones.
// And 2,000 scenes whose every paragraph holds words in formats of their own.
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using qs::bench::SyntheticScriptShape;
using qs::bench::WindowlessScriptDocument;
using qs::bench::WriteSyntheticScript;

SyntheticScriptShape Uniform(const benchmark::State& state, bool dualDialogues) {
    return {.pages = int(state.range(0)), .dualDialogues = dualDialogues};
}

// 120 pages of half-page scenes; with details, 60 alternates and 200 beats as well.
SyntheticScriptShape WithDetails(bool details) {
    constexpr int kPages = 120;
    return {.pages = kPages,
            .paragraphsPerScene = qs::bench::kParagraphsPerPage / 2,
            .alternates = details ? 60 : 0,
            .beats = details ? 200 : 0};
}

// Opens the file again and again, each time into a new document.
void TimeOpens(benchmark::State& state, const QSFile& file, bool paginated) {
    int pages = 0;
    for (auto _ : state) {
        WindowlessScriptDocument document;
        document.Get().ReadXMLFile(file);
        benchmark::DoNotOptimize(document.Get().GetSPText()->GetTextLength());
        if (!paginated)
            state.PauseTiming();
        pages = document.Get().GetSPText()->Pages().GetPageCount(true);
        if (!paginated)
            state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    state.counters["time_per_page"] = benchmark::Counter(
        pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["file bytes"] = double(std::filesystem::file_size(file.GetSpec().GetPath()));
}

void OpenScript(benchmark::State& state, const SyntheticScriptShape& shape, bool paginated) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    WriteSyntheticScript(file, shape);
    TimeOpens(state, file, paginated);
}

void SaveScript(benchmark::State& state, const SyntheticScriptShape& shape) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile source(QSFileSpec(folder.File("source.qsx")));
    WriteSyntheticScript(source, shape);
    WindowlessScriptDocument document;
    document.Get().ReadXMLFile(source);
    const QSFile saved(QSFileSpec(folder.File("saved.qsx")));
    for (auto _ : state)
        document.Get().SaveToFile(saved);
    state.counters["pages"] = document.Get().GetSPText()->Pages().GetPageCount(true);
    state.counters["file bytes"] = double(std::filesystem::file_size(saved.GetSpec().GetPath()));
}

void BM_OpenScriptDocument(benchmark::State& state) {
    OpenScript(state, Uniform(state, false), false);
}
BENCHMARK(BM_OpenScriptDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_OpenRealisticScript(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    qs::bench::WriteRealisticScript(file, int(state.range(0)));
    TimeOpens(state, file, false);
}
BENCHMARK(BM_OpenRealisticScript)
    ->Arg(120)
    ->Arg(600)
    ->Arg(5000)
    ->Unit(benchmark::kMillisecond);

void BM_OpenAndPaginateScript(benchmark::State& state) {
    OpenScript(state, Uniform(state, false), true);
}
BENCHMARK(BM_OpenAndPaginateScript)->Arg(120)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_SaveScriptDocument(benchmark::State& state) {
    SaveScript(state, Uniform(state, false));
}
BENCHMARK(BM_SaveScriptDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

void BM_OpenScriptWithDualDialogues(benchmark::State& state) {
    OpenScript(state, Uniform(state, true), false);
}
BENCHMARK(BM_OpenScriptWithDualDialogues)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_OpenAndPaginateWithDualDialogues(benchmark::State& state) {
    OpenScript(state, Uniform(state, true), true);
}
BENCHMARK(BM_OpenAndPaginateWithDualDialogues)->Arg(120)->Arg(960)->Unit(benchmark::kMillisecond);

void BM_SaveScriptWithDualDialogues(benchmark::State& state) {
    SaveScript(state, Uniform(state, true));
}
BENCHMARK(BM_SaveScriptWithDualDialogues)->Arg(120)->Unit(benchmark::kMillisecond);

// Argument 1: with the alternates and beats; 0: the plain script of the same scenes.
void BM_OpenScriptWithDetails(benchmark::State& state) {
    const bool details = state.range(0) != 0;
    OpenScript(state, WithDetails(details), false);
    state.SetLabel(details ? "60 alternates, 200 beats; target <= 60 ms" : "plain");
}
BENCHMARK(BM_OpenScriptWithDetails)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The summary and arc beat of every scene: 0 one plain run, 1 one run with a format, 2 two
// paragraphs.
std::string SceneNotes(int64_t kind, int scene) {
    const std::string words = "Margaret waits for the call " + std::to_string(scene) + ".";
    if (kind == 1)
        return "<Paragraph><Text Style=\"Italic\">" + words + "</Text></Paragraph>";
    if (kind == 2)
        return "<Paragraph><Text>" + words +
               "</Text></Paragraph><Paragraph><Text>It does not "
               "come.</Text></Paragraph>";
    return "<Paragraph><Text>" + words + "</Text></Paragraph>";
}

void BM_OpenScenesWithSummaries(benchmark::State& state) {
    constexpr int kScenes = 2000;
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("scenes.qsx")));
    {
        std::ofstream out(file.GetSpec().GetFilesystemPath(), std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone DocumentType=\"Script\" "
               "Template=\"No\" Version=\"5\"><Content>";
        for (int scene = 0; scene < kScenes; ++scene) {
            const std::string notes = SceneNotes(state.range(0), scene);
            out << "<Paragraph Type=\"Scene Heading\"><Text>INT. ROOM " << scene
                << " - DAY</Text><SceneProperties Title=\"Scene " << scene << "\"><Summary>"
                << notes << "</Summary><SceneArcBeats><CharacterArcBeat Name=\"MARGARET\">" << notes
                << "</CharacterArcBeat></SceneArcBeats></SceneProperties></Paragraph>"
                << "<Paragraph Type=\"Action\"><Text>She waits.</Text></Paragraph>";
        }
        out << "</Content></Quillstone>\n";
    }
    TimeOpens(state, file, false);
    state.counters["scenes"] = kScenes;
    const char* const kinds[] = {"one plain run", "one run with a format", "two paragraphs"};
    state.SetLabel(kinds[state.range(0)]);
}
BENCHMARK(BM_OpenScenesWithSummaries)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// 2,000 scenes whose every paragraph puts words in a format of their own: an italic word in
// the action, a bold cue extension, an underlined word and a coloured one in the speech, a word
// in another font and size in the parenthetical. Each such paragraph takes its element's style
// over runs that keep their own formats.
void BM_OpenScenesOfFormattedWords(benchmark::State& state) {
    constexpr int kScenes = 2000;
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("formatted.qsx")));
    {
        std::ofstream out(file.GetSpec().GetFilesystemPath(), std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone DocumentType=\"Script\" "
               "Template=\"No\" Version=\"5\"><Content>";
        for (int scene = 0; scene < kScenes; ++scene) {
            out << "<Paragraph Type=\"Scene Heading\"><Text>INT. ROOM " << scene
                << " - DAY</Text></Paragraph>"
                << "<Paragraph Type=\"Action\"><Text>She waits for the </Text>"
                << "<Text Style=\"Italic\">call</Text><Text>. It does not come.</Text></Paragraph>"
                << "<Paragraph Type=\"Character\"><Text>MARGARET</Text>"
                << "<Text Style=\"Bold\"> (V.O.)</Text></Paragraph>"
                << "<Paragraph Type=\"Parenthetical\"><Text>(to </Text>"
                << "<Text Font=\"Courier New\" Size=\"14\">no one</Text><Text>)</Text></Paragraph>"
                << "<Paragraph Type=\"Dialogue\"><Text>I said </Text>"
                << "<Text Style=\"Underline\">never</Text><Text>, and I meant it. Not </Text>"
                << "<Text Color=\"#FFFF00000000\">once</Text><Text>.</Text></Paragraph>";
        }
        out << "</Content></Quillstone>\n";
    }
    TimeOpens(state, file, false);
    state.counters["scenes"] = kScenes;
}
BENCHMARK(BM_OpenScenesOfFormattedWords)->Unit(benchmark::kMillisecond);

void BM_SaveScriptWithDetails(benchmark::State& state) {
    const bool details = state.range(0) != 0;
    SaveScript(state, WithDetails(details));
    state.SetLabel(details ? "60 alternates, 200 beats; target <= 50 ms" : "plain");
}
BENCHMARK(BM_SaveScriptWithDetails)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
