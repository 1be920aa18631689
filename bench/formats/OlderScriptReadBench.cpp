// Reading an older binary script of 120 pages: the engine records of the synthetic script with
// its character list, written once and read into a new script document each time.
#include "core/bytestreams/QSMemObject.h"
#include "core/datastreams/QSIDataStream.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "formats/legacy/QSFourFileReader.h"
#include "script/text/QSSPText.h"
#include "support/core/BenchFolder.h"
#include "support/core/QSStreamTestObjects.h"
#include "support/formats/OlderScriptWriter.h"
#include "support/xml/HeadlessDocuments.h"
#include "support/xml/SyntheticScriptFile.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace qs::test;

std::string OlderFileOfPages(int pages) {
    const BenchFolder folder;
    const QSFile file(QSFileSpec(folder.File("script.qsx")));
    qs::bench::WriteSyntheticScript(file, {.pages = pages});
    qs::bench::WindowlessScriptDocument source;
    source.Get().ReadXMLFile(file);
    Q4Items characters;
    characters.Short(2).Object(Q4Items().PString("MARGARET")).Object(Q4Items().PString("TOM"));
    return Q4FileHeader() + Q4EngineRecords(source.Get().GetSPText()->GetRozavRef()) +
           Q4Record(1799, characters.Bytes()) + Q4End();
}

void ReadOlderScript(benchmark::State& state) {
    QSInstallHeadlessDocuments();
    // The data stream signatures, which the read tells older files from.
    const ScopedSignatureApp app;
    static const bool installed = [] {
        QSInstallFourFileReader();
        return true;
    }();
    (void)installed;
    const std::string bytes = OlderFileOfPages(int(state.range(0)));
    for (auto _ : state) {
        QSMemObject memory(int(bytes.size()), 16);
        memory.Write(bytes.data(), int(bytes.size()));
        QSIDataStream stream(&memory);
        qs::bench::WindowlessScriptDocument document;
        document.Get().Read(stream);
        benchmark::DoNotOptimize(document.Get().GetSPText()->GetTextLength());
    }
    state.counters["file bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(ReadOlderScript)->Arg(120)->Unit(benchmark::kMillisecond);
