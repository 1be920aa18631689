// Named text styles and paragraph formats, declared with the styles: a definition's change
// redraws the text of the styles derived from it, and applying one goes through the styles set
// over the selection, so they lie with the formatting.
#include "engine/styles/PgEngineNamedStyles.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Named definitions live in the same style and paragraph tables as the entries that text uses,
// told apart by the sign of style_sheet_id: positive for the definition itself, the negated id for
// an entry derived from it, 0 for neither. Templates over the record type serve both tables,
// reaching the right one through TableOf. Changing a definition rewrites its entry in place,
// carries the new values into the derived entries where they still agreed with the old ones, then
// redraws the text that uses either. Applying one copies the definition and passes it to the
// selection setter while a flag in the record is set.
template <typename Record> mem_reference TableOf(const rozav_rec* rec);
template <> mem_reference TableOf<style_info>(const rozav_rec* rec) {
    return rec->style_table;
}
template <> mem_reference TableOf<par_info>(const rozav_rec* rec) {
    return rec->par_table;
}

// Starting from 0 means negative ids of derived entries never count: ids 0, 2, -2 and 5 answer 5,
// and a table without definitions answers 0.
template <typename Record> int64_t Highest(const rozav_rec* rec) {
    PgEngineLocked<Record> table(TableOf<Record>(rec));
    int64_t highest = 0;
    for (int64_t i = 0; i < table.Count(); ++i)
        highest = std::max(highest, table[i].style_sheet_id);
    return highest;
}

// The table index of the definition of an id, or -1.
template <typename Record> int64_t DefinitionIndex(const rozav_rec* rec, int64_t id) {
    // An id of 0 or less must not reach the search: 0 would hit an entry tied to no definition,
    // and a negative id would hit a derived entry.
    if (id <= 0)
        return -1;
    PgEngineLocked<Record> table(TableOf<Record>(rec));
    for (int64_t i = 0; i < table.Count(); ++i)
        if (table[i].style_sheet_id == id)
            return i;
    return -1;
}

template <typename Record> int64_t Count(const rozav_rec* rec) {
    PgEngineLocked<Record> table(TableOf<Record>(rec));
    int64_t count = 0;
    for (int64_t i = 0; i < table.Count(); ++i)
        count += table[i].style_sheet_id > 0;
    return count;
}

template <typename Record> int64_t Nth(const rozav_rec* rec, int64_t n, Record* out) {
    PgEngineLocked<Record> table(TableOf<Record>(rec));
    for (int64_t i = 0; i < table.Count(); ++i) {
        // The order of the two tests matters: n is counted down only at definitions. With ids 0,
        // 3, -3, 7 and n = 1, the entry 3 takes n to 0 and is passed, -3 leaves n alone, and 7 is
        // the answer. The count is from zero, and a negative n finds nothing.
        if (table[i].style_sheet_id <= 0 || n-- != 0)
            continue;
        if (out)
            *out = table[i];
        return table[i].style_sheet_id;
    }
    // No definition has id 0, so a caller can tell this answer from a found one; out is left
    // untouched.
    return 0;
}

template <typename Record> void Remove(rozav_rec* rec, int64_t id) {
    const int64_t index = DefinitionIndex<Record>(rec, id);
    if (index < 0)
        return;
    PgEngineLocked<Record> table(TableOf<Record>(rec));
    // The entry stays in its place and only loses one use and its id, so run indexes that point
    // into the table keep their meaning. Derived entries are not visited and keep their negated
    // id.
    --table[index].used_ctr;
    table[index].style_sheet_id = 0;
}

// The two overloads give AddDefinition one name to call for both record types.
int64_t FindOrAdd(rozav_rec* rec, style_info* style, int64_t reason) {
    return PgEngineFindOrAddStyle(rec, nullptr, reason, style);
}

int64_t FindOrAdd(rozav_rec* rec, par_info* format, int64_t reason) {
    return PgEngineFindOrAddParInfo(rec, nullptr, reason, format);
}

