// The statistics, character and tags reports generated into their texts without a window, over
// a synthetic script of 600 scenes (about 120 pages) carrying 500 tags of 200 definitions: the
// statistics report with its gathering, the character report of the script's one speaker, and
// the tags report by scene and by tag; and the gathering alone.
#include "support/script/SyntheticScript.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "reports/generators/QSCharacterReport.h"
#include "reports/generators/QSStatisticsReport.h"
#include "reports/generators/QSTagsReport.h"
#include "reports/prefs/QSCharacterReportPrefs.h"
#include "reports/prefs/QSStatisticsReportPrefs.h"
#include "reports/prefs/QSTagsReportPrefs.h"
#include "script/elements/QSRavuzArazLists.h"
#include "script/tags/QSTagManager.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kScenes = 600;
constexpr int kDefinitions = 200;
constexpr int kTags = 500;
constexpr int kLocations = 40;

// The synthetic script over 40 locations, as scripts of its length have them ("INT. KITCHEN 7 -
// NIGHT"), with its tags: the default categories, 200 definitions spread over them, and 500
// tagged words of the action paragraphs, spread over the script.
std::unique_ptr<QSScript> BuildTaggedScript() {
    const int cycle = static_cast<int>(qs::bench::kCycle.size());
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kScenes * cycle);
    QSSPText& text = *script->GetSPText();
    text.GetTextData().GetRavuzArazLists().mSceneIntroSeparator = ". ";
    text.GetTextData().GetRavuzArazLists().mTimeOfDaySeparator = " - ";
    script->RebuildSceneList();
    const int kitchen = static_cast<int>(std::string("INT. KITCHEN").size());
    for (int scene = kScenes - 1; scene >= 0; --scene) {
        const int at = script->GetScene(scene).GetParagraphIndex() + kitchen;
        text.QSRozavText::InsertText(" " + std::to_string(scene % kLocations), QSRangeSpec(at, at),
                                     false, false);
    }
    script->RebuildSceneList();
    script->SetLoaded(true);
    QSTagManager& tags = script->GetTagManager();
    tags.AddDefaultCategories();
    std::vector<QSUUID> categories;
    for (const auto& [id, category] : tags.GetCategories())
        categories.push_back(id);
    std::vector<QSUUID> definitions;
    for (int n = 0; n < kDefinitions; ++n)
        definitions.push_back(tags.CreateDefinition(
            "item " + std::to_string(n), categories[static_cast<size_t>(n) % categories.size()]));
    // The second paragraph of each cycle is action; each tag takes its first word.
    for (int n = 0; n < kTags; ++n) {
        const int paragraph = (n * kScenes / kTags) * cycle + 1;
        const int start = script->GetScene(paragraph / cycle).GetRange().start;
        const int at = text.ResolveRange(QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph,
                                                              QSRangeSpec(start, start)))
                           .end;
        tags.AddTag(definitions[static_cast<size_t>(n) % definitions.size()],
                    QSGenericRange<int>(at, at + 3), false);
    }
    return script;
}

QSScript& TaggedScript() {
    static const std::unique_ptr<QSScript> script = BuildTaggedScript();
    return *script;
}

// The report's steps, its gatherer's first when it has one.
void Generate(QSReportImp& report, QSStatisticsGetter* getter) {
    int progress = 0;
    if (getter != nullptr)
        while (getter->TakeAction(progress)) {
        }
    progress = 0;
    while (report.TakeAction(progress)) {
    }
}

void BM_StatisticsReportWithGathering(benchmark::State& state) {
    QSScript& script = TaggedScript();
    QSStatisticsReportPrefs prefs;
    prefs.SetIncludeCharacters(true);
    prefs.SetIncludeScenes(true);
    prefs.SetIncludeProfanity(true);
    for (auto _ : state) {
        QSMultiPageText output(nullptr, nullptr);
        QSStatisticsReport report(*script.GetSPText(), &output, &prefs, "Synthetic.qsx");
        Generate(report, &report.GetGetter());
        benchmark::DoNotOptimize(output.GetTextLength());
    }
}
BENCHMARK(BM_StatisticsReportWithGathering)->Unit(benchmark::kMillisecond);

// The gathering alone, which both the statistics and the character report run first.
void BM_StatisticsGathering(benchmark::State& state) {
    QSScript& script = TaggedScript();
    for (auto _ : state) {
        QSStatisticsGetter getter(script.GetSPText().get());
        int progress = 0;
        while (getter.TakeAction(progress)) {
        }
        benchmark::DoNotOptimize(getter.GetStatistics().mTotalWords);
    }
}
BENCHMARK(BM_StatisticsGathering)->Unit(benchmark::kMillisecond);

void BM_CharacterReport(benchmark::State& state) {
    QSScript& script = TaggedScript();
    QSCharacterReportPrefs prefs;
    prefs.SetCharacterName("MARGARET");
    prefs.SetIncludeSceneHeadings(true);
    prefs.SetIncludeDialogue(true);
    prefs.SetIncludeArcBeats(true);
    for (auto _ : state) {
        QSMultiPageText output(nullptr, nullptr);
        QSCharacterReport report(*script.GetSPText(), &output, &prefs, "Synthetic.qsx");
        Generate(report, &report.GetGetter());
        benchmark::DoNotOptimize(output.GetTextLength());
    }
}
BENCHMARK(BM_CharacterReport)->Unit(benchmark::kMillisecond);

void TagsReport(benchmark::State& state, int32_t format) {
    QSScript& script = TaggedScript();
    QSTagsReportPrefs prefs;
    prefs.SetReportFormat(format);
    prefs.SetIncludeSceneHeadings(true);
    for (auto _ : state) {
        QSScript output;
        QSScriptUtils::MakeDefaultElements(output.GetElementList());
        qs::bench::DefineElementStyles(output);
        const std::shared_ptr<QSReportImp> report = QSMakeTagsReport(
            *script.GetSPText(), output.GetSPText().get(), &prefs, "Synthetic.qsx");
        Generate(*report, nullptr);
        benchmark::DoNotOptimize(output.GetSPText()->GetTextLength());
    }
}

void BM_TagsReportByScene(benchmark::State& state) {
    TagsReport(state, QSTagsReportPrefs::kByScene);
}
BENCHMARK(BM_TagsReportByScene)->Unit(benchmark::kMillisecond);

void BM_TagsReportByTag(benchmark::State& state) {
    TagsReport(state, QSTagsReportPrefs::kByTag);
}
BENCHMARK(BM_TagsReportByTag)->Unit(benchmark::kMillisecond);

} // namespace
