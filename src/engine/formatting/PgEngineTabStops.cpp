// Tab stops set on and read from the paragraphs of a selection, declared with the tabs: setting
// them hides the caret and goes through the formatting change of the selection's paragraphs.
#include "engine/layout/PgEngineTabs.h"

#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// All four fields must match. PgEngineGetTabs uses this strict test for its flags, whereas
// replacing and listing tabs go by position alone.
bool SameTab(const tab_record& a, const tab_record& b) {
    return a.kind == b.kind && a.info == b.info && a.position == b.position && a.refcon == b.refcon;
}

// Reaches ChangeTabs through the context pointer of pg_change_state, so it has to outlive the
// PgEngineChangeRuns calls in PgEngineSetTabs.
struct TabChange {
    std::vector<tab_record> tabs;
};

// Applies the requested tabs, in order, to a copy of the run's par_info and returns the index the
// run is to use. The entry in par_table is not edited in place, because other runs may use the
// same index.
uint16_t ChangeTabs(pg_change_state* state, const run_record* run) {
    const auto* change = static_cast<const TabChange*>(state->context);
    rozav_rec* rec = state->rec;
    par_info old;
    PgEngineGetRecord(rec->par_table, run->index, &old);
    par_info updated = old;
    bool changed = false;
    for (const tab_record& tab : change->tabs) {
        int64_t found = -1;
        for (int64_t i = 0; i < updated.tab_count && i < kPgMaxTabs; ++i)
            if (updated.tabs[i].position == tab.position)
                found = i;
        if (found >= 0) {
            // Kind 0 asks for removal. With tabs at 36, 72 and 108 and a request for 72, found is
            // 1, the tab at 108 moves to slot 1, slot 2 is cleared and the count drops to 2.
            if (PgEngineTabKind(tab) == 0) {
                for (int64_t i = found; i + 1 < updated.tab_count; ++i)
                    updated.tabs[i] = updated.tabs[i + 1];
                updated.tabs[updated.tab_count - 1] = tab_record{};
                --updated.tab_count;
                changed = true;
            } else if (!SameTab(updated.tabs[found], tab)) {
                updated.tabs[found] = tab;
                changed = true;
            }
        } else if (PgEngineTabKind(tab) != 0 && updated.tab_count < kPgMaxTabs) {
            // New tabs go at the end, not in order of position. When the record already holds
            // kPgMaxTabs the tab is dropped without an error, and a removal that matches no
            // position does nothing.
            updated.tabs[updated.tab_count++] = tab;
            changed = true;
        }
    }
    // A run whose tabs already agree keeps its index, is not counted in state->changed and causes
    // no format_set call.
    if (!changed)
        return run->index;
    ++state->changed;
    if (old.procs.format_set)
        old.procs.format_set(rec, &old, &updated, 1, 1);
    return uint16_t(PgEngineFindOrAddParInfo(rec, nullptr, kPgReasonFormatChange, &updated));
}

} // namespace

void PgEngineSetTab(mem_reference record, const select_pair* range, const tab_record* tab,
                    int64_t draw_mode) {
    PgEngineSetTabs(record, range, tab, nullptr, 1, draw_mode);
}

void PgEngineSetTabs(mem_reference record, const select_pair* range, const tab_record* tabs,
                     const int64_t* flags, int64_t count, int64_t draw_mode) {
    TabChange change;
    for (int64_t i = 0; i < count; ++i)
        if (!flags || flags[i] != 0)
            change.tabs.push_back(tabs[i]);
    // When the flags rule out every tab, the call ends before the record is locked or the caret is
    // touched.
    if (change.tabs.empty())
        return;
    PgEngineRecordLock rec(record);
    if (draw_mode != 0)
        PgEngineDrawCaret(record, 4);
    mem_reference list = PgEngineGetSelectionRanges(rec.Get(), range, true, false);
    if (!list)
        return;
    pg_change_state state{rec.Get(), true, 0, &change};
    for (const select_pair& r : PgEngineTakeRanges(list))
        PgEngineChangeRuns(rec->par_runs, &state, ChangeTabs, r.begin, r.end);
    PgEngineFinishFormatChange(rec.Get(), &state, list, true, draw_mode);
}

