// The scene, cast and script reports, each from its first step to the finished output without a
// window, over the synthetic script of 600 scenes (about 120 pages) whose cues name 60
// characters and whose dialogue has 20 alternates.
#include "support/script/SyntheticScript.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSCastReport.h"
#include "reports/generators/QSSceneReport.h"
#include "reports/generators/QSScriptReport.h"
#include "reports/prefs/QSCastReportPrefs.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSSceneReportPrefs.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSAltManager.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Gives a script numbered cues and stored alternates, then times report generators that write
// either into a plain text or into a whole script. The intoScript flag of RunReport makes that
// choice. The source script is built before the timed loop and serves all its turns, while the
// output is made new in each turn and so counts in the time.
constexpr int kParagraphs = 3000;
constexpr int kCharacters = 60;
constexpr int kAlternates = 20;

// The synthetic script with numbered cues and alternates on its first dialogues.
std::unique_ptr<QSScript> BuildReportScript() {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    text.SuspendDrawing();
    int cue = 0;
    int alternates = 0;
    // The length is read again on each pass, since the numbers added to cues make the text longer.
    for (int at = 0; at < text.GetTextLength();) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        const int type = text.Elements().GetElementTypeInRange(QSRangeSpec(at, at));
        if (type == QSElement::kCharacter) {
            const std::string number = " " + std::to_string(cue++ % kCharacters);
            // Inserts before the return that closes the paragraph, so the number joins the name:
            // for "MARGARET" at 100 to 109 it goes in at 108. Cues 0 and 60 both get " 0", which
            // keeps the cast at 60 names.
            text.InsertText(number, QSRangeSpec(paragraph.end - 1, paragraph.end - 1), true, false);
        } else if (type == QSElement::kDialogue && alternates < kAlternates) {
            // The alternate is a text of its own, handed to the manager; the paragraph refers to
            // it by the id that AddAlt returns.
            auto stored = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
            stored->InsertText("Another way to say it.", QSRangeSpec(0, 0), false, false);
            const int id = text.GetTextData().GetAltManager().AddAlt(stored);
            QSSPParagraphRun* run =
                text.GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(at));
            // The run is inserted at the paragraph's start and then given the whole paragraph as
            // its range.
            run->SetRange(text.GetParagraphRange(at));
            std::vector<int32_t> ids{id};
            run->SetAlts(ids);
            ++alternates;
        }
        // The range is fetched again because a cue's end has moved with its number. The at + 1
        // makes the loop advance even if a range ends where it starts.
        at = std::max(text.GetParagraphRange(at).end, at + 1);
    }
    text.ResumeDrawing(false);
    // Comes after all insertions, so that the list is built from the final text.
    script->RebuildSceneList();
    text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
    text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    return script;
}

// Report is named by the caller and Prefs deduced. The prefs are shared by all turns.
template <typename Report, typename Prefs>
void RunReport(benchmark::State& state, Prefs& prefs, bool intoScript) {
    const std::unique_ptr<QSScript> script = BuildReportScript();
    for (auto _ : state) {
        std::unique_ptr<QSScript> outputScript;
        std::unique_ptr<QSMultiPageText> outputText;
        // A plain pointer to whichever output was made; one of the two owners above stays empty.
        // Both are declared outside the report's block, so the output outlives the report writing
        // to it.
        QSMultiPageText* output = nullptr;
        if (intoScript) {
            outputScript = std::make_unique<QSScript>();
            // The new script gets its default elements before the report starts to write into it.
            QSScriptUtils::MakeDefaultElements(outputScript->GetElementList());
            output = outputScript->GetSPText().get();
        } else {
            outputText = std::make_unique<QSMultiPageText>(nullptr, nullptr);
            output = outputText.get();
        }
        {
            Report report(*script->GetSPText(), output, &prefs, "Synthetic.qsx");
            int position = 0;
            // Each call does one step and keeps its place in `position`; false ends the report.
            while (report.TakeAction(position)) {
            }
        }
        benchmark::DoNotOptimize(output->GetTextLength());
    }
}

void BM_SceneReportByLocation(benchmark::State& state) {
    QSSceneReportPrefs prefs;
    prefs.SetSortBy(QSReportStrings::Text(QSReportStrings::kSceneSortByLocation));
    prefs.SetIncludeTags(true);
    RunReport<QSSceneReport>(state, prefs, false);
}
BENCHMARK(BM_SceneReportByLocation)->Unit(benchmark::kMillisecond);

void BM_CastReportByDialogues(benchmark::State& state) {
    QSCastReportPrefs prefs;
    prefs.SetSortBy(QSReportStrings::kDialogueFrequencySort);
    RunReport<QSCastReport>(state, prefs, false);
}
BENCHMARK(BM_CastReportByDialogues)->Unit(benchmark::kMillisecond);

void BM_ScriptReportAsScript(benchmark::State& state) {
    QSScriptReportPrefs prefs;
    // Format 0 goes with a script as output and format 1, in the case below, with a plain text.
    // RunReport takes its flag apart from the prefs, so the two have to be changed together.
    prefs.SetReportFormat(0);
    RunReport<QSScriptReport>(state, prefs, true);
}
BENCHMARK(BM_ScriptReportAsScript)->Unit(benchmark::kMillisecond);

void BM_ScriptReportAsText(benchmark::State& state) {
    QSScriptReportPrefs prefs;
    prefs.SetReportFormat(1);
    RunReport<QSScriptReport>(state, prefs, false);
}
BENCHMARK(BM_ScriptReportAsText)->Unit(benchmark::kMillisecond);

} // namespace
