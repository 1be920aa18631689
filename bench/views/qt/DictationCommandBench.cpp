// What the dictation costs for each candidate phrase of each update of an utterance: the
// command factory's answer for a 12-word candidate in a script with 200 transitions and 50 times
// of day, when the candidate is no command (every rule is tried), a scene heading, and the last
// transition of the list.
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"
#include "views/qt/dictation/QKSpeechToTextCommand.h"
#include "views/qt/dictation/QKSpeechToTextCommandFactory.h"
#include "views/qt/script/QKScriptRozavTextView.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr const char* kNoCommand =
    "he walks to the window and looks out at the cold rain";
constexpr const char* kSceneHeading =
    "interior the old house on the hill above the town time 49";
constexpr const char* kLastTransition =
    "slow fade to the black of night over the sea number 199";

class DictatedScript {
public:
    DictatedScript() {
        InstallScriptTemplate();
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        QSRavuzArazLists& lists = mScript.GetSPText()->GetTextData().GetRavuzArazLists();
        for (int n = 0; n < 50; ++n)
            lists.mTimesOfDay.emplace_back("TIME " + std::to_string(n));
        for (int n = 0; n < 199; ++n)
            lists.mTransitions.emplace_back("TRANSITION NUMBER " + std::to_string(n) + ":");
        lists.mTransitions.emplace_back(
            "SLOW FADE TO THE BLACK OF NIGHT OVER THE SEA NUMBER 199...");
    }

    void Recognise(benchmark::State& state, const std::string& phrase) {
        const QKSpeechToTextCommandFactory& factory = QKSpeechToTextCommandFactory::The();
        for (auto _ : state)
            benchmark::DoNotOptimize(factory.CreateCommand(phrase, &mScript, &mView));
    }

private:
    QSScript mScript;
    QKScriptRozavTextView mView;
};

DictatedScript& Script() {
    static DictatedScript* const script = new DictatedScript();
    return *script;
}

void BM_CreateCommandForNoCommand(benchmark::State& state) {
    Script().Recognise(state, kNoCommand);
}
BENCHMARK(BM_CreateCommandForNoCommand)->Unit(benchmark::kMicrosecond);

void BM_CreateCommandForASceneHeading(benchmark::State& state) {
    Script().Recognise(state, kSceneHeading);
}
BENCHMARK(BM_CreateCommandForASceneHeading)->Unit(benchmark::kMicrosecond);

void BM_CreateCommandForTheLastTransition(benchmark::State& state) {
    Script().Recognise(state, kLastTransition);
}
BENCHMARK(BM_CreateCommandForTheLastTransition)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunShownViewBenchmarks(argc, argv); }
