// The navigator's hot paths: splitting every scene heading of a long script into its parts, as
// the scenes table does for each row, and writing a large table as a CSV file.
#include "core/files/QSAtomicFileWriter.h"
#include "navigator/tables/QSDynamicTableExporter.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/scenes/QSSceneDynamicSceneHeading.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Prepares its input once per benchmark and times only the work on it. The heading benchmark
// parses the same 2000 strings against one set of lists on each pass; the table benchmark formats
// the same rows and writes them to disk, so its time includes the file system.
constexpr int kHeadings = 2000;

QSRavuzArazLists HeadingLists() {
    QSRavuzArazLists lists;
    lists.mSceneIntroSeparator = ". ";
    lists.mTimeOfDaySeparator = " - ";
    // The headings below number their locations up to 79, so those from 60 on have no entry in
    // this list and the split is timed with both known and unknown locations.
    for (int n = 0; n < 60; ++n)
        lists.mLocations.emplace_back("Location " + std::to_string(n));
    for (const char* time : {"Day", "Night", "Morning", "Evening", "Later", "Continuous"})
        lists.mTimesOfDay.emplace_back(time);
    return lists;
}

void BM_SplitTheHeadingsOfALongScript(benchmark::State& state) {
    const QSRavuzArazLists lists = HeadingLists();
    std::vector<std::string> headings;
    // The remainders mix the forms a heading can take: 0 gives "EXT. LOCATION 0 - KITCHEN - DAY"
    // and 5 gives "INT. LOCATION 5 - NIGHT".
    for (int n = 0; n < kHeadings; ++n)
        headings.push_back(std::string(n % 3 == 0 ? "EXT. " : "INT. ") + "LOCATION " +
                           std::to_string(n % 80) + (n % 4 == 0 ? " - KITCHEN" : "") + " - " +
                           (n % 2 == 0 ? "DAY" : "NIGHT"));
    for (auto _ : state) {
        for (const std::string& heading : headings) {
            const QSSceneDynamicSceneHeading parts(heading, lists);
            benchmark::DoNotOptimize(parts.GetTime());
        }
    }
    state.SetItemsProcessed(state.iterations() * kHeadings);
}
BENCHMARK(BM_SplitTheHeadingsOfALongScript)->Unit(benchmark::kMillisecond);

void BM_ExportATableOf2000RowsAnd12Columns(benchmark::State& state) {
    QSDynamicTableRows rows;
    for (int row = 0; row < 2000; ++row) {
        QSDynamicTableRow cells;
        // Every cell text holds quotes and a comma, the characters that CSV has to quote or
        // double, so no cell takes a plain path through the formatting.
        for (int column = 0; column < 12; ++column)
            cells.emplace_back("Column " + std::to_string(column),
                               "Cell \"" + std::to_string(row) + "," + std::to_string(column) +
                                   "\" with some text",
                               static_cast<float>(row));
        rows.push_back(std::move(cells));
    }
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / "qs-navigator-bench.csv";
    const QSSceneDynamicExporter exporter;
    for (auto _ : state) {
        const std::string bytes = exporter.FormatRows(rows);
        // A writer serves one file, so each pass makes a new one for the same path; Commit comes
        // after the last Write, as it finishes the file.
        QSAtomicFileWriter writer{QSFileSpec(path.string())};
        writer.Write(bytes.data(), bytes.size());
        writer.Commit();
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ExportATableOf2000RowsAnd12Columns)->Unit(benchmark::kMillisecond);

} // namespace
