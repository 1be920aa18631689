#include "engine/styles/PgEngineRuns.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

int64_t RunIndexAt(mem_reference runs, int64_t offset) {
    int64_t index = 0;
    PgEngineFindRun(runs, offset, &index);
    PgEngineUnlockMemory(runs);
    return index;
}

run_record* InsertRun(mem_reference runs, int64_t position, int64_t offset, uint16_t index,
                      const uint8_t* extra) {
    auto* run = static_cast<run_record*>(PgEngineInsertMemory(runs, position, 1));
    run->offset = offset;
    run->index = index;
    if (extra)
        std::memcpy(run->run_extra, extra, sizeof run->run_extra);
    else
        std::memset(run->run_extra, 0, sizeof run->run_extra);
    PgEngineUnlockMemory(runs);
    return run;
}

void ReleaseRecord(rozav_rec* rec, bool paragraphs, uint16_t index) {
    if (index == kPgNoIndex)
        return;
    if (paragraphs) {
        PgEngineLocked<par_info> pars(rec->par_table);
        if (index < pars.Count())
            --pars[index].used_ctr;
    } else {
        PgEngineReleaseStyle(rec, index);
    }
}

void RetainRecord(rozav_rec* rec, bool paragraphs, uint16_t index) {
    if (index == kPgNoIndex)
        return;
    if (paragraphs) {
        PgEngineLocked<par_info> pars(rec->par_table);
        if (index < pars.Count())
            ++pars[index].used_ctr;
    } else {
        PgEngineRetainStyle(rec, index);
    }
}

// A run is redundant when it does not start after the run kept before it, starts past the
// text's end, or repeats that run's record.
bool IsRedundantRun(const run_record& run, const run_record& kept, int64_t text_size) {
    return run.offset <= kept.offset || run.offset >= text_size + 2 || run.index == kept.index;
}

// Drops the redundant runs from position first on, comparing each run with the last one
// kept, as far as runs start at or before last_offset and then while the run before was
// dropped: past that point every run still follows the neighbour it was clean against.
// The sentinel is never dropped. Kept runs are moved down in place and the gap closed once,
// so a pass costs one move of the list's tail, not one per dropped run.
void DropRedundantRuns(rozav_rec* rec, mem_reference list, bool paragraphs, int64_t first,
                       int64_t last_offset) {
    std::vector<uint16_t> dropped;
    int64_t kept = first;
    int64_t read = first;
    {
        PgEngineLocked<run_record> runs(list);
        const int64_t sentinel = runs.Count() - 1;
        bool dropped_previous = false;
        for (; read < sentinel && (runs[read].offset <= last_offset || dropped_previous); ++read) {
            dropped_previous = IsRedundantRun(runs[read], runs[kept - 1], rec->text_size);
            if (dropped_previous)
                dropped.push_back(runs[read].index);
            else
                runs[kept++] = runs[read];
        }
    }
    if (dropped.empty())
        return;
    PgEngineDeleteMemory(list, kept, read - kept);
    for (uint16_t index : dropped)
        ReleaseRecord(rec, paragraphs, index);
}

void DeleteRun(rozav_rec* rec, mem_reference list, bool paragraphs, int64_t position) {
    uint16_t index;
    {
        PgEngineLocked<run_record> runs(list);
        index = runs[position].index;
    }
    PgEngineDeleteMemory(list, position, 1);
    ReleaseRecord(rec, paragraphs, index);
}

// Merges the runs of [from, to] and the runs past the text's end; the rest of a clean list
// cannot have become redundant, so an edit costs the runs it touched, not the whole list.
void CleanList(rozav_rec* rec, mem_reference list, bool paragraphs, int64_t from, int64_t to) {
    if (rec->text_size == 0) {
        // An empty text keeps only its first run and the sentinel.
        while (PgEngineGetMemorySize(list) >= 3)
            DeleteRun(rec, list, paragraphs, 1);
    } else {
        int64_t first = 0;
        PgEngineFindRun(list, from, &first);
        PgEngineUnlockMemory(list);
        DropRedundantRuns(rec, list, paragraphs, std::max<int64_t>(first, 1), to);
        int64_t tail = PgEngineGetMemorySize(list) - 1;
        {
            PgEngineLocked<run_record> runs(list);
            while (tail > 1 && runs[tail - 1].offset >= rec->text_size + 2)
                --tail;
        }
        DropRedundantRuns(rec, list, paragraphs, tail, INT64_MAX);
    }
    if (!paragraphs) {
        while (PgEngineGetMemorySize(list) > 2) {
            const int64_t last_real = PgEngineGetMemorySize(list) - 2;
            int64_t offset;
            {
                PgEngineLocked<run_record> runs(list);
                offset = runs[last_real].offset;
            }
            if (offset == 0 || offset < rec->text_size)
                break;
            DeleteRun(rec, list, paragraphs, last_real);
        }
    }
    // The sentinel repeats the last real run's record; its use moves with it.
    uint16_t old_index, new_index;
    {
        PgEngineLocked<run_record> runs(list);
        const int64_t count = runs.Count();
        runs[0].offset = 0;
        old_index = runs[count - 1].index;
        new_index = runs[count - 2].index;
        runs[count - 1].index = new_index;
    }
    PgEngineMoveRunReference(rec, paragraphs, old_index, new_index);
}

