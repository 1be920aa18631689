// The location and script-note reports generated into their texts without a window, over the
// synthetic script of 600 scenes (about 120 pages) with 40 locations and 60 notes.
#include "support/script/SyntheticScript.h"

#include "core/prefs/QSColor.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSLocationCountReport.h"
#include "reports/generators/QSScriptNoteReport.h"
#include "reports/prefs/QSLocationReportPrefs.h"
#include "reports/prefs/QSScriptNoteReportPrefs.h"
#include "script/notes/QSScriptNote.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "text/ranges/QSRangeSpec.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Prepares a script with numbered locations and notes, then times a report generator stepping
// through it to the end. The two cases only fill in their prefs and name the report type;
// RunReport builds the script before the timed loop and gives each turn an empty output text.
constexpr int kScenes = 600;
constexpr int kLocations = 40;
constexpr int kNotes = 60;
// "INT. KITCHEN" opens every heading of the synthetic script.
constexpr int kLocationEnd = 12;

// The synthetic script with a numbered location in each heading, and its notes.
std::unique_ptr<QSScript> BuildReportScript() {
    // Five paragraphs make one scene, which the walk below relies on to get from heading to
    // heading.
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kScenes * 5);
    QSSPText& text = *script->GetSPText();
    text.SuspendDrawing();
    int at = 0;
    for (int scene = 0; scene < kScenes; ++scene) {
        const std::string number = " " + std::to_string(scene % kLocations);
        // The number goes in right after "INT. KITCHEN", so scenes 7 and 47 both become "INT.
        // KITCHEN 7". This needs `at` to be the start of a heading.
        text.InsertText(number, QSRangeSpec(at + kLocationEnd, at + kLocationEnd), true, false);
        // Ranges are asked for after the insertion, so they include the added characters, and five
        // steps end at the next heading.
        for (int paragraph = 0; paragraph < 5; ++paragraph)
            at = text.GetParagraphRange(at).end;
    }
    text.ResumeDrawing(false);
    script->RebuildSceneList();
    text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator = " ";
    text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";

    QSScriptNoteMgr& notes = *text.ScriptNotes().GetScriptNoteMgr();
    // Taken after the headings have grown. The notes start at 0, step, 2 * step and so on up to 59
    // * step, which leaves a full step before the end of the text.
    const int step = text.GetTextLength() / kNotes;
    const QSScriptNote::Time now = QSScriptNote::Now();
    for (int n = 0; n < kNotes; ++n) {
        const auto note = notes.CreateNote(notes.DrawNewId());
        note->GetBody()->InsertText("Check the continuity of this moment " + std::to_string(n),
                                    QSRangeSpec(0, 0), false, false);
        // Every third note gets the category "Props", 20 of the 60; the others get an empty one.
        notes.InsertNote(note, {n * step, n * step + 4, false}, "Note " + std::to_string(n),
                         n % 3 == 0 ? "Props" : "", QSColor::Black(),
                         QSWriter("Margaret", QSColor::Black(), "margaret"), now, now, false);
        note->SetNumber(n);
        // Page texts are made up as 1, 3, 5 and so on up to 119, without asking the layout.
        note->SetPageText(std::to_string(n * 2 + 1));
    }
    return script;
}

// Prefs is deduced from the argument, while Report has to be named by the caller.
template <typename Report, typename Prefs>
void RunReport(benchmark::State& state, Prefs& prefs) {
    const std::unique_ptr<QSScript> script = BuildReportScript();
    for (auto _ : state) {
        QSMultiPageText output(nullptr, nullptr);
        {
            // The report holds a pointer to the output, so it lives in an inner block and is gone
            // before the output is read. `position` carries over from step to step until
            // TakeAction returns false.
            Report report(*script->GetSPText(), &output, &prefs, "Synthetic.qsx");
            int position = 0;
            while (report.TakeAction(position)) {
            }
        }
        benchmark::DoNotOptimize(output.GetTextLength());
    }
}

void BM_LocationReportBy40Locations(benchmark::State& state) {
    QSLocationReportPrefs prefs;
    RunReport<QSLocationCountReport>(state, prefs);
}
BENCHMARK(BM_LocationReportBy40Locations)->Unit(benchmark::kMillisecond);

void BM_ScriptNoteReportByPage(benchmark::State& state) {
    QSScriptNoteReportPrefs prefs;
    prefs.SetSortBy("Page");
    RunReport<QSScriptNoteReport>(state, prefs);
}
BENCHMARK(BM_ScriptNoteReportByPage)->Unit(benchmark::kMillisecond);

} // namespace