void PgEngineSetTabList(mem_reference record, const select_pair* range, mem_reference tabs,
                        mem_reference flags, int64_t draw_mode) {
    if (!tabs)
        return;
    // Counts whole records only, so trailing bytes short of a tab_record are ignored, as are tabs
    // beyond kPgMaxTabs.
    const int64_t count =
        std::min<int64_t>(kPgMaxTabs, PgEngineGetByteSize(tabs) / int64_t(sizeof(tab_record)));
    auto list = std::vector<tab_record>(size_t(count));
    std::memcpy(list.data(), PgEngineLockMemory(tabs), size_t(count) * sizeof(tab_record));
    PgEngineUnlockMemory(tabs);
    std::vector<int64_t> chosen;
    if (flags) {
        const int64_t words = PgEngineGetByteSize(flags) / int64_t(sizeof(int64_t));
        // Starting from zeros means tabs without a flag of their own are not set: with 5 tabs and
        // 3 flags, the last two are skipped.
        chosen.assign(size_t(count), 0);
        std::memcpy(chosen.data(), PgEngineLockMemory(flags),
                    size_t(std::min(count, words)) * sizeof(int64_t));
        PgEngineUnlockMemory(flags);
    }
    PgEngineSetTabs(record, range, list.data(), flags ? chosen.data() : nullptr, count, draw_mode);
}

// Collects one tab per position over the selected paragraphs, with a parallel flag of -1 when
// every selected paragraph that has tabs holds that same tab, else 0. Each of tabs, flags and base
// may be null.
void PgEngineGetTabs(mem_reference record, const select_pair* range, mem_reference tabs,
                     mem_reference flags, int64_t* base) {
    PgEngineRecordLock rec(record);
    mem_reference list = PgEngineGetSelectionRanges(rec.Get(), range, true, false);
    // The ranges are held in a local vector, so the list can be disposed of before the runs are
    // walked.
    const std::vector<select_pair> ranges = PgEngineTakeRanges(list);
    PgEngineDisposeIfAny(list);
    std::vector<tab_record> found;
    std::vector<int64_t> common;
    bool first_with_tabs = true;
    for (const select_pair& r : ranges) {
        int64_t at = 0;
        PgEngineFindRun(rec->par_runs, r.begin, &at);
        PgEngineUnlockMemory(rec->par_runs);
        PgEngineLocked<run_record> runs(rec->par_runs);
        // The last run record is left out of the walk. The second condition lets an empty range
        // still read a run that starts exactly there: for 10 to 10, a run at offset 10 fails the
        // first test but passes the second.
        for (; at < runs.Count() - 1 && (runs[at].offset < r.end || runs[at].offset == r.begin);
             ++at) {
            par_info format;
            PgEngineGetRecord(rec->par_table, runs[at].index, &format);
            // Paragraphs without tabs are passed over and do not clear any flag.
            if (format.tab_count == 0)
                continue;
            const int64_t tab_count = std::min<int64_t>(format.tab_count, kPgMaxTabs);
            // Earlier tabs are checked before this paragraph's own are added; one that is missing
            // here, or differs in any field, loses its flag for good.
            for (size_t k = 0; k < found.size(); ++k) {
                bool present = false;
                for (int64_t i = 0; i < tab_count; ++i)
                    present = present || SameTab(format.tabs[i], found[k]);
                if (!present)
                    common[k] = 0;
            }
            for (int64_t i = 0; i < tab_count; ++i) {
                const tab_record& tab = format.tabs[i];
                const bool known =
                    std::any_of(found.begin(), found.end(),
                                [&](const tab_record& t) { return t.position == tab.position; });
                if (known)
                    continue;
                found.push_back(tab);
                // A tab first met in a later paragraph was absent from an earlier one with tabs,
                // so it starts at 0.
                common.push_back(first_with_tabs ? -1 : 0);
            }
            first_with_tabs = false;
        }
    }
    if (tabs) {
        PgEngineSetMemorySize(tabs, int64_t(found.size()));
        PgEngineLocked<tab_record> out(tabs);
        std::copy(found.begin(), found.end(), out.Get());
    }
    if (flags) {
        PgEngineSetMemorySize(flags, int64_t(common.size()));
        PgEngineLocked<int64_t> out(flags);
        std::copy(common.begin(), common.end(), out.Get());
    }
    if (base) {
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        *base = PgEngineResolveTabBase(rec.Get(), bounds.left);
    }
}