// The record comes by value because its id and maintenance are overwritten here; the caller's own
// record keeps its values. The new id is one above the highest in use, so ids 2 and 5 lead to 6
// and the first definition gets 1.
template <typename Record> int64_t AddDefinition(rozav_rec* rec, Record copy) {
    const int64_t id = Highest<Record>(rec) + 1;
    copy.style_sheet_id = id;
    copy.maintenance |= kPgMaintenanceDefinition;
    FindOrAdd(rec, &copy, kPgReasonNamedDefinition);
    return id;
}

void RedrawUsers(rozav_rec* rec, bool paragraphs, int64_t id, int64_t draw_mode) {
    // The count goes up even when no text uses the style, since the definition itself has changed.
    ++rec->change_count;
    select_pair range{0, 0};
    if (!PgEngineNamedStyleRange(rec, paragraphs, id, &range))
        return;
    // The range is one span from the first user to the last, so unrelated text between them is
    // laid out and drawn again too. A draw_mode of 0 stops after the invalidation.
    PgEngineInvalidateRange(rec, range.begin, range.end);
    if (draw_mode != 0)
        PgEngineDisplayRange(rec->self, range.begin, range.end, nullptr, nullptr, nullptr, nullptr,
                             draw_mode == 1 ? 5 : draw_mode);
}

void InitWithFont(rozav_rec* rec, style_info* style, int64_t font_index) {
    if (!style->procs.init)
        return;
    // The font table stays locked through the hook, which is given a pointer to an entry inside
    // it. A negative index falls back to the first font.
    PgEngineLocked<font_record> fonts(rec->font_table);
    style->procs.init(rec, style, &fonts[font_index < 0 ? 0 : font_index]);
}

// Reads the id the selection has in common, without its sign, so that text in a definition and
// text derived from it report the same number. The id is written even when the answer is false;
// the mask tells whether it holds throughout.
template <typename Record> bool UniformId(rozav_rec* rec, const select_pair* range, int64_t* id);

template <> bool UniformId<style_info>(rozav_rec* rec, const select_pair* range, int64_t* id) {
    style_info style;
    style_info mask;
    PgEngineGetSelectionStyle(rec->self, range, false, &style, &mask);
    *id = style.style_sheet_id < 0 ? -style.style_sheet_id : style.style_sheet_id;
    // The getter without compare starts from a mask of all ones and clears what differs between
    // runs, so -1 here means that no run had another id.
    return mask.style_sheet_id == -1;
}

template <> bool UniformId<par_info>(rozav_rec* rec, const select_pair* range, int64_t* id) {
    par_info format;
    par_info mask;
    PgEngineGetParInfo(rec->self, range, false, &format, &mask);
    *id = format.style_sheet_id < 0 ? -format.style_sheet_id : format.style_sheet_id;
    return mask.style_sheet_id == -1;
}

// Sets a definition over the selection with every field selected, while the record says
// that a named style is being applied (so that local overrides survive).
template <typename Record, typename Setter>
void ApplyDefinition(mem_reference record, const select_pair* range, Record definition, Setter set,
                     int64_t draw_mode) {
    // The definition mark belongs to the table entry alone and must not travel with the values
    // handed to the setter.
    definition.maintenance = 0;
    Record mask;
    std::memset(static_cast<void*>(&mask), 0xFF, sizeof mask);
    // ChangeStyle and ChangeFormat read this flag for each run they change, so it has to be set
    // before the setter is called and cleared after it; left on, an ordinary change would be
    // narrowed as well. The lock lasts only for this statement.
    PgEngineRecordLock(record)->state_flags |= kPgStateApplyingNamedStyle;
    set(record, range, &definition, &mask, draw_mode);
    // Widening before the complement keeps the upper half of the 64-bit flags, whatever the width
    // of the constant.
    PgEngineRecordLock(record)->state_flags &= ~uint64_t(kPgStateApplyingNamedStyle);
}

} // namespace