// Lowers run indexes above a removed record; any index left past the table's end
// becomes its last record. The removed record was unused, so when it was the table's last
// no run is above it: reading restyles each paragraph from its style sheet and then its own
// font, and the style the sheet left, just added at the end, goes at once, paragraph after
// paragraph, without a walk of the whole text's runs. Every run above it counts among the uses
// of the records after it, so the walk ends once it has lowered that many runs; it starts from
// the last run, since the newest records are mostly those of the latest runs, as when a style
// made just before the last one goes while a long script is read.
void RenumberRuns(mem_reference list, uint16_t removed, int64_t new_count, int64_t later_uses) {
    if (removed >= new_count)
        return;
    PgEngineLocked<run_record> runs(list);
    const auto lower = [&](uint16_t& index) {
        if (index == kPgNoIndex)
            return false;
        const bool above = index > removed;
        if (above)
            --index;
        if (index >= new_count)
            index = uint16_t(new_count - 1);
        return above;
    };
    // The sentinel repeats the last real run's record, and may or may not be counted with it.
    const int64_t sentinel = runs.Count() - 1;
    if (sentinel >= 0)
        lower(runs[sentinel].index);
    for (int64_t i = sentinel - 1; i >= 0 && later_uses > 0; --i)
        if (lower(runs[i].index))
            --later_uses;
}

// The uses of the records from the index to the table's end.
template <typename T> int64_t UsesFrom(mem_reference table, int64_t from) {
    PgEngineLocked<T> records(table);
    int64_t uses = 0;
    for (int64_t i = from; i < records.Count(); ++i)
        uses += std::max<int64_t>(0, records[i].used_ctr);
    return uses;
}

void DropUnusedStyles(rozav_rec* rec) {
    bool removed_any = false;
    for (int64_t i = 0;;) {
        {
            // Most styles are in use: the next unused one is found under one lock.
            PgEngineLocked<style_info> styles(rec->style_table);
            if (styles.Count() <= 1)
                break;
            while (i < styles.Count() && (styles[i].used_ctr != 0 || i == rec->insert_style))
                ++i;
            if (i >= styles.Count())
                break;
            if (styles[i].procs.delete_style)
                styles[i].procs.delete_style(rec, rec->globals, kPgReasonRemoved, styles.Get(),
                                             &styles[i]);
        }
        PgEngineDeleteMemory(rec->style_table, i, 1);
        const int64_t count = PgEngineGetMemorySize(rec->style_table);
        RenumberRuns(rec->style_runs, uint16_t(i), count,
                     UsesFrom<style_info>(rec->style_table, i));
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t j = 0; j < count; ++j)
            if (styles[j].styles[kPgStyleSmallCaps] && styles[j].small_caps_index > i)
                --styles[j].small_caps_index;
        if (rec->insert_style != kPgNoIndex && rec->insert_style > i)
            --rec->insert_style;
        if (rec->alt_style != kPgNoIndex && rec->alt_style > i)
            --rec->alt_style;
        removed_any = true;
    }
    if (removed_any)
        PgEngineCompactMemory(rec->style_table);
}

