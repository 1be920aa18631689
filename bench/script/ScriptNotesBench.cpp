// The script notes of a synthetic 120-page script with 300 notes: numbering them with their
// pages and scenes, a typed key that moves their runs, and their "ScriptNotes" element written
// and read.
#include "script/notes/QSScriptNoteMgr.h"
#include "script/notes/QSScriptNoteRunsMgr.h"
#include "script/text/QSSPText.h"
#include "support/script/SyntheticScript.h"
#include "xml/nodes/QSXMLScriptNoteNode.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// Goes together with the 300 notes of the benchmarks: at ten paragraphs a note they spread over
// the whole script, from paragraph 0 to about paragraph 2,990.
constexpr int kParagraphs = 3000;

// A note of a few words at every tenth paragraph, up to the count.
void AddNotes(QSScript& script, int count) {
    QSSPText& text = *script.GetSPText();
    QSScriptNoteMgr& notes = *text.ScriptNotes().GetScriptNoteMgr();
    int at = 0;
    for (int n = 0; n < count; ++n) {
        // The identifier is drawn from the manager first, and the note is added under that same
        // identifier once its name and body are filled in.
        const auto note = notes.CreateNote(notes.DrawNewId());
        note->SetName("Note " + std::to_string(n));
        note->GetBody()->InsertText("Check the continuity here.", QSRangeSpec(0, 0), false, false);
        notes.AddNote(note->GetId(), note, {at, at + 4});
        // Steps over ten paragraphs by going to the end of each. The offset is held at the text's
        // length, so if the script is too short for the count, the remaining notes all start at
        // its end.
        for (int skip = 0; skip < 10; ++skip)
            at = std::min(text.GetParagraphRange(at).end, text.GetTextLength());
    }
}

std::unique_ptr<QSScript> ScriptWithNotes(int count) {
    std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    AddNotes(*script, count);
    // Set only after the notes are in, so that they are added while the script isn't yet marked as
    // loaded.
    script->SetLoaded(true);
    return script;
}

void BM_UpdateNoteDataNumbersTheNotes(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = ScriptWithNotes(static_cast<int>(state.range(0)));
    QSScriptNoteMgr& notes = *script->GetSPText()->ScriptNotes().GetScriptNoteMgr();
    for (auto _ : state) {
        // Nothing changes between iterations, so each one numbers the same notes again. The call
        // hands back no result to hold on to, hence the clobber after it, which makes the compiler
        // treat its writes to memory as seen.
        notes.UpdateNoteData();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UpdateNoteDataNumbersTheNotes)->Arg(300)->Unit(benchmark::kMillisecond);

// A character typed in the middle of the script and taken away again, with and without notes.
void BM_TypedKeyMovesTheRuns(benchmark::State& state) {
    // With an argument of 0 no notes are added, which gives the cost of the key alone to compare
    // with the run of 300.
    const std::unique_ptr<QSScript> script = ScriptWithNotes(static_cast<int>(state.range(0)));
    QSSPText& text = *script->GetSPText();
    const int middle = text.GetTextLength() / 2;
    for (auto _ : state) {
        text.InsertText("x", QSRangeSpec(middle, middle), false, false);
        // Removes exactly the character just typed, so the text has its old length again and the
        // middle stays the same place for the next iteration.
        text.Editing().RemoveText(QSRangeSpec(middle, middle + 1));
    }
}
BENCHMARK(BM_TypedKeyMovesTheRuns)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_ScriptNotesWritten(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = ScriptWithNotes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // A new document for each iteration, so each write starts from an empty one. Creating it
        // is part of the measured time.
        std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
        xml->CreateDocument("Quillstone");
        QSXMLScriptNoteNode(*xml, *script->GetSPText()).Write();
        benchmark::DoNotOptimize(xml.get());
    }
}
BENCHMARK(BM_ScriptNotesWritten)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_ScriptNotesRead(benchmark::State& state) {
    const std::unique_ptr<QSScript> source = ScriptWithNotes(static_cast<int>(state.range(0)));
    std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
    xml->CreateDocument("Quillstone");
    // The element is written once, outside the loop, and every iteration reads this same document.
    QSXMLScriptNoteNode(*xml, *source->GetSPText()).Write();
    std::unique_ptr<QSScript> target = qs::bench::BuildScript(kParagraphs);
    for (auto _ : state) {
        state.PauseTiming();
        // Each read gets a script without notes, so those of the previous pass can't pile up. The
        // assignment also destroys the previous script, and both happen while the clock is
        // stopped.
        target = qs::bench::BuildScript(kParagraphs);
        state.ResumeTiming();
        QSXMLScriptNoteNode(*xml, *target->GetSPText()).Read();
    }
}
BENCHMARK(BM_ScriptNotesRead)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
