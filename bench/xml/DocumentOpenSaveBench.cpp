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

std::string SyntheticFile(int pages) {
    std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillstone "
                       "DocumentType=\"Text\" Template=\"No\" Version=\"5\"><Content>";
    const size_t start = file.size();
    for (size_t i = 0; file.size() - start < kUnitsPerPage * 2 * size_t(pages); ++i)
        file += kParagraphs[i % std::size(kParagraphs)];
    return file + "</Content></Quillstone>\n";
}

struct OpenDocument {
    OpenDocument() : mPlatform(new QSRTDocument(&mPlatform)) {
        Get().GetRozavText()->SetPageAreaBounds({0, 0, 612, 792});
    }
    QSRTDocument& Get() { return static_cast<QSRTDocument&>(*mPlatform.GetDocument()); }
    QSFlagPlatformDocument mPlatform;
};

void BM_OpenTextDocument(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    if (!folder.IsReady(state))
        return;
    const QSFile file(QSFileSpec(folder.File("document.qsxt")));
    const std::string bytes = SyntheticFile(int(state.range(0)));
    std::ofstream(file.GetSpec().GetFilesystemPath(), std::ios::binary) << bytes;
    for (auto _ : state) {
        OpenDocument document;
        document.Get().ReadXMLFile(file);
        benchmark::DoNotOptimize(document.Get().GetRozavText()->GetTextLength());
    }
    state.counters["file bytes"] = double(bytes.size());
}
BENCHMARK(BM_OpenTextDocument)->Arg(30)->Arg(120)->Arg(480)->Unit(benchmark::kMillisecond);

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