void DropUnusedFormats(rozav_rec* rec) {
    bool removed_any = false;
    for (int64_t i = 0;;) {
        {
            // Most formats are in use: the next unused one is found under one lock.
            PgEngineLocked<par_info> pars(rec->par_table);
            if (pars.Count() <= 1)
                break;
            while (i < pars.Count() && pars[i].used_ctr != 0)
                ++i;
            if (i >= pars.Count())
                break;
            if (pars[i].procs.format_removed)
                pars[i].procs.format_removed(rec, kPgReasonRemoved, pars.Get(), &pars[i]);
        }
        PgEngineDeleteMemory(rec->par_table, i, 1);
        RenumberRuns(rec->par_runs, uint16_t(i), PgEngineGetMemorySize(rec->par_table),
                     UsesFrom<par_info>(rec->par_table, i));
        removed_any = true;
    }
    if (removed_any)
        PgEngineCompactMemory(rec->par_table);
}

} // namespace

run_record* PgEngineFindRun(mem_reference runs, int64_t offset, int64_t* index) {
    auto* first = static_cast<run_record*>(PgEngineLockMemory(runs));
    int64_t found = 0;
    if (offset > 0) {
        // The runs left to look at are [found, found + count), the answer among them. Each
        // step keeps the half that holds it, chosen without a branch: a branch on the offsets
        // of a long list goes wrong about every other step.
        int64_t count = PgEngineGetMemorySize(runs);
        while (count > 1) {
            const int64_t half = count / 2;
            found = first[found + half].offset <= offset ? found + half : found;
            count -= half;
        }
    }
    if (index)
        *index = found;
    return first + found;
}

run_record* PgEngineStyleRunAt(rozav_rec* rec, int64_t offset, int64_t* index) {
    return PgEngineFindRun(rec->style_runs, offset, index);
}

run_record* PgEngineParRunAt(rozav_rec* rec, int64_t offset, int64_t* index) {
    return PgEngineFindRun(rec->par_runs, offset, index);
}

style_info* PgEngineStyleAt(rozav_rec* rec, int64_t offset) {
    const uint16_t index = PgEngineStyleRunAt(rec, offset, nullptr)->index;
    PgEngineUnlockMemory(rec->style_runs);
    return static_cast<style_info*>(PgEngineGetRecordPtr(rec->style_table, index, true));
}

par_info* PgEngineParInfoAt(rozav_rec* rec, int64_t offset) {
    const uint16_t index = PgEngineParRunAt(rec, offset, nullptr)->index;
    PgEngineUnlockMemory(rec->par_runs);
    return static_cast<par_info*>(PgEngineGetRecordPtr(rec->par_table, index, true));
}

PgEngineRunWalk::PgEngineRunWalk(mem_reference runs, mem_reference table, int64_t from)
    : mRunList(runs), mTable(table) {
    mRuns = PgEngineFindRun(runs, from, &mRun) - mRun;
    mRecords = PgEngineLockMemory(table);
    mCount = PgEngineGetMemorySize(runs);
}

PgEngineRunWalk::~PgEngineRunWalk() {
    PgEngineUnlockMemory(mTable);
    PgEngineUnlockMemory(mRunList);
}

uint16_t PgEngineRunWalk::IndexAt(int64_t offset) {
    // Offset 0 takes the first run, as the search from the top does.
    while (offset > 0 && mRun + 1 < mCount && mRuns[mRun + 1].offset <= offset)
        ++mRun;
    return mRuns[mRun].index;
}

void PgEngineGetRunIndexes(rozav_rec* rec, int64_t offset, uint16_t* style, uint16_t* par,
                           bool add_reference) {
    const uint16_t style_index = PgEngineStyleRunAt(rec, offset, nullptr)->index;
    PgEngineUnlockMemory(rec->style_runs);
    *style = style_index;
    if (add_reference)
        RetainRecord(rec, false, style_index);
    if (par) {
        const uint16_t par_index = PgEngineParRunAt(rec, offset, nullptr)->index;
        PgEngineUnlockMemory(rec->par_runs);
        *par = par_index;
        if (add_reference)
            RetainRecord(rec, true, par_index);
    }
}

void PgEngineSetRunsAt(rozav_rec* rec, uint16_t style, uint16_t par, int64_t offset) {
    if (offset < rec->text_size) {
        int64_t at = 0;
        run_record* run = PgEngineStyleRunAt(rec, offset, &at);
        if (run->offset == offset) {
            const uint16_t old_index = run->index;
            run->index = style;
            PgEngineUnlockMemory(rec->style_runs);
            ReleaseRecord(rec, false, old_index);
        } else {
            PgEngineUnlockMemory(rec->style_runs);
            InsertRun(rec->style_runs, at + 1, offset, style, nullptr);
        }
    } else {
        ReleaseRecord(rec, false, style);
    }

    select_pair paragraph{offset, offset};
    if (rec->hooks.par_boundary_hook)
        rec->hooks.par_boundary_hook(rec, &paragraph);
    int64_t at_end = 0;
    const bool run_at_end = PgEngineParRunAt(rec, paragraph.end, &at_end)->offset == paragraph.end;
    PgEngineUnlockMemory(rec->par_runs);
    if (!run_at_end)
        InsertRun(rec->par_runs, at_end + 1, paragraph.end, par, nullptr);
    else if (offset == paragraph.begin)
        InsertRun(rec->par_runs, at_end, offset, par, nullptr);
    else
        ReleaseRecord(rec, true, par);
}

