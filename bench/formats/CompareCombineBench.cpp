// Comparing two 120-page scripts written like real ones, one changed in a word a page and one
// whose every paragraph changed (a single word pass over both whole texts, with the peak memory
// beside the time), and combining three 40-page script files into one document.
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "formats/combine/QSFileCombiner.h"
#include "formats/compare/QSCompareDocument.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using qs::bench::WindowlessScriptDocument;

// Both comparison benchmarks go through RunComparison, which loads the same generated script into
// two documents, edits only the second in memory and compares the pair into a result document. The
// combining benchmark writes its three files once; the combiner is given only their specs, so
// whatever it reads from them is timed. Headless documents are installed before the first document
// is made, and generating, loading and editing the inputs stay outside the timed loops.
constexpr int kPages = 120;

void ReadRealistic(WindowlessScriptDocument& document, int pages) {
    const BenchFolder folder;
    const QSFileSpec spec(folder.File("script.qsx"));
    // The stream is a temporary that dies at the end of this statement, so the file is flushed and
    // closed before ReadXMLFile opens it.
    std::ofstream(spec.GetPath(), std::ios::binary) << qs::bench::RealisticScriptXML(pages);
    document.Get().ReadXMLFile(QSFile(spec));
}

// Puts a letter into one word in each of the count even stretches of the text.
void ChangeWords(QSSPText& text, int count) {
    // One copy of the unedited text serves every search below, so the positions found are those of
    // the text before any insertion.
    const std::u16string all = text.GetText16(QSRangeSpec(0, text.GetTextLength()), 0);
    // Going from the last stretch to the first keeps the remaining positions valid, since an
    // insertion moves only what follows it. With 1000 characters and a count of 4, the searches
    // start at 750, 500, 250 and 0.
    for (int n = count - 1; n >= 0; --n) {
        const size_t at = all.find(u' ', all.size() * size_t(n) / size_t(count));
        // The letter goes in front of the space and so ends the word before it. A stretch with no
        // space after its start is skipped, as is a space at 0, which has no word before it.
        if (at != std::u16string::npos && at > 0)
            text.InsertText("q", QSRangeSpec(int(at), int(at)), true, false);
    }
}

// Every paragraph starts with a word of its own, so that no paragraph is shared.
void ChangeEveryParagraph(QSSPText& text) {
    // Walking backwards means an inserted word never shifts a position still to be visited, and an
    // empty text starts at -1 and is left alone. For "ab\rcd" the word goes in at 3 and then at 0,
    // giving "Then ab\rThen cd".
    for (int at = text.GetTextLength() - 1; at >= 0; --at) {
        if (at == 0 || text.GetCharAtPosition(QSPositionSpec(at - 1)) == u'\r')
            text.InsertText("Then ", QSRangeSpec(at, at), true, false);
    }
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 524288 becomes 512 MB. It is the highest point of the
    // whole process so far and never falls.
    return double(usage.ru_maxrss) / 1024.0;
}

void RunComparison(benchmark::State& state, bool everyParagraph) {
    QSInstallHeadlessDocuments();
    WindowlessScriptDocument oldScript;
    WindowlessScriptDocument newScript;
    ReadRealistic(oldScript, kPages);
    ReadRealistic(newScript, kPages);
    if (everyParagraph)
        ChangeEveryParagraph(*newScript.Get().GetSPText());
    else
        ChangeWords(*newScript.Get().GetSPText(), kPages);
    // Taken once both scripts are loaded and edited, so the "added" counter shows only how far the
    // comparison raised the peak, and 0 if it stayed below an earlier one.
    const double before = PeakMegabytes();
    int written = 0;
    for (auto _ : state) {
        // A new result document for each pass keeps one comparison's text out of the next; making
        // and destroying it is part of the measured time.
        WindowlessScriptDocument result;
        QSCompareDocument comparison(&oldScript.Get().GetScript(), &newScript.Get().GetScript(),
                                     result.Get().GetSPText());
        if (!comparison.Compare())
            state.SkipWithError("the comparison failed");
        written = result.Get().GetSPText()->GetTextLength();
    }
    state.counters["old length"] = oldScript.Get().GetSPText()->GetTextLength();
    state.counters["result length"] = written;
    state.counters["peak MB"] = PeakMegabytes();
    state.counters["peak MB added"] = PeakMegabytes() - before;
}

void BM_CompareOneWordPerPage(benchmark::State& state) {
    RunComparison(state, false);
}
BENCHMARK(BM_CompareOneWordPerPage)->Unit(benchmark::kMillisecond);

void BM_CompareWithoutCommonParagraph(benchmark::State& state) {
    RunComparison(state, true);
}
// The count is fixed at one pass instead of being left to the library, which would otherwise
// repeat the comparison until it had run long enough.
BENCHMARK(BM_CompareWithoutCommonParagraph)->Unit(benchmark::kMillisecond)->Iterations(1);

class BenchCombiner : public QSFileCombiner {
public:
    using QSFileCombiner::QSFileCombiner;
    // Left empty because the benchmark calls CombineInto with a target document of its own.
    void Combine() override {}
};

void BM_CombineThreeScripts(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    const BenchFolder folder;
    std::vector<QSFileSpec> files;
    for (const char* name : {"one.qsx", "two.qsx", "three.qsx"}) {
        files.emplace_back(folder.File(name));
        std::ofstream(files.back().GetPath(), std::ios::binary)
            << qs::bench::RealisticScriptXML(40);
    }
    for (auto _ : state) {
        WindowlessScriptDocument combined;
        BenchCombiner combiner(files[0]);
        combiner.AddFile(files[1]);
        combiner.AddFile(files[2]);
        combiner.CombineInto(&combined.Get());
        benchmark::DoNotOptimize(combined.Get().GetSPText()->GetTextLength());
    }
}
BENCHMARK(BM_CombineThreeScripts)->Unit(benchmark::kMillisecond);

} // namespace