int64_t PgEngineAddNamedStyle(mem_reference record, const style_info* style, font_record* font) {
    PgEngineRecordLock rec(record);
    style_info copy = *style;
    if (font) {
        const int64_t index = PgEngineFindOrAddFont(rec.Get(), font);
        // A negative index means no font entry was obtained, and the copy then keeps the font
        // index it came with.
        if (index >= 0)
            copy.font_index = int16_t(index);
    }
    return AddDefinition(rec.Get(), copy);
}

// Looks for a definition with these same values before making a new one. As definitions differ in
// id, the style is tried under the id of one definition after another, with the definition mark
// set as AddDefinition sets it.
int64_t PgEngineFindOrAddNamedStyle(mem_reference record, const style_info* style) {
    PgEngineRecordLock rec(record);
    std::vector<int64_t> ids;
    {
        // The ids are gathered first so that the table is unlocked again before the searches below
        // go through it.
        PgEngineLocked<style_info> table(rec->style_table);
        for (int64_t i = 0; i < table.Count(); ++i)
            if (table[i].style_sheet_id > 0)
                ids.push_back(table[i].style_sheet_id);
    }
    for (int64_t id : ids) {
        style_info candidate = *style;
        candidate.style_sheet_id = id;
        candidate.maintenance |= kPgMaintenanceDefinition;
        if (PgEngineFindStyle(rec.Get(), &candidate) >= 0)
            return id;
    }
    return AddDefinition(rec.Get(), *style);
}

int64_t PgEngineFindNamedStyleMatching(mem_reference record, const style_info* pattern,
                                       const style_info* mask) {
    PgEngineRecordLock rec(record);
    PgEngineLocked<style_info> table(rec->style_table);
    // The first match in table order wins, and 0 means that none matched.
    for (int64_t i = 0; i < table.Count(); ++i)
        if (table[i].style_sheet_id > 0 &&
            PgEngineMatchUnderMask(&table[i], pattern, mask, nullptr, kPgStyleCompareBytes))
            return table[i].style_sheet_id;
    return 0;
}

int64_t PgEngineAddNamedParInfo(mem_reference record, const par_info* format) {
    PgEngineRecordLock rec(record);
    return AddDefinition(rec.Get(), *format);
}

void PgEngineRemoveNamedStyle(mem_reference record, int64_t id) {
    PgEngineRecordLock rec(record);
    Remove<style_info>(rec.Get(), id);
}

void PgEngineRemoveNamedParInfo(mem_reference record, int64_t id) {
    PgEngineRecordLock rec(record);
    Remove<par_info>(rec.Get(), id);
}

int64_t PgEngineCountNamedStyles(mem_reference record) {
    // The temporary lock lives to the end of the full expression, so the record stays locked while
    // the table is counted.
    return Count<style_info>(PgEngineRecordLock(record).Get());
}

int64_t PgEngineCountNamedParInfos(mem_reference record) {
    return Count<par_info>(PgEngineRecordLock(record).Get());
}

int64_t PgEngineHighestNamedStyle(mem_reference record) {
    return Highest<style_info>(PgEngineRecordLock(record).Get());
}

int64_t PgEngineHighestNamedParInfo(mem_reference record) {
    return Highest<par_info>(PgEngineRecordLock(record).Get());
}

int64_t PgEngineGetNthNamedStyle(mem_reference record, int64_t n, style_info* out) {
    return Nth(PgEngineRecordLock(record).Get(), n, out);
}

int64_t PgEngineGetNthNamedParInfo(mem_reference record, int64_t n, par_info* out) {
    return Nth(PgEngineRecordLock(record).Get(), n, out);
}

bool PgEngineGetNamedStyle(mem_reference record, int64_t id, style_info* out) {
    PgEngineRecordLock rec(record);
    const int64_t index = DefinitionIndex<style_info>(rec.Get(), id);
    // An unknown id answers false and leaves out as it was.
    if (index < 0)
        return false;
    PgEngineGetRecord(rec->style_table, index, out);
    return true;
}

bool PgEngineGetNamedParInfo(mem_reference record, int64_t id, par_info* out) {
    PgEngineRecordLock rec(record);
    const int64_t index = DefinitionIndex<par_info>(rec.Get(), id);
    if (index < 0)
        return false;
    PgEngineGetRecord(rec->par_table, index, out);
    return true;
}

