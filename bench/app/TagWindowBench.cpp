// The tags of a script window over a synthetic 120-page script opened by the program: a selected
// word tagged with a new tag through the edit controller (its undo step and the lists rebuilt),
// the window's tag lists rebuilt with 2,000 definitions over 1,000 numbers, and Tag Characters
// with its undo.
#include "app/shell/QKDocumentController.h"
#include "app/shell/QKSPDocument.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSPlatformDocument.h"
#include "core/files/QSFile.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagManager.h"
#include "script/text/QSSPText.h"
#include "support/app/ProgramBench.h"
#include "support/core/BenchFolder.h"
#include "support/xml/SyntheticScriptFile.h"
#include "tags/QSTagAllCharactersCommand.h"
#include "tags/QSTagDisplayMgr.h"
#include "tags/QSTagEditController.h"
#include "tags/qt/QKInstallTagServices.h"
#include "views/panes/QSResolvedRange.h"
#include "windows/wrappers/QSSPWindow.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times four tag operations, each on a script window that the benchmark opens for itself through
// TaggedWindow. That class writes the script to a file, opens it, hands out the document, tag
// manager, undo history and tag display manager, and closes the document when it leaves scope.
// Setup and the null checks come before the timed loop, since several accessors dereference the
// document without testing it. Where a loop changes the script, each pass pairs the change with an
// undo, so that tags don't pile up from one iteration to the next.
constexpr int kPages = 120;
// Must stay at least twice kNumbers: number n takes the definitions at 2(n - 1) and 2(n - 1) + 1,
// so number 1000 takes 1998 and 1999, the last two.
constexpr int kDefinitions = 2000;
constexpr int kNumbers = 1000;

// The synthetic script opened into its window, with tag mode on; closed at the end.
class TaggedWindow {
public:
    TaggedWindow() {
        const QSFile file(QSFileSpec(mFolder.File("tags.qsx")));
        qs::bench::WriteSyntheticScript(file, {.pages = kPages});
        mDocument = QKDocumentController::The().OpenDocumentWithContentsOfURL(file.GetSpec(), true,
                                                                              nullptr);
        // Tag mode is static, shared by the whole process, and is set even when the open failed;
        // the destructor therefore clears it without looking at mDocument.
        QSTagManager::SetTagMode(true);
    }
    // The document is closed in the body, while mFolder, which holds its file, still exists:
    // members are destroyed only after the body has run.
    ~TaggedWindow() {
        QSTagManager::SetTagMode(false);
        if (mDocument != nullptr)
            QKDocumentController::The().CloseDocument(*mDocument);
    }
    // A copy would close the same document a second time.
    TaggedWindow(const TaggedWindow&) = delete;
    TaggedWindow& operator=(const TaggedWindow&) = delete;

    // A dynamic_cast of null gives null, so one test by the caller covers both a failed open and a
    // document of another type.
    QSSPDocument* Document() {
        auto* document = dynamic_cast<QKSPDocument*>(mDocument);
        return document != nullptr ? &document->GetSPDocument() : nullptr;
    }
    // Call this, History() and Words() only once Document() or Manager() has returned non-null;
    // they dereference the document untested.
    QSTagManager& Tags() { return Document()->GetScript().GetTagManager(); }
    QSUndoMgr& History() { return Document()->GetScript().GetUndoMgr(); }
    // Null when the script did not open into a window.
    QSTagDisplayMgr* Manager() {
        QSSPDocument* document = Document();
        QSPlatformDocument* platform =
            document != nullptr ? document->GetPlatformDocument() : nullptr;
        auto* window =
            platform != nullptr ? dynamic_cast<QSSPWindow*>(platform->GetWindow()) : nullptr;
        // The static_cast is not checked at run time, so the window's tag display has to be a
        // QSTagDisplayMgr. A window without a display yields null here too.
        return window != nullptr ? static_cast<QSTagDisplayMgr*>(window->GetTagDisplay()) : nullptr;
    }
    // The word "coffee" wherever an action names it.
    std::vector<QSGenericRange<int>> Words() {
        // Offsets in the fetched string are used directly as text positions, which needs the fetch
        // to begin at 0. The end is one past the last letter: a match at 100 gives 100 to 106.
        QSSPText& text = *Document()->GetSPText();
        const std::string all = text.GetText(QSRangeSpec(0, text.GetTextLength()), 0);
        std::vector<QSGenericRange<int>> words;
        for (size_t at = all.find("coffee"); at != std::string::npos;
             at = all.find("coffee", at + 1))
            words.emplace_back(static_cast<int>(at), static_cast<int>(at) + 6);
        return words;
    }

private:
    BenchFolder mFolder;
    QKRozavDocument* mDocument = nullptr;
};

