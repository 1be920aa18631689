// The exports of the synthetic script of 120 pages into memory: plain text, text with its page
// layout (headers and scene numbers on, as picture editors take it), HTML, the file converter
// and the scheduling breakdown, whose script has cast and props tagged in every scene.
#include "support/script/SyntheticScript.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSOStream.h"
#include "core/textstreams/QSOTextStream.h"
#include "formats/export/QSHTMLTextExportObject.h"
#include "formats/export/QSLayoutTextExportObject.h"
#include "formats/export/QSSchedExportObject.h"
#include "formats/export/QSTextExportObject.h"
#include "formats/fcf/QSFileConverterExportObject.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "text/formats/QSFontDesc.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

namespace {

constexpr int kPages = 120;
constexpr int kParagraphsPerPage = 38;

// Every scene's cue tagged as a cast member and its action as one of twelve props, as a
// breakdown tags them.
void TagEveryScene(QSScript& script) {
    QSTagManager& tags = script.GetTagManager();
    const QSFontDesc colour = QSFontDesc::MakeTextColor(QSColor(1, 0, 0));
    const QSUUID cast = tags.CreateCategory("Cast", colour);
    const QSUUID props = tags.CreateCategory("Props", colour);
    const QSUUID margaret = tags.CreateDefinition("Margaret", cast);
    std::vector<QSUUID> propList;
    for (int i = 0; i < 12; ++i)
        propList.push_back(tags.CreateDefinition("Prop " + std::to_string(i), props));
    for (int scene = 0; scene < script.GetSceneCount(); ++scene) {
        const QSGenericRange<int> range = script.GetSceneRange(scene);
        tags.AddTag(margaret, {range.start + 1, range.start + 10}, false);
        tags.AddTag(propList[static_cast<size_t>(scene) % propList.size()],
                    {range.start + 30, range.start + 40}, false);
    }
}

template <typename Export, typename Stream = QSOTextStream, typename... Options>
void RunExport(benchmark::State& state, Options... options) {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kPages * kParagraphsPerPage);
    if constexpr (std::is_same_v<Export, QSSchedExportObject>)
        TagEveryScene(*script);
    QSSPText* text = script->GetSPText().get();
    text->Pages().GetPageCount(true);
    int64_t bytes = 0;
    for (auto _ : state) {
        QSMemObject memory(0, 256);
        Export exporter(text, std::make_unique<Stream>(&memory), &memory, "bench",
                        options...);
        const char* data = nullptr;
        bytes += exporter.ExportToData(&data);
        benchmark::DoNotOptimize(data);
    }
    state.SetBytesProcessed(bytes);
}

void BM_PlainTextExport(benchmark::State& state) {
    RunExport<QSTextExportObject>(state);
}
BENCHMARK(BM_PlainTextExport)->Unit(benchmark::kMillisecond);

void BM_LayoutTextExport(benchmark::State& state) {
    RunExport<QSLayoutTextExportObject, QSOTextStream>(state, true);
}
BENCHMARK(BM_LayoutTextExport)->Unit(benchmark::kMillisecond);

void BM_HTMLExport(benchmark::State& state) {
    RunExport<QSHTMLTextExportObject, QSOTextStream>(state, std::string("Pilot"));
}
BENCHMARK(BM_HTMLExport)->Unit(benchmark::kMillisecond);

void BM_FileConverterExport(benchmark::State& state) {
    RunExport<QSFileConverterExportObject, QSOStream>(state);
}
BENCHMARK(BM_FileConverterExport)->Unit(benchmark::kMillisecond);

void BM_SchedulingExport(benchmark::State& state) {
    RunExport<QSSchedExportObject>(state);
}
BENCHMARK(BM_SchedulingExport)->Unit(benchmark::kMillisecond);

} // namespace
