// Every menu title, label and message of the program is a string-table look-up, so look-ups
// must stay cheap with the three tables at their full size.
#include "core/strings/QSStringResourceMgr.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

namespace {

// Times string look-ups by table name and index, and apart from them the decoding of escapes. The
// look-ups share one manager, which the first call fills with three tables and later calls return
// as it stands.
QSStringResourceMgr& FullTables() {
    static QSStringResourceMgr sMgr;
    static bool sFilled = false;
    if (!sFilled) {
        for (auto [name, count] : {std::pair{"Quillstone", 568},
                                   std::pair{"Additional Strings", 446}, std::pair{"Core", 114}}) {
            auto table = std::make_unique<QSStringResList>();
            table->ReadLine(std::string("##") + name);
            for (int i = 0; i < count; ++i)
                table->ReadLine("Entry " + std::to_string(i) + " of the table\\twith an escape");
            sMgr.AppendTable(std::move(table));
        }
        sFilled = true;
    }
    return sMgr;
}

} // namespace

static void BM_FindStringInTheLastTable(benchmark::State& state) {
    const QSStringResourceMgr& mgr = FullTables();
    int index = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mgr.FindString({"Core", index}));
        // 37 and 114 share no factor, so the index goes 0, 37, 74, 111, 34 and meets all 114
        // entries before it repeats.
        index = (index + 37) % 114;
    }
}
BENCHMARK(BM_FindStringInTheLastTable);

static void BM_DecodeEscapes(benchmark::State& state) {
    // After C++ has read the literal, five backslash pairs are left for the decoder.
    const std::string entry = "Saving \\\"%s\\\" automatically\\n\\tPlease wait\\\\";
    for (auto _ : state)
        benchmark::DoNotOptimize(QSStringResourceMgr::DecodeEscapes(entry));
}
BENCHMARK(BM_DecodeEscapes);
