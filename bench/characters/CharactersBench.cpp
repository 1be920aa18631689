// The characters' hot paths over the synthetic script: the navigator's Characters pane charting
// 300 characters by two of seven traits across 150 scenes, and renaming a character of 400 cues
// throughout the script.
#include "support/script/SyntheticScript.h"

#include "characters/QSReplaceCharacterDlg.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "navigator/panes/QSNavCharactersController.h"
#include "script/characters/QSTraitManager.h"
#include "support/windows/display/FixedDisplays.h"
#include "views/panes/QSDisplayPane.h"
#include "views/panes/QSScriptPaneInterface.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// A text pane that shows the script.
class ScriptPane : public QSDisplayPane, public QSScriptPaneInterface {
public:
    explicit ScriptPane(QSScript& script) : mScript(script) {}
    std::vector<QSScene> GetSelectedScenes() override { return {}; }
    QSScene GetCurrentScene() override { return {}; }
    QSScript* GetScript() override { return &mScript; }
    int GetDisplayMode() override { return 2; }

private:
    // The pane borrows the script, so the script has to outlive it.
    QSScript& mScript;
};

// A trait's place in this list sets how many values it gets below, 3 plus its index: 3 for Role, 4
// for Gender, 9 for Occupation. Reordering the list changes which characters share a value.
constexpr std::array<const char*, 7> kTraits = {"Role",       "Gender", "Ethnicity", "Orientation",
                                                "Disability", "Age",    "Occupation"};

void BM_CharactersPaneRefresh(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(150 * 5);
    QSTraitManager& traits = script->GetCharacterTraits();
    auto data = std::make_shared<QSCastReportDataGathered::Data>();
    for (int n = 0; n < 300; ++n) {
        const std::string name = n == 0 ? "MARGARET" : "CHARACTER " + std::to_string(n);
        for (size_t trait = 0; trait < kTraits.size(); ++trait) {
            // Character 10 gets 10 % 3, "Value 1", as Role and (10 + 1) % 4, "Value 3", as Gender.
            // AddValue therefore meets the same value many times over the 300 characters.
            const std::string value = "Value " + std::to_string((n + trait) % (3 + trait));
            traits.AddValue(value, kTraits[trait]);
            traits.SetCharacterValue(value, kTraits[trait], name);
        }
        data->push_back({name, n % 17, {}, {}});
    }
    ScriptPane pane(*script);
    // The displays are given the address of a local pane, so they are taken out again at the end,
    // before the pane goes out of scope.
    QSAbstractSingleton<QSDisplayMgr>::Install(
        std::make_unique<qs::test::FixedDisplays>(nullptr, &pane));
    {
        // The inner block ends the controller's life while the displays are still installed. It
        // starts observing before the cast data is dispatched, so that it is already listening.
        QSNavCharactersController controller;
        controller.StartObserving();
        const QSCastReportDataGathered message(data);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, script.get()));
        controller.SelectTrait(0, "Gender");
        controller.SelectTrait(1, "Role");
        // The two values are ones that some characters share: (n + 1) % 4 is 0 and n % 3 is 1 for
        // n = 7, 19, 31 and so on to 295, 25 of the 300.
        controller.SelectTraitValue(0, "Value 0");
        controller.SelectTraitValue(1, "Value 1");
        for (auto _ : state) {
            controller.RefreshData();
            benchmark::DoNotOptimize(controller.GetSpeakingChart());
        }
    }
    QSAbstractSingleton<QSDisplayMgr>::Reset();
}
BENCHMARK(BM_CharactersPaneRefresh)->Unit(benchmark::kMillisecond);

// Each iteration renames MARGARET's 400 cues and back: two renames.
void BM_RenameACharacterOf400Cues(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(400 * 5);
    QSReplaceCharacterDlg rename(*script, nullptr);
    for (auto _ : state) {
        // The second call has to find as "PEGGY" what the first wrote as "Peggy". The pair puts
        // the old name back, so the next iteration has the same cues to rename.
        rename.ReplaceCharacter("MARGARET", "Peggy", false, script->GetSPText().get());
        rename.ReplaceCharacter("PEGGY", "Margaret", false, script->GetSPText().get());
    }
    // An inverted rate is time per rename: 10 iterations in 2 seconds are 20 renames, shown as 100
    // ms each.
    state.counters["renames"] = benchmark::Counter(static_cast<double>(state.iterations() * 2),
                                                   benchmark::Counter::kIsRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenameACharacterOf400Cues)->Unit(benchmark::kMillisecond);

} // namespace
