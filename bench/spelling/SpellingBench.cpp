// The spelling hot paths with Debian's American English: every sentence of a 120-page script
// checked through its spelling manager, as the spelling window and a change of options do, one
// sentence through the engine, and one idle pass of spelling as you type.
#include "core/base/QSAbstractSingleton.h"
#include "core/spelling/QSSpellCheckEngine.h"
#include "core/strings/QSStringResource.h"
#include "script/text/QSSPText.h"
#include "spelling/QKHunspellChecker.h"
#include "spelling/QSIgnoreUncapInParentheticals.h"
#include "spelling/QSRozavTextSpellMgr.h"
#include "spelling/QSSPAutoSpellChecker.h"
#include "spelling/QSSPTextSpellMgr.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// About as many paragraphs of the synthetic cycle as fill a page.
constexpr int kParagraphsPerPage = 22;

// The default language's code, which the program's string tables give.
class DefaultLanguage : public QSStringResourceFactory {
    class Text : public QSStringResourceImp {
    public:
        using QSStringResourceImp::QSStringResourceImp;
        std::string GetString() override { return mID == 65034 ? "en" : "en_US"; }
    };

public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<Text>(static_cast<int>(id));
    }
};

void InstallDebianEngine() {
    static const bool installed = [] {
        QSAbstractSingleton<QSStringResourceFactory>::Install(std::make_unique<DefaultLanguage>());
        QKSpellingPaths paths;
        paths.mDictionaryFolders = {"/usr/share/hunspell"};
        QSAbstractSingleton<QSSpellCheckEngineImp>::Install(
            std::make_unique<QKHunspellChecker>(paths));
        return QSSpellCheckEngine::IsEngineInitialized();
    }();
    if (!installed)
        throw std::runtime_error("Debian's hunspell-en-us is missing: run tools/install-deps");
}

void BM_CheckRangeOverA120PageScript(benchmark::State& state) {
    InstallDebianEngine();
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(120 * kParagraphsPerPage);
    QSRozavTextSpellMgr manager(script->GetSPText(), nullptr);
    size_t findings = 0;
    for (auto _ : state) {
        findings =
            manager.CheckRange(qs::textinterface::range::DOCUMENT, kQSSpellContextWalk).size();
        benchmark::DoNotOptimize(findings);
    }
    state.counters["findings"] = double(findings);
    state.SetLabel("target <= 200 ms");
}
BENCHMARK(BM_CheckRangeOverA120PageScript)->Unit(benchmark::kMillisecond);

void BM_CheckTextOfOneSentence(benchmark::State& state) {
    InstallDebianEngine();
    const std::string sentence = "She pours the coffee, looks at the clock over the sink and "
                                 "waits for the phone to ring, which it does not.";
    for (auto _ : state)
        benchmark::DoNotOptimize(
            QSSpellCheckEngine::CheckText(sentence, kQSSpellContextTyping, 1));
    state.SetLabel("one idle pass checks a few sentences");
}
BENCHMARK(BM_CheckTextOfOneSentence)->Unit(benchmark::kMicrosecond);

// One turn of spelling as you type: the 600 units of its budget, widened to whole paragraphs,
// checked and their marks set or confirmed, with the rest of the script still queued.
void BM_OneAutomaticPassOfItsBudget(benchmark::State& state) {
    InstallDebianEngine();
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(120 * kParagraphsPerPage);
    const std::shared_ptr<QSSPText> text = script->GetSPText();
    auto manager = std::make_shared<QSSPTextSpellMgr>(
        text, std::make_shared<QSIgnoreUncapInParentheticals>(text));
    QSSPAutoSpellChecker checker(text.get(), manager);
    checker.SetVisibleOnly(false);
    const QSGenericRange<int> whole = text->ResolveRange(qs::textinterface::range::DOCUMENT);
    for (auto _ : state) {
        checker.AddRange(whole, false);
        checker.Process(QSTextProcessor::kDefaultBudget);
    }
    state.SetLabel("target <= 2 ms");
}
BENCHMARK(BM_OneAutomaticPassOfItsBudget)->Unit(benchmark::kMillisecond);

} // namespace