void PgEngineForEachRun(mem_reference runs, void* state, pg_run_visit_proc proc, int64_t from,
                        int64_t to) {
    int64_t at = RunIndexAt(runs, from);
    PgEngineLocked<run_record> list(runs);
    for (int64_t ordinal = 0; at < list.Count(); ++at, ++ordinal) {
        if (ordinal > 0 && list[at].offset >= to)
            break;
        proc(state, &list[at], ordinal);
    }
}

void PgEngineChangeRuns(mem_reference runs, pg_change_state* state, pg_change_run_proc proc,
                        int64_t from, int64_t to) {
    rozav_rec* rec = state->rec;
    run_record resumed = *PgEngineFindRun(runs, to, nullptr);
    PgEngineUnlockMemory(runs);

    int64_t at = 0;
    run_record current = *PgEngineFindRun(runs, from, &at);
    PgEngineUnlockMemory(runs);
    const uint16_t first_index = proc(state, &current);
    const auto give = [&](int64_t position, uint16_t index) {
        uint16_t old_index;
        {
            PgEngineLocked<run_record> list(runs);
            old_index = list[position].index;
            list[position].index = index;
        }
        if (old_index != index)
            ++state->changed;
        PgEngineMoveRunReference(rec, state->paragraphs, old_index, index);
    };

    if (rec->text_size == 0 || (from == to && to == rec->text_size && current.offset == from)) {
        give(at, first_index);
        return;
    }
    if (first_index != current.index) {
        if (current.offset != from) {
            InsertRun(runs, at + 1, from, current.index, current.run_extra);
            RetainRecord(rec, state->paragraphs, current.index);
            ++at;
        }
        give(at, first_index);
    }
    for (++at;; ++at) {
        run_record next;
        {
            PgEngineLocked<run_record> list(runs);
            if (at >= list.Count() - 1 || list[at].offset >= to)
                break;
            next = list[at];
        }
        give(at, proc(state, &next));
    }
    bool run_at_to = false;
    {
        PgEngineLocked<run_record> list(runs);
        run_at_to = at < list.Count() && list[at].offset == to;
    }
    if (!run_at_to) {
        InsertRun(runs, at, to, resumed.index, resumed.run_extra);
        RetainRecord(rec, state->paragraphs, resumed.index);
    }
}

void PgEngineMoveRunReference(rozav_rec* rec, bool paragraphs, uint16_t old_index,
                              uint16_t new_index) {
    if (old_index == new_index)
        return;
    ReleaseRecord(rec, paragraphs, old_index);
    RetainRecord(rec, paragraphs, new_index);
}

bool PgEngineKeepsTrailingParRun(rozav_rec* rec) {
    return (rec->attributes & kPgAttrKeepTrailingPar) && rec->text_size > 0 &&
           PgEngineCharClassesAt(rec, rec->text_size - 1, kPgCharParEnd) != 0;
}

void PgEngineDropTrailingParRun(rozav_rec* rec) {
    const int64_t count = PgEngineGetMemorySize(rec->par_runs);
    if (count <= 2 || rec->text_size == 0)
        return;
    bool trailing;
    {
        PgEngineLocked<run_record> runs(rec->par_runs);
        trailing = runs[count - 2].offset == rec->text_size;
    }
    if (trailing) {
        DeleteRun(rec, rec->par_runs, true, count - 2);
        CleanList(rec, rec->par_runs, true, rec->text_size, rec->text_size);
    }
}

void PgEngineMergeRuns(rozav_rec* rec, bool styles, bool paragraphs) {
    PgEngineMergeRunsAround(rec, styles, paragraphs, 0, INT64_MAX);
}

