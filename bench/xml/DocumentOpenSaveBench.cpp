// Opening (parse and read) and saving a rich-text document of 30, 120 and 480 pages: the cost
// of a file's open and save should grow with its length and no faster.
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSRTDocument.h"
#include "enginetext/text/QSRozavText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/HeadlessDocuments.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// About the characters of one page of a screenplay.
constexpr size_t kUnitsPerPage = 2100;

// Paragraphs in the forms a script's elements take: caps headings, action, centred names,
// indented speech.
const char* const kParagraphs[] = {
    "<Paragraph LeftIndent=\"1.50\" RightIndent=\"7.50\"><Text Style=\"AllCaps\">INT. KITCHEN - "
    "NIGHT</Text></Paragraph>",
    "<Paragraph LeftIndent=\"1.50\" RightIndent=\"7.50\"><Text>She pours the coffee, looks at the "
    "clock over the sink and waits for the phone to ring, which it does not.</Text><Text "
    "Style=\"Italic\"> The rain keeps on against the window.</Text></Paragraph>",
    "<Paragraph Alignment=\"Center\" LeftIndent=\"3.50\"><Text Style=\"AllCaps\">MARGARET</Text>"
    "</Paragraph>",
    "<Paragraph LeftIndent=\"2.50\" RightIndent=\"6.00\"><Text>If he calls, tell him I left an "
    "hour ago and that I am not coming back tonight.</Text></Paragraph>",
};

// A letter or a treatment marked up word by word: runs in bold, italic and underline, another
// font and size, a colour, each paragraph a dozen runs.
const char* const kStyledParagraphs[] = {
    "<Paragraph><Text>Dear </Text><Text Style=\"Bold\">Margaret</Text><Text>, the </Text><Text "
    "Style=\"Italic\">second</Text><Text> draft is </Text><Text Style=\"Underline\">late"
    "</Text><Text>, and the </Text><Text Style=\"Bold+Italic\">studio</Text><Text> knows it."
    "</Text></Paragraph>",
    "<Paragraph Alignment=\"Center\"><Text Font=\"FreeSans\" Size=\"14\">ACT ONE</Text>"
    "<Text Size=\"14\" Color=\"#FFFF00000000\"> (revised)</Text></Paragraph>",
    "<Paragraph LeftIndent=\"1.00\"><Text>We open on a </Text><Text Style=\"Italic\">quiet"
    "</Text><Text> street. A </Text><Text Style=\"Bold\">car</Text><Text> waits; its </Text>"
    "<Text Style=\"Underline\">lights</Text><Text> are off, and the </Text><Text "
    "Style=\"Italic\">engine</Text><Text> ticks as it cools.</Text></Paragraph>",
};

template <size_t N> std::string SyntheticFile(int pages, const char* const (&paragraphs)[N]) {
    std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                       "DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content>";
    const size_t start = file.size();
    for (size_t i = 0; file.size() - start < kUnitsPerPage * 2 * size_t(pages); ++i)
        file += paragraphs[i % N];
    return file + "</Content></Quillstone>\n";
}

std::string SyntheticFile(int pages) {
    return SyntheticFile(pages, kParagraphs);
}

struct OpenDocument {
    OpenDocument() : mPlatform(new QSRTDocument(&mPlatform)) {
        Get().GetRozavText()->Drawing().SetPageAreaBounds({0, 0, 612, 792});
    }
    QSRTDocument& Get() { return static_cast<QSRTDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

void TimeOpens(benchmark::State& state, const std::string& bytes) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("document.qsxt")));
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary) << bytes;
    for (auto _ : state) {
        OpenDocument document;
        document.Get().ReadXMLFile(file);
        benchmark::DoNotOptimize(document.Get().GetRozavText()->GetTextLength());
    }
    state.counters["file bytes"] = double(bytes.size());
}

void BM_OpenTextDocument(benchmark::State& state) {
    TimeOpens(state, SyntheticFile(int(state.range(0))));
}
BENCHMARK(BM_OpenTextDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

// Runs in changing formats, the runs of a paragraph read in one buffered insertion.
void BM_OpenStyledTextDocument(benchmark::State& state) {
    TimeOpens(state, SyntheticFile(int(state.range(0)), kStyledParagraphs));
}
BENCHMARK(BM_OpenStyledTextDocument)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_SaveTextDocument(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile source(QSFileSpec(folder.File("source.qsxt")));
    std::ofstream(source.GetSpec().GetFilesystemPath(), std::ios::binary)
        << SyntheticFile(int(state.range(0)));
    OpenDocument document;
    document.Get().ReadXMLFile(source);
    const QSFile saved(QSFileSpec(folder.File("saved.qsxt")));
    for (auto _ : state)
        document.Get().SaveToFile(saved);
    state.counters["file bytes"] = double(std::filesystem::file_size(saved.GetSpec().GetPath()));
}
BENCHMARK(BM_SaveTextDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

} // namespace