// Derived entries follow the definition only where they agreed with it before. If the old
// definition has char_extra 2 and space_extra 0, the new one 4 and 1, and a derived style 2 and 5,
// the derived style ends with 4 and 5: its own space_extra survives.
void PgEngineChangeNamedStyle(mem_reference record, int64_t id, const style_info* definition,
                              font_record* font, int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const int64_t index = DefinitionIndex<style_info>(rec.Get(), id);
    if (index < 0)
        return;
    style_info old;
    // The old values must be copied before the entry is overwritten, because the derived entries
    // are compared against them further down.
    PgEngineGetRecord(rec->style_table, index, &old);
    style_info updated = old;
    // Only the leading compare bytes come from the caller; what lies beyond them, such as
    // bookkeeping, stays as it was in old. The id is then put back, whatever the caller's record
    // held.
    std::memcpy(static_cast<void*>(&updated), definition, kPgStyleCompareBytes);
    updated.style_sheet_id = id;
    if (font) {
        const int64_t font_index = PgEngineFindOrAddFont(rec.Get(), font);
        if (font_index >= 0)
            updated.font_index = int16_t(font_index);
    }
    InitWithFont(rec.Get(), &updated, updated.font_index);
    {
        // The block ends the lock before the loop, where the small caps search can add entries to
        // this same table.
        PgEngineLocked<style_info> styles(rec->style_table);
        styles[index] = updated;
    }
    // The size is read afresh on each turn, so entries added during the loop are visited as well.
    for (int64_t i = 0; i < PgEngineGetMemorySize(rec->style_table); ++i) {
        style_info derived;
        PgEngineGetRecord(rec->style_table, i, &derived);
        if (derived.style_sheet_id != -id || derived.embed_object)
            continue;
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        // The mask starts at zero and gains ones where the derived style equals the old
        // definition. Its id word is then cleared so that the copy cannot turn the derived entry's
        // negated id into the definition's own.
        PgEngineCompareUnderMask(&derived, &old, &mask, kPgMaskStyle, true);
        mask.style_sheet_id = 0;
        PgEngineCopyUnderMask(&derived, &updated, &mask, kPgStyleCompareBytes);
        InitWithFont(rec.Get(), &derived, updated.font_index);
        if (derived.styles[kPgStyleSmallCaps]) {
            // The companion is built afresh for the changed style; the derived style's
            // uses move from the old companion to the new one.
            const int64_t fresh =
                PgEngineFindOrAddSmallCaps(rec.Get(), nullptr, kPgReasonFormatChange, &derived);
            PgEngineLocked<style_info> styles(rec->style_table);
            // With 3 uses, the old companion loses 3 and the new one gains 3. When both are the
            // same entry the two steps cancel out, and an index outside the table skips the
            // subtraction.
            const int64_t uses = styles[i].used_ctr;
            if (derived.small_caps_index >= 0 && derived.small_caps_index < styles.Count())
                styles[derived.small_caps_index].used_ctr -= uses;
            styles[fresh].used_ctr += uses;
            derived.small_caps_index = fresh;
        }
        PgEngineLocked<style_info> styles(rec->style_table);
        // The use count and maintenance are taken from the entry as it stands now, since derived
        // was read before the steps above and may be stale in both.
        const int64_t used = styles[i].used_ctr;
        const int64_t maintenance = styles[i].maintenance;
        styles[i] = derived;
        styles[i].used_ctr = used;
        styles[i].maintenance = maintenance;
    }
    RedrawUsers(rec.Get(), false, id, draw_mode);
}