void BM_TagASelectedWordWithANewTag(benchmark::State& state) {
    TaggedWindow window;
    QSTagDisplayMgr* manager = window.Manager();
    if (manager == nullptr || manager->GetTagEditController() == nullptr) {
        state.SkipWithError("the script did not open into a window with tags");
        return;
    }
    const std::vector<QSGenericRange<int>> words = window.Words();
    // Looked up once, ahead of the loop, so the search stays out of the measured time; the script
    // has to have a category of this name.
    const QSUUID props = window.Tags().FindCategoryByName("Props", true)->GetID();
    size_t n = 0;
    for (auto _ : state) {
        // The counter never goes back, so each pass asks for a new name, "cup 0", "cup 1" and so
        // on, while the words are used in rotation: with three words, passes 0 to 3 tag words 0,
        // 1, 2 and 0.
        const QSGenericRange<int>& word = words[n % words.size()];
        benchmark::DoNotOptimize(manager->GetTagEditController()->TagSelection(
            QSResolvedRange(word.start, word.end, false), "cup " + std::to_string(n), props));
        ++n;
        // Each word is tagged in the same script: the step is taken back.
        state.PauseTiming();
        window.History().Undo();
        state.ResumeTiming();
    }
    state.counters["definitions"] = window.Tags().GetDefinitionCount();
    state.SetLabel("target <= 1 ms");
}
BENCHMARK(BM_TagASelectedWordWithANewTag)->Unit(benchmark::kMillisecond);

void BM_RebuildAllWith2000DefinitionsOver1000Numbers(benchmark::State& state) {
    TaggedWindow window;
    QSTagDisplayMgr* manager = window.Manager();
    if (manager == nullptr) {
        state.SkipWithError("the script did not open into a window with tags");
        return;
    }
    QSTagManager& tags = window.Tags();
    std::vector<QSUUID> categories;
    // The definitions below are dealt out by n % 10, so the script has to offer at least ten
    // categories; further ones are ignored.
    for (const auto& [id, category] : tags.GetCategories())
        if (categories.size() < 10)
            categories.push_back(id);
    std::vector<QSUUID> definitions;
    for (int n = 0; n < kDefinitions; ++n)
        definitions.push_back(tags.CreateDefinition("item " + std::to_string(n),
                                                    categories[static_cast<size_t>(n % 10)]));
    const std::vector<QSGenericRange<int>> words = window.Words();
    for (int n = 1; n <= kNumbers; ++n) {
        const auto number = static_cast<std::uint16_t>(n);
        // Each number carries two neighbouring definitions, which fall in different categories:
        // number 7 takes definitions 12 and 13, from categories 2 and 3.
        tags.AddTag(number, definitions[static_cast<size_t>(2 * (n - 1))], false);
        tags.AddTag(number, definitions[static_cast<size_t>(2 * (n - 1) + 1)], false);
        // When there are fewer words than numbers, the modulo starts again at the first word, so
        // one word then carries several numbers.
        tags.ApplyTagNumber({number, words[static_cast<size_t>(n - 1) % words.size()]});
    }
    for (auto _ : state)
        manager->RebuildAll();
    state.counters["numbers"] = tags.GetTagNumberCount();
    state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_RebuildAllWith2000DefinitionsOver1000Numbers)->Unit(benchmark::kMillisecond);

void BM_TagCharacters(benchmark::State& state) {
    TaggedWindow window;
    if (window.Document() == nullptr) {
        state.SkipWithError("the script did not open");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(QSTagAllCharactersCommand(window.Document()).Execute());
        state.PauseTiming();
        window.History().Undo();
        state.ResumeTiming();
    }
    state.counters["definitions"] = window.Tags().GetDefinitionCount();
    state.SetLabel("target <= 150 ms");
}
BENCHMARK(BM_TagCharacters)->Unit(benchmark::kMillisecond);

// The mirror of BM_TagCharacters: here the command runs with the clock stopped and only its undo
// is timed.
void BM_TagCharactersUndone(benchmark::State& state) {
    TaggedWindow window;
    if (window.Document() == nullptr) {
        state.SkipWithError("the script did not open");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        QSTagAllCharactersCommand(window.Document()).Execute();
        state.ResumeTiming();
        window.History().Undo();
    }
    state.SetLabel("target <= 150 ms");
}
BENCHMARK(BM_TagCharactersUndone)->Unit(benchmark::kMillisecond);

} // namespace

// Installing comes first because the benchmarks open their windows during the run, and the two
// that need a QSTagDisplayMgr give up with an error when Manager() finds none.
int main(int argc, char** argv) {
    // The desktop start installs the tag windows; the program's own start leaves them out.
    QKInstallTagServices();
    return RunBenchmarksInTheProgram(argc, argv);
}
