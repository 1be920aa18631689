// What the player costs to find the next paragraph to read: a read pass from the top of a script
// whose first 2,000 paragraphs are Action the script does not read (of varied lengths, some
// empty) to the speech after them, on the tests' speech engine, which speaks nothing.
#include "script/speech/QSVoicePrefs.h"
#include "script/text/QSSPText.h"
#include "speech/QSTextToSpeechPlayer.h"
#include "support/script/SyntheticScript.h"
#include "support/text/FakeSpeechEngine.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeSpec.h"
#include "windows/display/QSDisplayMgr.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

namespace {

constexpr int kSkippedParagraphs = 2000;

const std::array<std::u16string, 4> kActions = {
    u"The rain keeps on against the window.",
    u"She pours the coffee, looks at the clock over the sink and waits for the phone to ring, "
    u"which it does not. Outside, a car slows, its lights sweeping the ceiling, and drives on.",
    u"",
    u"Silence.",
};

// The benchmark's display is the active one.
class OneDisplay : public QSDisplayMgr {
public:
    explicit OneDisplay(QSTextDisplay* display) : mDisplay(display) {}
    QSDisplayPane* GetActivePane() const override { return mDisplay; }
    QSTextDisplay* GetActiveTextDisplay() const override { return mDisplay; }
    QSDocument* GetActiveDocument() const override { return nullptr; }
    std::shared_ptr<QSDocument> GetActiveDocumentShared() const override { return nullptr; }
    QSSplitView* GetActiveSplitView() const override { return nullptr; }
    bool IsScriptWindowActive() const override { return true; }
    QSTextDisplay* GetTextDisplayForDocument(const QSDocument*) const override { return nullptr; }
    QSSplitView* GetSplitViewForDocument(const QSDocument*) const override { return nullptr; }

private:
    QSTextDisplay* mDisplay;
};

void BM_ReadPassOverSkippedParagraphs(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(0);
    for (int n = 0; n < kSkippedParagraphs; ++n)
        qs::bench::AppendParagraph(*script, QSElement::kAction,
                                   kActions[size_t(n) % kActions.size()]);
    qs::bench::AppendParagraph(*script, QSElement::kCharacter, u"MARGARET");
    qs::bench::AppendParagraph(*script, QSElement::kDialogue,
                               u"If he calls, tell him I left an hour ago.");
    QSSPText& text = *script->GetSPText();
    QSVoicePrefs prefs = text.GetTextData().GetVoicePrefs();
    prefs.SetSkippedElements({"ACTION", "CHARACTER"});
    text.GetTextData().GetVoicePrefs() = prefs;

    const qs::test::ScopedPaneTimers timers;
    qs::test::FakeTextDisplay display(&text);
    const ScopedFake<QSDisplayMgr, OneDisplay> displays(&display);
    ScopedFakeSpeechEngine speech;
    const auto player = std::make_shared<QSTextToSpeechPlayer>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(player->Speak(QSRangeSpec(0, 0), nullptr));
        player->Stop();
    }
    // Each pass ends in the one speech, in the engine's sentence case.
    state.counters["utterances per pass"] =
        double(speech.Record().mSpoken.size()) / double(state.iterations());
    state.SetLabel(speech.Record().LastText() + " | target <= 20 ms");
}
BENCHMARK(BM_ReadPassOverSkippedParagraphs)->Unit(benchmark::kMillisecond);

} // namespace
