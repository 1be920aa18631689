// Style and paragraph runs: which style or paragraph format applies from which offset on,
// with the rules by which runs are replaced over a range, merged afterwards and their
// unused records thrown away, and the insertion style at the caret.
#pragma once

#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// The run that applies at the offset (the last one starting at or before it); the list
// stays locked for the caller.
run_record* PgEngineFindRun(mem_reference runs, int64_t offset, int64_t* index);
run_record* PgEngineStyleRunAt(rozav_rec* rec, int64_t offset, int64_t* index);
run_record* PgEngineParRunAt(rozav_rec* rec, int64_t offset, int64_t* index);
// The records at the offset; their tables stay locked for the caller.
style_info* PgEngineStyleAt(rozav_rec* rec, int64_t offset);
par_info* PgEngineParInfoAt(rozav_rec* rec, int64_t offset);
// The records of a run list at offsets that only grow, as a walk over the lines of a block asks
// for them: each look-up walks the runs on from the last one's, and finds what PgEngineFindRun
// finds. The runs and their table stay locked while the walk lasts.
class PgEngineRunWalk {
public:
    PgEngineRunWalk(mem_reference runs, mem_reference table, int64_t from);
    ~PgEngineRunWalk();
    PgEngineRunWalk(const PgEngineRunWalk&) = delete;
    PgEngineRunWalk& operator=(const PgEngineRunWalk&) = delete;

protected:
    // The table's index of the record at the offset.
    uint16_t IndexAt(int64_t offset);
    const void* Records() const { return mRecords; }

private:
    mem_reference mRunList;
    mem_reference mTable;
    int64_t mRun = 0;
    const run_record* mRuns = nullptr;
    const void* mRecords = nullptr;
    int64_t mCount = 0;
};
// The paragraph formats along a block's lines: what PgEngineParInfoAt finds.
class PgEngineParFormatWalk : public PgEngineRunWalk {
public:
    PgEngineParFormatWalk(rozav_rec* rec, int64_t from)
        : PgEngineRunWalk(rec->par_runs, rec->par_table, from) {}
    const par_info& At(int64_t offset) {
        return static_cast<const par_info*>(Records())[IndexAt(offset)];
    }
};
// The styles along a block's lines: what PgEngineStyleAt finds.
class PgEngineStyleRunWalk : public PgEngineRunWalk {
public:
    PgEngineStyleRunWalk(rozav_rec* rec, int64_t from)
        : PgEngineRunWalk(rec->style_runs, rec->style_table, from) {}
    const style_info& At(int64_t offset) {
        return static_cast<const style_info*>(Records())[IndexAt(offset)];
    }
};
// The style and paragraph indexes at the offset, optionally taking a use on both.
void PgEngineGetRunIndexes(rozav_rec* rec, int64_t offset, uint16_t* style, uint16_t* par,
                           bool add_reference);
// Puts a style and a paragraph format at an offset after an insertion; the caller has
// taken a use on both, which the runs keep or give back.
void PgEngineSetRunsAt(rozav_rec* rec, uint16_t style, uint16_t par, int64_t offset);

using pg_run_visit_proc = void (*)(void* state, run_record* run, int64_t ordinal);
// The run at from and each following run that starts before to.
void PgEngineForEachRun(mem_reference runs, void* state, pg_run_visit_proc proc, int64_t from,
                        int64_t to);

// What a replacement over a range works on, and how many runs it changed.
struct pg_change_state {
    rozav_rec* rec;
    bool paragraphs;
    int64_t changed;
    void* context;
};
// The new record index for a run.
using pg_change_run_proc = uint16_t (*)(pg_change_state* state, const run_record* run);
// Replaces the formatting of [from, to) run by run; the caller merges afterwards.
void PgEngineChangeRuns(mem_reference runs, pg_change_state* state, pg_change_run_proc proc,
                        int64_t from, int64_t to);
// Moves a run's use from one record to another of the style or paragraph table.
void PgEngineMoveRunReference(rozav_rec* rec, bool paragraphs, uint16_t old_index,
                              uint16_t new_index);
// Whether the empty paragraph after a final return keeps a paragraph run of its own: only in
// a record that asks for it, and only while the text ends with a return; otherwise that
// paragraph shares the format of the one before it.
bool PgEngineKeepsTrailingParRun(rozav_rec* rec);
// The empty paragraph after a final return gives up its own run and shares the format of the
// paragraph before it.
void PgEngineDropTrailingParRun(rozav_rec* rec);
// Drops redundant runs and (unless the record keeps them) unused records.
void PgEngineMergeRuns(rozav_rec* rec, bool styles, bool paragraphs);
// The same after an edit that changed runs only within [from, to]: the runs elsewhere were
// clean before it, so only those around the edit and past the text's end are looked at.
void PgEngineMergeRunsAround(rozav_rec* rec, bool styles, bool paragraphs, int64_t from,
                             int64_t to);

// With a caret, the insertion style becomes the style typed text takes at it.
void PgEngineUpdateInsertStyle(rozav_rec* rec);
// The insertion style becomes the style of the table index as its insertion procedure leaves
// it for typing at the caret.
void PgEngineTakeInsertStyle(rozav_rec* rec, uint16_t index, int64_t caret);
// The insertion style becomes the given style (or the current one) with the given font.
void PgEngineSetInsertStyle(mem_reference record, const style_info* style, font_record* font);

// Tells the style runs of [start, start + length) of a change: verb 2 calls the activation
// procedure of styles with class bit 0x800; other verbs call the text procedures of
// styles with class bit 0x200 (copy_text for 0 and 3, delete_text for 1 and 13).
void PgEngineCallStyleRuns(rozav_rec* rec, int64_t start, int64_t length, int64_t verb,
                           int64_t highlight_state, int64_t caret_state);
// Gives every run of [from, to) the one record index.
void PgEngineSetRunIndex(rozav_rec* rec, bool paragraphs, uint16_t index, int64_t from, int64_t to);