void PgEngineMergeRunsAround(rozav_rec* rec, bool styles, bool paragraphs, int64_t from,
                             int64_t to) {
    const bool keep_unused = (rec->state_flags & kPgStateKeepUnusedStyles) != 0;
    if (styles) {
        CleanList(rec, rec->style_runs, false, from, to);
        if (!keep_unused)
            DropUnusedStyles(rec);
    }
    if (paragraphs) {
        CleanList(rec, rec->par_runs, true, from, to);
        if (!PgEngineKeepsTrailingParRun(rec))
            PgEngineDropTrailingParRun(rec);
        if (!keep_unused)
            DropUnusedFormats(rec);
    }
}

void PgEngineUpdateInsertStyle(rozav_rec* rec) {
    if (rec->select_count != 0)
        return;
    int64_t caret;
    {
        PgEngineLocked<t_select> selection(rec->select_list);
        caret = selection[0].offset;
    }
    // Typed text takes the style of the character before the caret, except at the start
    // of a paragraph, where it takes the style of the character at the caret.
    int64_t offset = caret;
    if (offset > 0 && !(rec->hooks.par_boundary_hook && rec->hooks.par_boundary_hook(rec, nullptr)))
        --offset;
    const uint16_t index = PgEngineFindRun(rec->style_runs, offset, nullptr)->index;
    PgEngineUnlockMemory(rec->style_runs);
    PgEngineTakeInsertStyle(rec, index, caret);
}

void PgEngineTakeInsertStyle(rozav_rec* rec, uint16_t index, int64_t caret) {
    rec->insert_style = index;
    style_info copy;
    PgEngineGetRecord(rec->style_table, index, &copy);
    if (!copy.procs.insert_proc || !copy.procs.insert_proc(rec, &copy, caret))
        return;
    if (copy.procs.init) {
        PgEngineLocked<font_record> fonts(rec->font_table);
        copy.procs.init(rec, &copy, &fonts[copy.font_index < 0 ? 0 : copy.font_index]);
    }
    rec->insert_style = uint16_t(PgEngineFindOrAddStyle(rec, nullptr, kPgReasonInsertStyle, &copy));
}

void PgEngineSetInsertStyle(mem_reference record, const style_info* style, font_record* font) {
    PgEngineRecordLock rec(record);
    style_info insert;
    if (style)
        insert = *style;
    else
        PgEngineGetRecord(rec->style_table, rec->insert_style, &insert);
    if (font) {
        const int64_t index = PgEngineFindOrAddFont(rec.Get(), font);
        if (index >= 0)
            insert.font_index = int16_t(index);
    }
    rec->insert_style =
        uint16_t(PgEngineFindOrAddStyle(rec.Get(), nullptr, kPgReasonInsertStyle, &insert));
}

void PgEngineCallStyleRuns(rozav_rec* rec, int64_t start, int64_t length, int64_t verb,
                           int64_t highlight_state, int64_t caret_state) {
    const int64_t end = start + length;
    const uint64_t wanted = verb == 2 ? kPgClassActivation : kPgClassTextProcs;
    int64_t at = RunIndexAt(rec->style_runs, start);
    for (;; ++at) {
        run_record run;
        int64_t run_end;
        {
            PgEngineLocked<run_record> runs(rec->style_runs);
            if (at >= runs.Count() - 1 || (runs[at].offset >= end && at > 0))
                break;
            run = runs[at];
            run_end = runs[at + 1].offset;
        }
        if (run.offset >= end && length > 0)
            break;
        style_info style;
        PgEngineGetRecord(rec->style_table, run.index, &style);
        if (!(style.class_bits & wanted))
            continue;
        const int64_t from = run.offset > start ? run.offset : start;
        const int64_t count = (run_end < end ? run_end : end) - from;
        if (verb == 2) {
            if (style.procs.activate_proc)
                style.procs.activate_proc(rec, &style, from, count, highlight_state, caret_state);
        } else if (verb == 0 || verb == 3) {
            if (style.procs.copy_text)
                style.procs.copy_text(rec, &style, verb, from, count);
        } else if (style.procs.delete_text) {
            style.procs.delete_text(rec, &style, verb, from, count);
        }
    }
}

void PgEngineSetRunIndex(rozav_rec* rec, bool paragraphs, uint16_t index, int64_t from,
                         int64_t to) {
    pg_change_state state{rec, paragraphs, 0, &index};
    PgEngineChangeRuns(
        paragraphs ? rec->par_runs : rec->style_runs, &state,
        [](pg_change_state* s, const run_record*) {
            return *static_cast<const uint16_t*>(s->context);
        },
        from, to);
}
