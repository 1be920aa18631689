// The navigator's Script Notes table over a script of 600 scenes (about 120 pages) holding 300
// notes: its rows built sorted by "Order", and built again with a one-letter search text.
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/text/QSRozavText.h"
#include "notes/QSScriptNoteDynamicTableDelegate.h"
#include "script/document/QSScript.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "support/core/FakePreferences.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/script/SyntheticScript.h"
#include "support/windows/display/FixedDisplays.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace qs::test;

namespace {

// Times how the Script Notes table builds its rows, sorted in one benchmark and filtered in the
// other. NotesTable first fills a document with scenes, then spreads notes evenly through its
// text, and lastly makes the table with its columns. Each benchmark makes its own NotesTable
// before the timed loop, so only the work on the table is measured.
constexpr int kScenes = 600;
constexpr int kNotes = 300;

struct Headless {
    // Runs ahead of the members of NotesTable, which derives from it, so the engine exists before
    // the document does.
    Headless() { qs::bench::BuildScript(1); }
};

// The active document with its notes, and the Script Notes table over it, whose columns come
// from preferences in memory.
struct NotesTable : Headless {
    NotesTable() {
        QSScript& script = document.Script();
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        qs::bench::DefineElementStyles(script);
        QSSPText& text = *script.GetSPText();
        text.SetCommandDelegate(nullptr);
        // Drawing stays suspended while thousands of paragraphs are appended, and resumes before
        // the scene list is rebuilt from the finished text.
        text.SuspendDrawing();
        // One full cycle of paragraphs makes each scene, and each text goes in without its last
        // character.
        for (int scene = 0; scene < kScenes; ++scene)
            for (const qs::bench::Paragraph& paragraph : qs::bench::kCycle)
                qs::bench::AppendParagraph(script, paragraph.type,
                                           paragraph.text.substr(0, paragraph.text.size() - 1));
        text.ResumeDrawing(false);
        script.RebuildSceneList();
        script.SetLoaded(true);
        QSScriptNoteMgr& notes = *text.ScriptNotes().GetScriptNoteMgr();
        // Whole-number division keeps each start inside the text: a length of 90,000 gives a step
        // of 300, so notes cover 0 to 4, 300 to 304, and the last starts at 89,700.
        const int step = text.GetTextLength() / kNotes;
        const QSScriptNote::Time now = QSScriptNote::Now();
        for (int n = 0; n < kNotes; ++n) {
            const auto note = notes.CreateNote(notes.DrawNewId());
            note->GetBody()->InsertText("Check the continuity of this moment " + std::to_string(n),
                                        QSRangeSpec(0, 0), false, false);
            // Every third note, 100 of the 300, gets "Props" and the others an empty string; all
            // share one time, taken before the loop.
            notes.InsertNote(note, {n * step, n * step + 4, false}, "Note " + std::to_string(n),
                             n % 3 == 0 ? "Props" : "", QSColor::Black(),
                             QSWriter::GetCurrentWriter(), now, now, false);
        }
        QSAbstractSingleton<QSDisplayMgr>::Install(
            std::make_unique<FixedDisplays>(document.GetDocument()));
        table = std::make_unique<FakePlatformTable>(QSDynamicTable::kScriptNotes,
                                                    new QSScriptNoteDynamicTableDelegate);
        table->RebuildColumns();
    }
    ~NotesTable() {
        // The table must go while the display manager is still installed, and leaving it to member
        // destruction would be too late.
        table.reset();
        QSAbstractSingleton<QSDisplayMgr>::Reset();
    }
    FakePreferences preferences;
    ScriptPlatformDocument document;
    std::unique_ptr<FakePlatformTable> table;
};

void BM_ScriptNotesTableBuiltFor300Notes(benchmark::State& state) {
    NotesTable notes;
    // Set before the first rebuild, so each timed pass includes the sort.
    notes.table->mSortColumn = "Order";
    for (auto _ : state) {
        notes.table->RebuildRows();
        benchmark::DoNotOptimize(notes.table->GetRowCount());
    }
    state.counters["rows"] = notes.table->GetRowCount();
}
BENCHMARK(BM_ScriptNotesTableBuiltFor300Notes)->Unit(benchmark::kMillisecond);

void BM_ScriptNotesTableFilteredByOneLetter(benchmark::State& state) {
    NotesTable notes;
    for (auto _ : state) {
        // Set again in each pass, so its cost is timed together with the rebuild.
        notes.table->SetFilterText("p");
        notes.table->RebuildRows();
        benchmark::DoNotOptimize(notes.table->GetRowCount());
    }
    // Read after the loop, this reports how many rows the filter left in the last rebuild.
    state.counters["rows"] = notes.table->GetRowCount();
}
BENCHMARK(BM_ScriptNotesTableFilteredByOneLetter)->Unit(benchmark::kMillisecond);

} // namespace
