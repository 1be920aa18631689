// Undo as typing meets it, on a script-sized text (250,000 units, about 120 pages): a key typed
// in the middle with its undo record continued, a backspace recorded, and a typed word undone
// and redone.
#include "engine/editing/PgEngineInsertText.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/undo/PgEngineUndo.h"
#include "support/engine/ScriptSizedRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Times undo calls around edits in the middle of the text, where the constructor sets an empty
// selection. Typing prepares undo before it inserts, and hands the reference from one key to the
// next. The benchmarks own these references and dispose of them, the last one after the timed
// loop.
class UndoRecord {
public:
    UndoRecord() {
        PgEngineSetSelection(Record(), kScriptUnits / 2, kScriptUnits / 2, 0, false);
    }

    mem_reference Record() const { return mScript.Record(); }

    void Type(uint16_t unit, mem_reference& undo) {
        undo = PgEnginePrepareUndo(Record(), kPgUndoTyping, undo);
        PgEngineInsertText(Record(), &unit, 1, -1, kPgInsertData, 0, 0);
    }

private:
    ScriptSizedRecord mScript;
};

void BM_TypeAKeyWithUndo(benchmark::State& state) {
    UndoRecord script;
    mem_reference undo = nullptr;
    for (auto _ : state)
        script.Type('x', undo);
    PgEngineDisposeUndo(undo);
}
BENCHMARK(BM_TypeAKeyWithUndo);

void BM_RecordABackspace(benchmark::State& state) {
    UndoRecord script;
    for (auto _ : state) {
        // With null for the earlier record, no pass continues another; nothing is deleted, so the
        // text stays the same.
        mem_reference undo = PgEnginePrepareUndo(script.Record(), kPgUndoBackspace, nullptr);
        benchmark::DoNotOptimize(undo);
        PgEngineDisposeUndo(undo);
    }
}
BENCHMARK(BM_RecordABackspace);

void BM_UndoAndRedoATypedWord(benchmark::State& state) {
    UndoRecord script;
    mem_reference undo = nullptr;
    // The literal's array ends in a zero unit, so the loop meets seven units and types six.
    for (uint16_t unit : u"coffee")
        if (unit)
            script.Type(unit, undo);
    for (auto _ : state) {
        // Each call returns the record that reverses it, so a pass ends with the word back and a
        // new undo for the next.
        mem_reference redo = PgEnginePerformUndo(script.Record(), undo, true, 0);
        PgEngineDisposeUndo(undo);
        undo = PgEnginePerformUndo(script.Record(), redo, true, 0);
        PgEngineDisposeUndo(redo);
    }
    PgEngineDisposeUndo(undo);
}
BENCHMARK(BM_UndoAndRedoATypedWord);

} // namespace
