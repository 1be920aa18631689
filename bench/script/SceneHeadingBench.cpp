// Each key typed in a scene heading splits it again against the script's completion lists: one
// parse of a heading against 500 locations, whose own location is the last of them or none.
#include "script/text/QSSPText.h"
#include "script/text/QSSceneHeading.h"
#include "support/script/SyntheticScript.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLocations = 500;

// Adds the completion lists to a script of only five paragraphs, since the parse is measured
// against the lists. The locations run from LOCATION NUMBER 0 to LOCATION NUMBER 499.
std::unique_ptr<QSScript> ScriptWithLocations() {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(5);
    QSRavuzArazLists& lists = script->GetSPText()->GetTextData().GetRavuzArazLists();
    for (const char* intro : {"INT.", "EXT.", "INT./EXT.", "I/E"})
        lists.mSceneIntros.emplace_back(intro);
    for (int n = 0; n < kLocations; ++n)
        lists.mLocations.emplace_back("LOCATION NUMBER " + std::to_string(n));
    for (const char* time : {"DAY", "NIGHT", "MORNING", "EVENING", "LATER", "CONTINUOUS"})
        lists.mTimesOfDay.emplace_back(time);
    // Both headings parsed below are written with these separators: a space after the intro and a
    // spaced hyphen before the time of day.
    lists.mSceneIntroSeparator = " ";
    lists.mTimeOfDaySeparator = " - ";
    return script;
}

void ParseHeading(benchmark::State& state, const char* heading) {
    const std::unique_ptr<QSScript> script = ScriptWithLocations();
    // Converted once before the loop, so that only the parsing is timed.
    const QSSceneHeading::Text text = QSStringUtils::ToUTF16(heading);
    for (auto _ : state) {
        const QSSceneHeading parsed(script->GetSPText().get(), text);
        benchmark::DoNotOptimize(parsed.GetPartAt(0));
    }
    state.SetLabel("target <= 50 us");
}

void BM_ParseHeadingOfTheLastLocation(benchmark::State& state) {
    // 499 is kLocations less one and has to follow it if the count changes. The heading is in
    // lower case while the list entries are in capitals.
    ParseHeading(state, "int. location number 499 - night");
}
BENCHMARK(BM_ParseHeadingOfTheLastLocation)->Unit(benchmark::kMicrosecond);

void BM_ParseHeadingOfNoLocation(benchmark::State& state) {
    // The intro and the time of day are both in the lists, and only the location between them
    // matches no entry.
    ParseHeading(state, "EXT. THE LONG ROAD OUT OF TOWN - DAY");
}
BENCHMARK(BM_ParseHeadingOfNoLocation)->Unit(benchmark::kMicrosecond);

} // namespace