// Follows the same steps as PgEngineChangeNamedStyle, with no font or small caps companion to keep
// in step, but with a hook that takes part in the merge.
void PgEngineChangeNamedParInfo(mem_reference record, int64_t id, const par_info* definition,
                                int64_t draw_mode) {
    PgEngineRecordLock rec(record);
    const int64_t index = DefinitionIndex<par_info>(rec.Get(), id);
    if (index < 0)
        return;
    par_info old;
    PgEngineGetRecord(rec->par_table, index, &old);
    par_info updated = old;
    std::memcpy(static_cast<void*>(&updated), definition, kPgParCompareBytes);
    updated.style_sheet_id = id;
    {
        PgEngineLocked<par_info> pars(rec->par_table);
        pars[index] = updated;
    }
    for (int64_t i = 0; i < PgEngineGetMemorySize(rec->par_table); ++i) {
        par_info derived;
        PgEngineGetRecord(rec->par_table, i, &derived);
        if (derived.style_sheet_id != -id)
            continue;
        par_info mask;
        PgEngineFillParInfo(&mask, 0);
        PgEngineCompareUnderMask(&derived, &old, &mask, kPgMaskParagraph, true);
        mask.style_sheet_id = 0;
        // The hook called is the new definition's, not the derived format's. It runs before the
        // copy, so what it alters in the derived format or the mask takes effect in the merge.
        if (updated.procs.named_format_changed)
            updated.procs.named_format_changed(rec.Get(), &updated, &derived, &mask);
        PgEngineCopyUnderMask(&derived, &updated, &mask, kPgParCompareBytes);
        PgEngineLocked<par_info> pars(rec->par_table);
        const int64_t used = pars[i].used_ctr;
        const int64_t maintenance = pars[i].maintenance;
        pars[i] = derived;
        pars[i].used_ctr = used;
        pars[i].maintenance = maintenance;
    }
    RedrawUsers(rec.Get(), true, id, draw_mode);
}

void PgEngineApplyNamedStyle(mem_reference record, const select_pair* range, int64_t id,
                             int64_t draw_mode) {
    style_info definition;
    // An unknown id changes nothing. The definition is held in a local copy, so it stays valid
    // while the setter adds entries to the table.
    if (PgEngineGetNamedStyle(record, id, &definition))
        ApplyDefinition(record, range, definition, PgEngineSetStyleInfo, draw_mode);
}

void PgEngineApplyNamedParInfo(mem_reference record, const select_pair* range, int64_t id,
                               int64_t draw_mode) {
    par_info definition;
    if (PgEngineGetNamedParInfo(record, id, &definition))
        ApplyDefinition(record, range, definition, PgEngineSetParInfo, draw_mode);
}

bool PgEngineNamedStyleRange(rozav_rec* rec, bool paragraphs, int64_t id, select_pair* range) {
    const mem_reference list = paragraphs ? rec->par_runs : rec->style_runs;
    PgEngineLocked<run_record> runs(list);
    bool found = false;
    *range = {rec->text_size, 0};
    // The last run record only marks the end of the one before it, so it is never tested itself.
    // With runs at 0, 10 and 25, an end mark at 40 and ids 3, 0 and -3, id 3 in a text of 40
    // answers 0 to 40, the middle run included.
    for (int64_t i = 0; i + 1 < runs.Count(); ++i) {
        int64_t run_id;
        if (paragraphs) {
            par_info format;
            PgEngineGetRecord(rec->par_table, runs[i].index, &format);
            run_id = format.style_sheet_id;
        } else {
            style_info style;
            PgEngineGetRecord(rec->style_table, runs[i].index, &style);
            run_id = style.style_sheet_id;
        }
        if (run_id != id && run_id != -id)
            continue;
        found = true;
        range->begin = std::min(range->begin, runs[i].offset);
        // A run's end comes from the next record, which may lie past the text, hence the limit.
        range->end = std::max(range->end, std::min(runs[i + 1].offset, rec->text_size));
    }
    // Without a match the range still holds its inverted starting values, which must not reach a
    // caller.
    if (!found)
        *range = {0, 0};
    return found;
}

bool PgEngineGetSelectionStyleId(mem_reference record, const select_pair* range, int64_t* id) {
    return UniformId<style_info>(PgEngineRecordLock(record).Get(), range, id);
}

bool PgEngineGetSelectionParId(mem_reference record, const select_pair* range, int64_t* id) {
    return UniformId<par_info>(PgEngineRecordLock(record).Get(), range, id);
}
